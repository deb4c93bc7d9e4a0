#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// A thin green band of light around its owner: a vertical ring of 20 quads (and two
// small ones at its centre) that grows to full height, turns slowly and sinks away
// again; it ends after its duration.
class CFriggSongEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CFriggSongEffect";
    static constexpr int kEffectId = 1059;
    static constexpr int kSegments = 22;

    CFriggSongEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return !IsFinished(); }
    void InitSound() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetParticles() const { return m_particles; }
    // The height factor of a particle at its age, sinking its stored height once past
    // the full band.
    static float HeightFactor(CParticle& particle);

private:
    void BuildSegment(CParticle& particle, int segment);

    Vec3f m_prevBottom;
    Vec3f m_prevTop;
    std::vector<CParticle*> m_particles;
};
