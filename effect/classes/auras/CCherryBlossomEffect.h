#pragma once

#include "effect/CEffect.h"

#include <array>
#include <vector>

class CParticle;

// Sixteen petals around their owner (effect 1013): each waits out of sight below the
// owner's feet, rises past them while it wanders sideways, fades out above the owner's
// middle and starts over from a new depth, for as long as the owner lives.
class CCherryBlossomEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCherryBlossomEffect";
    static constexpr int kEffectId = 1013;
    static constexpr int kPetals = 16;

    CCherryBlossomEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }
    // The offset of the petal from the effect position.
    Vec3f& PetalOffset(const CParticle& particle);

private:
    // A fresh start: a new depth below the owner and four new wander angles.
    void StartOver(CParticle& particle);
    void StepPetal(CParticle& particle);

    std::array<Vec3f, kPetals> m_petalOffsets{};
    std::vector<CParticle*> m_particles;
};
