#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CItemTrail.h"

#include <vector>

class CParticle;

// A poisoned-kunai icon circling its owner (984) at radius 13, 18 degrees a frame, with
// three fainter copies trailing it by 5 degrees each. It waits five frames at the effect
// position, then turns until its 60 frames are over.
class CRotateItemEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CRotateItemEffect";
    static constexpr int kEffectId = 984;
    static constexpr int kParticles = 4;

    CRotateItemEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    CItemTrail m_trail;
    std::vector<CParticle*> m_particles;
};
