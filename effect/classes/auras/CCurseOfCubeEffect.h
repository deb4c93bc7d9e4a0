#pragma once

#include "effect/CEffect.h"

#include <vector>

class CEZ2STRParticle;

// A cube curse on its owner (effect 2305 red, 2306 blue) in three stages: a start pair
// (ground and cube), then a looping pair for as long as the curse lasts, then the shock
// when the status ends (Shock). It ends when the shock has played or the owner is gone.
class CCurseOfCubeEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CCurseOfCubeEffect";
    static constexpr int kRedId = 2305;
    static constexpr int kBlueId = 2306;
    enum Stage
    {
        STAGE_NONE = 0,
        STAGE_STARTING = 1,
        STAGE_LOOPING = 2,
        STAGE_SHOCK = 3,
    };

    CCurseOfCubeEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return IsOwnerAlive() && !m_particles.empty(); }
    const char* GetClassName() const override { return kClassName; }

    // The curse ends: whatever plays is given back and the shock plays once.
    void Shock();
    virtual void StartCube();
    virtual void LoopCube();
    virtual void ShockCube();

    int GetStage() const { return m_stage; }
    const std::vector<CEZ2STRParticle*>& GetParticles() const { return m_particles; }

private:
    void Append(int kind, const char* file, bool loop);

    std::vector<CEZ2STRParticle*> m_particles;
    int32_t m_stage = STAGE_NONE;
    Vec3f m_viewOffset{0.0f, -10.0f, 0.0f};
};
