#pragma once

#include "effect/CEffect.h"
#include "effect/classes/common/StrSteps.h"

class CEZ2STRParticle;

// A cannonball (effect 1357) that flies straight from 4 units past the launch point to 4
// units past the target's place at launch, in 10 steps, or 4 units a tick when the way is
// shorter than 40; it may wait a start delay first. It never looks at owner or target
// after Init.
class CCartCannon : public CEffect
{
public:
    static constexpr const char* kClassName = "CCartCannon";
    static constexpr float kLift = 10.0f;
    static constexpr float kStartAhead = 4.0f;
    static constexpr int kSteps = 10;

    CCartCannon();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return m_flight.IsFlying(kSteps); }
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
