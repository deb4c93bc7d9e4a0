#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// One soul picture facing the camera, floating above its owner (higher while the owner
// rides) for as long as the owner is there.
class CSoulUnityEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CSoulUnityEffect";
    static constexpr int kEffectId = 1222;

    CSoulUnityEffect() : CEffect(kEffectId) {}

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }

private:
    std::vector<CParticle*> m_particles;
};
