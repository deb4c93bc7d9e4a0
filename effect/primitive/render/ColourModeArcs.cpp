// Colour-mode arcs: each segment sweeps an arc of up to a full turn in 10 or 20 steps and
// draws a band of quads along it, coloured by the primitive's colour mode and showing one
// slice of the texture per quad: a fan of rays whose lengths follow the profile (74), a
// spherical band between two latitudes (106) and a widening arc (105).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <utility>

namespace
{

// The texture slices stop growing at 20.
constexpr int kLastFrameIndex = 20;

// The arc's step: its span divided by the number of steps. A span too short for one step
// would never reach its end; such a segment draws nothing.
int ArcStep(const SPrimSegment& s, int steps)
{
    return s.angle2 >= 0 ? s.angle2 / steps : 0;
}

// The turn of an arc's plane and the centre it is drawn around, for ids 105 and 106.
struct ArcPlane
{
    float cosTurn, sinTurn;
    float cx, cz;
};

ArcPlane PlaneOf(const SPrimSegment& s)
{
    return {CosDeg(s.angleStep), SinDeg(s.angleStep), s.corners[1].x, s.corners[1].z};
}

// Walks a segment's arc from its start direction (param) in span / 20 steps and adds the
// quad between the previous point pair and each next one, copies times, showing texture
// slice i - 1 for the i-th point. pairAt gives the two points of a direction.
template <typename PairAt>
void WalkArc(CEffectPrim& prim, int* count, const SPrimSegment& s, const Matrix& view, int copies, Vec3f& lastA,
             Vec3f& lastB, PairAt pairAt)
{
    const int step = ArcStep(s, 20);
    if (step <= 0)
        return;
    int i = 0;
    for (int t = 0; t <= s.angle2; t += step)
    {
        const int theta = s.param + t >= 360 ? s.param + t - 360 : s.param + t;
        const auto [a, b] = pairAt(theta);
        if (i > 0)
            for (int n = 0; n < copies; ++n)
                prim.AddQuadByColorMode(count, i - 1, s.alpha, s.alpha, lastA, a, b, lastB, view, 0);
        i = std::min(i + 1, kLastFrameIndex);
        lastA = a;
        lastB = b;
    }
}

} // namespace

void CEffectPrim::RenderPrim74(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int span = s.angle2;
        const int step = ArcStep(s, 10);
        if (step <= 0)
            continue;
        const float cosTilt = CosDeg(s.param);
        const float sinTilt = SinDeg(s.param);
        int i = 0;
        // The whole walk ten times over; the previous point pair stays in corners 2 and 3,
        // so each walk joins the last.
        for (int walk = 0; walk < 10; ++walk)
            for (int t = 0; t <= span; t += step)
            {
                const int theta = ((s.angleStep + t) % 360 + 360) % 360;
                const float c = CosDeg(theta);
                const float n = SinDeg(theta);
                s.corners[0] = Vec3f{s.scale * c, 0.0f, s.scale * n};
                const float length = s.profile[i];
                s.corners[1] =
                    Vec3f{s.corners[0].x + cosTilt * length * c, -sinTilt * length, s.corners[0].z + cosTilt * length * n};
                if (i > 0)
                    AddQuadByColorMode(&count, i - 1, s.alpha, s.alpha, s.corners[2], s.corners[0], s.corners[1],
                                       s.corners[3], view, 0);
                i = std::min(i + 1, kLastFrameIndex);
                s.corners[2] = s.corners[0];
                s.corners[3] = s.corners[1];
            }
    }
}

void CEffectPrim::RenderPrim106(const Matrix& view)
{
    int count = 0;
    // The previous pair lives across segments; a segment's first point adds no quad.
    Vec3f lastLow;
    Vec3f lastHigh;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const ArcPlane plane = PlaneOf(s);
        const int low = prim_render::WholeOf(s.profile[1]);
        const int high = std::min(prim_render::WholeOf(s.profile[1] + 10.0f), 90);
        const float r = s.scale;
        const float d = s.distance;
        const auto at = [&](int phi, int theta) {
            const float ring = r * SinDeg(phi);
            return Vec3f{ring * SinDeg(theta) * plane.cosTurn + 3.0f * plane.cx + plane.cx * CosDeg(phi) * d,
                         ring * CosDeg(theta) - d,
                         ring * SinDeg(theta) * plane.sinTurn + 3.0f * plane.cz + plane.cz * CosDeg(phi) * d};
        };
        // Twice: the band is drawn with double intensity.
        WalkArc(*this, &count, s, view, 2, lastLow, lastHigh, [&](int theta) {
            return std::pair{at(low, theta), at(high, theta)};
        });
    }
}

void CEffectPrim::RenderPrim105(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const ArcPlane plane = PlaneOf(s);
        const float r = s.scale;
        const float k = s.profile[0];
        const float d = s.distance;
        const float outer = r * k * 0.1f + r;
        Vec3f lastInner;
        Vec3f lastOuter;
        WalkArc(*this, &count, s, view, 1, lastInner, lastOuter, [&](int theta) {
            const float st = SinDeg(theta);
            const float ct = CosDeg(theta);
            return std::pair{Vec3f{plane.cx + r * st * plane.cosTurn, r * ct - d, plane.cz + r * st * plane.sinTurn},
                             Vec3f{outer * st * plane.cosTurn - plane.cx * k, outer * ct - d,
                                   outer * st * plane.sinTurn - plane.cz * k}};
        });
    }
}
