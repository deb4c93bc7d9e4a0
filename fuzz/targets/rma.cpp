// Animated-monster attribute text: parse, then ask for every action and one past the end.
#include "fuzz/FuzzTargets.h"
#include "resource/CRmaRes.h"
#include "tests/support/CRmaResAccess.h"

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
        (void)TestAccess<CRmaRes>::IsActionDefined(rma, action);
        (void)TestAccess<CRmaRes>::GetListFirst(rma, action);
        (void)TestAccess<CRmaRes>::ListContains(rma, action, 0);
        (void)TestAccess<CRmaRes>::GetActionModelName(rma, action);
    }
    return 0;
}
