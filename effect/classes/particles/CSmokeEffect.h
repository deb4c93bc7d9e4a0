#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// Chimney smoke (44): up to four puffs rise from 9 units above the effect, each launched
// anew every 50 frames (the first 50 frames after the start) with a random direction and
// speed, turning and fading before the next launch. Only the puffs below the visible
// count drawn at the latest launch show. Lives as long as its owner.
class CSmokeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSmokeEffect";
    static constexpr int kEffectId = 44;
    static constexpr int kPuffs = 4;
    static constexpr int kRelaunchAge = 50;

    CSmokeEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CSpriteParticle*>& GetPuffs() const { return m_puffs; }
    int GetVisibleCount() const { return m_visibleCount; }

private:
    void Relaunch(CSpriteParticle& puff);

    int m_visibleCount = 1;
    std::vector<CSpriteParticle*> m_puffs;
};
