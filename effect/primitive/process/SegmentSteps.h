#pragma once

#include "effect/primitive/CalcAngleFromDelta.h"
#include "effect/primitive/SPrimSegment.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdint>

// The small steps the segment routines of many primitive ids share: angles kept within a
// turn, alphas raised, lowered and held, and objects gliding along their headings.
namespace prim_steps
{

// An angle that has stepped out of 0..359 by less than a turn, brought back by adding or
// subtracting 360 once.
inline int16_t WrapOnce(int angle)
{
    if (angle >= 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;
    return static_cast<int16_t>(angle);
}

inline int16_t Turn(int angle, int step)
{
    return WrapOnce(angle + step);
}

// Alpha changed by a step and held at 0 or more.
inline void StepAlpha(SPrimSegment& s, int step)
{
    s.alpha = static_cast<int16_t>(std::max(s.alpha + step, 0));
}

// Alpha raised by a step while it is below the cap (the last step may pass it).
inline void RaiseWhileBelow(SPrimSegment& s, int step, int cap)
{
    if (s.alpha < cap)
        s.alpha = static_cast<int16_t>(s.alpha + step);
}

// Alpha raised by a step, at most the cap; an alpha already above it stays.
inline void RaiseUpTo(SPrimSegment& s, int step, int cap)
{
    s.alpha = static_cast<int16_t>(std::min(s.alpha + step, std::max<int>(s.alpha, cap)));
}

// Alpha lowered by a step; a segment that drops below 0 is switched off at 0.
inline void DimOrSwitchOff(SPrimSegment& s, int step)
{
    s.alpha = static_cast<int16_t>(s.alpha - step);
    if (s.alpha < 0)
    {
        s.alpha = 0;
        s.state = 0;
    }
}

// A state "above 0": the byte read as a signed value, 1 to 127.
inline bool IsStateOn(const SPrimSegment& s)
{
    return static_cast<int8_t>(s.state) > 0;
}

// The heading on the ground from a point toward another, in whole degrees.
inline int16_t HeadingToward(const Vec3f& from, float toX, float toZ)
{
    int16_t heading = 0;
    CalcAngleFromDelta(toX - from.x, toZ - from.z, &heading);
    return heading;
}

// The object at corner 0 moves value2 along its heading (angleStep).
inline void GlideAlongHeading(SPrimSegment& s)
{
    s.corners[0].x += s.profile[1] * CosDeg(s.angleStep);
    s.corners[0].z += s.profile[1] * SinDeg(s.angleStep);
}

} // namespace prim_steps
