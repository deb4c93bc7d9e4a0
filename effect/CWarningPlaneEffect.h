#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <vector>

// The warning over the cells of a skill's area: it keeps the world points of the cells it
// covers and the tick at which it ends, and lives until then (as long as its owner does).
class CWarningPlaneEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CWarningPlaneEffect";

    CWarningPlaneEffect() = default;

    void AddPoint(const Vec3f& point) { m_points.push_back(point); }
    // The tick (ms) at which the effect ends; 0 keeps it as long as its owner.
    void SetEndTime(uint32_t tick) { m_endTime = tick; }
    const std::vector<Vec3f>& Points() const { return m_points; }
    uint32_t EndTime() const { return m_endTime; }

    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

private:
    std::vector<Vec3f> m_points;
    uint32_t m_endTime = 0;
};
