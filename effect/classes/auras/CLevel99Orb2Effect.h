#pragma once

#include "effect/classes/auras/CLevel99Orb1Effect.h"

// The icy orbs (977): the orbs of 976 as small white frost rings, turned over.
class CLevel99Orb2Effect : public CLevel99Orb1Effect
{
public:
    static constexpr const char* kClassName = "CLevel99Orb2Effect";
    static constexpr int kEffectId = 977;

    CLevel99Orb2Effect();

    const char* GetClassName() const override { return kClassName; }
};
