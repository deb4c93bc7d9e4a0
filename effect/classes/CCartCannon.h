#pragma once

#include "effect/CEffect.h"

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

    CCartCannon();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override { return static_cast<float>(m_tick) <= 10.0f / m_speedFactor; }
    void SetStartDelay(int ms) override { m_startDelay = ms; }
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetParticle() const { return m_particle; }
    int GetTick() const { return m_tick; }
    float GetSpeedFactor() const { return m_speedFactor; }
    const Vec3f& GetStep() const { return m_step; }

private:
    CEZ2STRParticle* m_particle = nullptr;
    int32_t m_tick = 0;
    int32_t m_startDelay = 0;
    float m_speedFactor = 1.0f;
    Vec3f m_current;
    Vec3f m_step;
    Vec3f m_base;
};
