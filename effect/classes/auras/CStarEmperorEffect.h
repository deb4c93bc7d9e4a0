#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// A textured sphere that grows (1202) or collapses and grows again (1203) while it
// turns, with a flat ring of ten segments around it; it plays for exactly its duration.
class CStarEmperorEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CStarEmperorEffect";
    static constexpr int kGrowId = 1202;
    static constexpr int kCollapseId = 1203;
    static constexpr int kBands = 6;
    static constexpr int kSectors = 12;
    static constexpr int kRingSegments = 10;

    CStarEmperorEffect()
        : CEffect(kGrowId)
    {
    }

    bool Init() override;
    void InitSound() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_frameCounter < m_duration; }
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetSphere() const { return m_sphere; }
    const std::vector<CParticle*>& GetRing() const { return m_ring; }

    // The step of the shape at a particle's age: grows with the age, or for 1203 runs
    // down to 0 at half the duration and up again.
    int StepAt(int age) const;
    // The sphere's scale and the ring's outer radius at a step.
    float SphereScale(int step) const;
    float RingRadius(int step) const;
    // The opacity at an age and its step, kept within 0..255.
    int AlphaAt(int age, int step) const;

private:
    std::vector<CParticle*> m_sphere;
    std::vector<CParticle*> m_ring;
};
