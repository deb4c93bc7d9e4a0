#pragma once

#include "effect/CEffectEnvironment.h"

template <> struct TestAccess<CEffectEnvironment>
{
    // Puts a stand-in environment in place of the base one; null puts the base one back.
    // The caller keeps the object alive while it is installed.
    static void Install(CEffectEnvironment* environment) { CEffectEnvironment::Installed() = environment; }
};
