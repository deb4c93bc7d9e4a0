#pragma once

#include "foundation/math/Vec3f.h"

class CParticle;

// The chain of fainter copies behind a flying or circling item icon: each particle, in
// list order, leaves its alpha, angle and place here, and the next copy takes them up.
// The first copy (index 1) shows 150 less alpha than the lead, each further copy 25 less
// than the one before: 105, 80 and 55 behind an opaque lead.
class CItemTrail
{
public:
    static constexpr int kFirstCopyFade = 150;
    static constexpr int kCopyFade = 25;

    // A copy (index 1 and up) takes its alpha and angle from the trail.
    void Follow(CParticle& copy);
    // What the particle leaves for the next copy.
    void Leave(int alpha, float angle, const Vec3f& position)
    {
        m_alpha = alpha;
        m_angle = angle;
        m_position = position;
    }

    int Alpha() const { return m_alpha; }
    float Angle() const { return m_angle; }
    const Vec3f& Position() const { return m_position; }

private:
    int m_alpha = 0;
    float m_angle = 0.0f;
    Vec3f m_position;
};
