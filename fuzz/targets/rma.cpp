// Animated-monster attribute text: parse, then ask for every action and one past the end.
#include "fuzz/FuzzTargets.h"
#include "resource/CRmaRes.h"

#include <cstddef>
#include <cstdint>
#include <string>

VELKARIS_FUZZ_TARGET(rma)
{
    CRmaRes rma;
    (void)rma.LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
    const int count = static_cast<int>(rma.GetActions().size());
    for (int action = -1; action <= count; ++action)
    {
        (void)rma.IsActionDefined(action);
        (void)rma.GetListFirst(action);
        (void)rma.ListContains(action, 0);
        (void)rma.GetActionModelName(action);
    }
    return 0;
}
