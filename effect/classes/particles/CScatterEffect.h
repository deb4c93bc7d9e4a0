#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// Falling petals (1002): fifty animated petals drop from 40 units above the effect,
// drifting sideways and fading out within 84 frames; the effect lasts 300 frames.
class CScatterEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CScatterEffect";
    static constexpr int kEffectId = 1002;
    static constexpr int kPetals = 50;

    CScatterEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetPetals() const { return m_petals; }

private:
    std::vector<CSpriteParticle*> m_petals;
};
