#pragma once

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/CalcAngleFromDelta.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

// The small steps the per-effect routines share: fresh random values, segments switched
// off or on, and the ground direction from one point to another.
namespace routine_steps
{

// A fresh value of the generator taken modulo n (0..n-1).
inline int R(int n)
{
    return platform::Random::Next() % n;
}

// The whole count a float carries, clamped into the int range first; NaN and values of
// 0 or less count as none.
inline int WholeCount(float value)
{
    if (!(value > 0.0f))
        return 0;
    return static_cast<int>(std::min(value, 2147483520.0f));
}

// The tail a drifting point takes: no turn, a rise of base to base + 0.19 (one draw), the
// spread angle, mode 0 and mode2 1; its mode3 is the caller's.
inline void DriftTail(SPrimSegment& s, float riseBase, int16_t spread)
{
    s.angleStep = 0;
    s.profile[1] = 0.0f;
    s.profile[2] = static_cast<float>(R(20)) * 0.01f + riseBase;
    s.angle2 = spread;
    s.pointDone[0] = 0;
    s.pointDone[1] = 1;
    s.profile[7] = 0.0f;
}

// Every segment off.
inline void SegmentsOff(CEffectPrim& prim)
{
    for (SPrimSegment& s : prim.segments)
        s.state = 0;
}

// Segment k switched on with its own frame count at 0.
inline SPrimSegment& On(CEffectPrim& prim, int k)
{
    SPrimSegment& s = prim.segments[k];
    s.state = 1;
    s.frameCounter = 0;
    return s;
}

// A segment's mode byte by its number: mode is 1, mode2 is 2, ...
inline uint8_t& Mode(SPrimSegment& s, int n)
{
    return s.pointDone[n - 1];
}

// A segment's value by its number: value1..value8 are profile elements 0..7, element 8
// is the size, value9..value20 are elements 9..20.
inline float& Value(SPrimSegment& s, int n)
{
    return s.profile[n <= 8 ? n - 1 : n];
}

// The whole ground direction from one point toward another (0..360).
inline int16_t Direction(const Vec3f& from, const Vec3f& to)
{
    int16_t angle = 0;
    CalcAngleFromDelta(to.x - from.x, to.z - from.z, &angle);
    return angle;
}

// An angle that is 360 or more, less one turn.
inline int16_t BelowTurn(int angle)
{
    return static_cast<int16_t>(angle >= 360 ? angle - 360 : angle);
}

// A segment's per-point values and flags back to 0.
inline void Clear(SPrimSegment& s)
{
    std::fill(std::begin(s.profile), std::end(s.profile), 0.0f);
    std::fill(std::begin(s.pointDone), std::end(s.pointDone), uint8_t{0});
}

// Four lights (or stars) on one segment: each takes a corner, in the order corners[2], [0],
// [3], [1], at height -(r%10), and the next four floats from value1 on: 10, its angle,
// r%5 and r%360.
inline void FillLights(SPrimSegment& s, const int (&angles)[4])
{
    static constexpr int kCorner[4] = {2, 0, 3, 1};
    for (int j = 0; j < 4; ++j)
    {
        s.corners[kCorner[j]].y = static_cast<float>(-R(10));
        s.profile[4 * j] = 10.0f;
        s.profile[4 * j + 1] = static_cast<float>(angles[j]);
        s.profile[4 * j + 2] = static_cast<float>(R(5));
        s.profile[4 * j + 3] = static_cast<float>(R(360));
    }
}

// The first count segments (at most four, none for 0 or less) as light sets of that size
// and mode; the others stay off.
inline void SetLightSegments(CEffectPrim& prim, int count, float scale, const int (&angles)[4], uint8_t mode)
{
    SegmentsOff(prim);
    const int segments = std::min(count, CEffectPrim::kSegmentCount);
    for (int k = 0; k < segments; ++k)
    {
        SPrimSegment& s = On(prim, k);
        s.scale = scale;
        FillLights(s, angles);
        s.pointDone[4] = mode;
    }
}

// One wall of a ring primitive: its arc, height, start angle, opacity, radius and tilt.
struct Wall
{
    int16_t angle2;
    float distance;
    int16_t angleStep;
    int16_t alpha;
    float scale;
    int16_t param;
};

// The four walls switched on with their values, each foot at height 0 and its per-point
// values cleared.
inline void SetWalls(CEffectPrim& prim, const Wall (&walls)[CEffectPrim::kSegmentCount])
{
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(prim, k);
        s.angle2 = walls[k].angle2;
        s.distance = walls[k].distance;
        s.angleStep = walls[k].angleStep;
        s.alpha = walls[k].alpha;
        s.scale = walls[k].scale;
        s.param = walls[k].param;
        s.corners[0].y = 0.0f;
        Clear(s);
    }
}

// An angle brought into 0..360 by one turn at most.
inline float WithinTurn(float degrees)
{
    if (degrees < 0.0f)
        return degrees + 360.0f;
    if (degrees >= 360.0f)
        return degrees - 360.0f;
    return degrees;
}

// Sets the sprite and the action file of a stem (".spr" and ".act" added), in the code page.
inline void SetSprite(CEffectPrim& prim, const char* stem, bool actFirst = false)
{
    const std::string name = platform::AcpLiteral(stem);
    if (actFirst)
    {
        prim.SetAct((name + ".act").c_str());
        prim.SetSpr((name + ".spr").c_str());
        return;
    }
    prim.SetSpr((name + ".spr").c_str());
    prim.SetAct((name + ".act").c_str());
}

} // namespace routine_steps
