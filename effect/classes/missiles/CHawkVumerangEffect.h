#pragma once

#include "effect/CEffect.h"

#include <cstdint>
#include <list>

class CEZ2STRParticle;

// The hawk boomerang (effect 1968): ten looping animations fly once around the circle
// through the owner's place and the target, in 2 x `duration` milliseconds of the clock.
// Each tick the oldest moves to the current point of the flight, so they form a trail
// that shrinks and fades by a tenth per place; once round, one leaves the trail per tick.
class CHawkVumerangEffect : public CEffect
{
public:
    static constexpr const char* kClassName = "CHawkVumerangEffect";
    // 2 pi as a float holds it.
    static constexpr double kFullTurn = 6.283184051513672;

    CHawkVumerangEffect();

    bool Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    bool IsAlive() override;
    const char* GetClassName() const override { return kClassName; }

    // Newest first.
    const std::list<CEZ2STRParticle*>& GetTrail() const { return m_trail; }
    const std::list<CEZ2STRParticle*>& GetRetired() const { return m_retired; }
    const Vec3f& GetCentre() const { return m_centre; }
    double GetRadius() const { return m_radius; }
    double GetStartAngle() const { return m_startAngle; }

private:
    static float TurnOf(double radians);

    std::list<CEZ2STRParticle*> m_trail;
    std::list<CEZ2STRParticle*> m_retired;
    int64_t m_trailLength = 10;
    double m_sweep = kFullTurn;
    Vec3f m_flightOffset{0.0f, -17.0f, 0.0f};
    uint32_t m_startTime = 0;
    Vec3f m_startPoint;
    Vec3f m_endPoint;
    Vec3f m_centre;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
};
