#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

// A missile that flies from the effect's place to the target at 2 units a tick, then an
// impact that loops on the target with its sound (effect 2352). It lives as long as its
// owner.
class CFuumaShouakuEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CFuumaShouakuEffect";
    static constexpr float kSpeed = 2.0f;

    CFuumaShouakuEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    const char* GetClassName() const override { return kClassName; }

    CEZ2STRParticle* GetMissile() const { return m_missile; }
    CEZ2STRParticle* GetImpact() const { return m_impact; }
    int GetFlightTicks() const { return m_flightTicks; }

private:
    CEZ2STRParticle* m_missile = nullptr;
    CEZ2STRParticle* m_impact = nullptr;
    Vec3f m_velocity;
    int32_t m_flightTicks = 0;
    // The counter went back at the impact's first tick (once: the looping impact passes
    // its first frame again on every round).
    bool m_counterReset = false;
};
