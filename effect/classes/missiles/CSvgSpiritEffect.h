#pragma once

#include "effect/classes/missiles/CSpriteMissileEffect.h"

// The spirit missile (1128): one spirit sprite flying from the owner toward the target.
class CSvgSpiritEffect : public CSpriteMissileEffect
{
public:
    static constexpr const char* kClassName = "CSvgSpiritEffect";
    static constexpr int kEffectId = 1128;

    CSvgSpiritEffect() : CSpriteMissileEffect(kEffectId, 1, 0, "몬스터\\svg_spirit.spr", "몬스터\\svg_spirit.act") {}
    const char* GetClassName() const override { return kClassName; }
};
