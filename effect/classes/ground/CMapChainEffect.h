#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/CBandJoint.h"

#include <vector>

class CParticle;

// Chains bound around a spot (effect 1024): twelve rings in each of five tilts, turning
// for ever; the second six rings of each tilt fade in and out in a 600-tick cycle.
// Scripts tune a running chain through its parameter words and Reset.
class CMapChainEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CMapChainEffect";
    static constexpr int kEffectId = 1024;
    static constexpr int kRingsPerTilt = 12;
    static constexpr int kSegments = 21;

    CMapChainEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    void Reset() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    CBandJoint m_bandJoint;
    std::vector<CParticle*> m_particles;
};
