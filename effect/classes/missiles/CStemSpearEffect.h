#pragma once

#include "effect/classes/missiles/CSpriteMissileEffect.h"

// The stem spears (1100): four spear sprites thrown one after another, 4 ticks apart,
// from the owner toward the target.
class CStemSpearEffect : public CSpriteMissileEffect
{
public:
    static constexpr const char* kClassName = "CStemSpearEffect";
    static constexpr int kEffectId = 1100;

    CStemSpearEffect()
        : CSpriteMissileEffect(kEffectId, 4, 4, "이팩트\\sv_stemspear\\sv_stemspear.spr",
                               "이팩트\\sv_stemspear\\sv_stemspear.act")
    {
    }
    const char* GetClassName() const override { return kClassName; }
};
