#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/StrSteps.h"

class CEZ2STRParticle;

// One arrow of the triangle shot (effect 1324): after its start delay it flies to its
// target in eight steps, faster when the target is near (at least 5 units a tick).
class CTriangleShotArrow : public CEffect
{
public:
    static constexpr const char* kClassName = "CTriangleShotArrow";
    static constexpr int kSteps = 8;

    CTriangleShotArrow();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_flight.IsFlying(kSteps); }
    // Milliseconds to wait before flying: 16 go by per tick.
    void SetStartDelay(int ms) override { m_flight.startDelay = ms; }
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_particle; }
    int GetTick() const { return m_flight.tick; }
    float GetSpeedFactor() const { return m_flight.speedFactor; }
    const Vec3f& GetStep() const { return m_flight.step; }

private:
    CEZ2STRParticle* m_particle = nullptr;
    str_steps::StraightFlight m_flight;
};
