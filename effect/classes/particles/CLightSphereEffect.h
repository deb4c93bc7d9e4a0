#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

// A pulsing bright core floating over the effect position inside a sphere of 640 thin
// rays that reach out and draw back (1197, 1198 and 1199, one colour scheme each); it
// ends once every part has faded out, about 555 frames after it starts.
class CLightSphereEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CLightSphereEffect";
    static constexpr int kRedId = 1197;
    static constexpr int kYellowId = 1198;
    static constexpr int kBlueId = 1199;
    static constexpr int kCoreParticles = 4;
    static constexpr int kRayGroups = 4;
    static constexpr int kRaysPerGroup = 80;
    // The particle words: the lift (core -10, rays 10) and the core's pulse phase or the
    // ray's orientation.
    static constexpr int kLiftWord = 0;
    static constexpr int kPhaseWord = 1;

    CLightSphereEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    const std::vector<CParticle*>& GetCore() const { return m_core; }
    const std::vector<CParticle*>& GetRays() const { return m_rays; }

private:
    void StepCore(CParticle& core, float latitude);
    static void StepRay(CParticle& ray);

    std::vector<CParticle*> m_core;
    std::vector<CParticle*> m_rays;
};
