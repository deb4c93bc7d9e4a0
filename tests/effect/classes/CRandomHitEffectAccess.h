#pragma once

#include "effect/classes/auras/CRandomHitEffect.h"

template <> struct TestAccess<CRandomHitEffect>
{
    // The shared counter back to its start (row 0 next).
    static void ResetCounter() { CRandomHitEffect::NextRow() = 0; }
};
