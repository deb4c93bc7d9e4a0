#pragma once

#include "effect/primitive/CEffectPrim.h"

#include <algorithm>
#include <cstdint>

template <> struct TestAccess<CEffectPrim>
{
    // Passes that reached an id without a routine (83, above 173), counted over the run.
    static int64_t IllegalIdPasses() { return CEffectPrim::IllegalIdPasses(); }
    // Forgets which ids were reported, so that a test sees its own reports.
    static void ForgetIllegalReports()
    {
        std::fill_n(CEffectPrim::IllegalIdReports(), CEffectPrim::kIllegalReportSlots, false);
    }
};
