#pragma once

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The small steps the segment render routines share: whole numbers taken safely from
// floats, angles kept within a turn, directions on the ground and the plain quad.
namespace prim_render
{

// The whole part of a float, held within the int range first (NaN reads as 0).
inline int WholeOf(float value)
{
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

// An opacity held within 0..255 before it is packed.
inline int16_t QuadAlpha(int value)
{
    return static_cast<int16_t>(std::clamp(value, 0, 255));
}

// The low byte of a float's whole part (a colour a launcher wrote as a number).
inline uint8_t LowByte(float value)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(WholeOf(value)) & 0xFFu);
}

// An angle that left 0..359 by less than a turn, brought back once.
inline int Wrap(int degrees)
{
    if (degrees >= 360)
        return degrees - 360;
    if (degrees < 0)
        return degrees + 360;
    return degrees;
}

// The unit vector (cos, 0, sin) of a whole-degree angle.
inline Vec3f Dir(int degrees)
{
    const int a = Wrap(degrees);
    return Vec3f{CosDeg(a), 0.0f, SinDeg(a)};
}

// A point (r cos, 0, r sin) on the ground circle of radius r.
inline Vec3f OnCircle(float r, int degrees)
{
    return Dir(degrees) * r;
}

struct Colour
{
    uint8_t red, green, blue;
};

constexpr Colour kWhite{255, 255, 255};

// A quad with the whole texture: v 1 on the edge p1-p2 and 0 on p4-p3, u 0 on p1-p4 and 1
// on p2-p3.
inline void PlainQuad(CEffectPrim& prim, int* count, int alpha, const Vec3f& p1, const Vec3f& p2, const Vec3f& p3,
                      const Vec3f& p4, const Matrix& view, int16_t blendKind, int textureIndex, bool worldSpace,
                      Colour colour, uint8_t depthMode = 0)
{
    prim.AddQuad(count, static_cast<int16_t>(alpha), p1, p2, p3, p4, view, blendKind,
                 static_cast<int8_t>(textureIndex), worldSpace, colour.red, colour.green, colour.blue, 0.0f, 1.0f, 0.0f,
                 1.0f, depthMode);
}

// The four points of a quad turned by the camera angles the first two segments keep.
inline void TurnToCamera(const CEffectPrim& prim, Vec3f (&q)[4])
{
    CEffectPrim::RotateQuadPoints(&q[0], &q[1], &q[2], &q[3], prim.segments[0].angle, prim.segments[1].angle);
}

// Whether a segment's byte names one of the primitive's texture slots.
inline bool HasSlot(const CEffectPrim& prim, int index)
{
    return index >= 0 && index < prim.textureCount;
}

} // namespace prim_render
