// Effect animation clip: parse, then read every key frame and texture name of every
// layer, and one past each end. No texture loader is set, so nothing is fetched.
#include "fuzz/FuzzTargets.h"
#include "resource/CEZeffectRes.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(str)
{
    CEZeffectRes clip;
    if (!clip.LoadFromMemory(data, size))
        return 0;
    CEZeffectRes::lcKeyFrame key;
    for (int layer = -1; layer <= clip.GetLayerCount(); ++layer)
    {
        for (int i = -1; i <= clip.GetKeyFrameCount(layer); ++i)
            (void)clip.GetKeyFrame(layer, i, key);
        for (int i = -1; i <= clip.GetTextureCount(layer); ++i)
        {
            (void)clip.GetTextureName(layer, i);
            (void)clip.GetTextureName(layer, i, "fuzz");
        }
    }
    return 0;
}
