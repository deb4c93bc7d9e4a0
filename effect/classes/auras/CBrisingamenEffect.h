#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;
class CSpriteParticle;

// An aura on its owner (effect 1193): a sprite that loops, or holds the owner's sitting
// pose in the owner's direction while the owner sits, and a looping animation lifted
// over the owner. Nothing is drawn while the owner is dead; it lives as long as the owner.
class CBrisingamenEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CBrisingamenEffect";
    // The owner's state kinds the aura answers: the still pose and the hidden aura.
    static constexpr int kStillState = 6;
    static constexpr int kHiddenState = 3;

    CBrisingamenEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    CSpriteParticle* GetSprite() const { return m_auraSprite; }
    CEZ2STRParticle* GetAura() const { return m_aura; }

private:
    CSpriteParticle* m_auraSprite = nullptr;
    CEZ2STRParticle* m_aura = nullptr;
};
