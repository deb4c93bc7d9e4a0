#pragma once

#include "effect/primitive/CEffectPrim.h"

#include <cstdint>

template <> struct TestAccess<CEffectPrim>
{
    // Passes that reached an id without a routine (83, above 173), counted over the run.
    static int64_t IllegalIdPasses() { return CEffectPrim::IllegalIdPasses(); }
};
