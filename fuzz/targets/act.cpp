// Action file: parse, then ask for every action and motion and one past each end, as
// the actors do with numbers from the server.
#include "fuzz/FuzzTargets.h"
#include "resource/CActRes.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(act)
{
    CActRes act;
    if (!act.LoadFromMemory("fuzz\\fuzz.act", data, size))
        return 0;
    for (int action = -1; action <= act.GetActionCount(); ++action)
    {
        (void)act.GetDelay(action);
        for (int motion = -1; motion <= act.GetMotionCount(action); ++motion)
            (void)act.GetMotion(action, motion);
    }
    for (int event = -1; event <= act.GetEventCount(); ++event)
        (void)act.GetEventName(event);
    return 0;
}
