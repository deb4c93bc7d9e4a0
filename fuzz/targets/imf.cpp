// Layer offset file: parse, then look up every layer, action and motion and one past
// each end.
#include "fuzz/FuzzTargets.h"
#include "resource/CImfRes.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(imf)
{
    CImfRes imf;
    if (!imf.LoadFromMemory(data, size))
        return 0;
    for (int layer = -1; layer <= imf.GetLayerCount(); ++layer)
    {
        (void)imf.GetMaxMotionCount(layer);
        for (int action = -1; action <= imf.GetActionCount(layer); ++action)
        {
            for (int motion = -1; motion <= imf.GetMotionCount(layer, action); ++motion)
            {
                (void)imf.GetOffset(layer, action, motion);
                (void)imf.GetPriority(layer, action, motion);
                (void)imf.GetLayerAtPriority(layer, action, motion);
            }
        }
    }
    return 0;
}
