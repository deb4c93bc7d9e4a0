#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

class CParticle;

// The warning over the cells of a skill's area: one red square laid flat on the ground
// per cell, their opacity pulsing together, until a wall-clock end time (and as long as
// its owner). Nothing is drawn before the end time is set.
class CWarningPlaneEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CWarningPlaneEffect";
    static constexpr int kEffectId = 1114;

    CWarningPlaneEffect() = default;

    // One square at the point (a cell's centre on the ground); none when no particle
    // can be had.
    void AddPlane(const Vec3f& point);
    // The clock time (ms) at which the effect ends; 0 keeps it as long as its owner.
    void SetEndTime(uint32_t tick) { m_endTime = tick; }
    uint32_t EndTime() const { return m_endTime; }
    const std::vector<CParticle*>& GetParticles() const { return m_particles; }
    bool IsPulseRising() const { return m_pulseRising; }

    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

private:
    std::vector<CParticle*> m_particles;
    bool m_pulseRising = false;
    uint32_t m_endTime = 0;
};
