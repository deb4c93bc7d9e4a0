// Tubes along paths: chains of short prisms whose cross-section stands across the path.
// An arc that rises and falls along a heading (100), a ball path that bounces with ever
// smaller hops (70) and a straight beam that grows to its end with a glow around it (38).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/CalcAngleFromDelta.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

using prim_render::WholeOf;

namespace
{

// The cross-section of a tube segment from a to b: ring points turn on the direction a
// quarter turn from the segment's ground heading.
struct TubeRing
{
    float cosAcross = 0.0f;
    float sinAcross = 0.0f;

    TubeRing(const Vec3f& a, const Vec3f& b)
    {
        int16_t heading = 0;
        CalcAngleFromDelta(a.x - b.x, a.z - b.z, &heading);
        int across = heading + 90;
        if (across >= 360)
            across -= 360;
        cosAcross = CosDeg(across);
        sinAcross = SinDeg(across);
    }
    // The offset of the ring point at ring angle w and radius r, lifted by lift.
    Vec3f At(int w, float r, float lift = 0.0f) const
    {
        const float flat = CosDeg(w) * r;
        return {flat * cosAcross, SinDeg(w) * r - lift, flat * sinAcross};
    }
};

// The arc's colour per segment by its kind; false for the kinds that draw nothing.
bool ArcColour(int kind, int s, prim_render::Colour& out)
{
    const auto low = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
    switch (kind)
    {
    case 0:
        out = {255, 200, low(30 * s)};
        return true;
    case 1:
        out = {low(22 * s + 10), low(22 * s + 10), 255};
        return true;
    case 2:
        out = {255, 200, low(50 * s)};
        return true;
    default:
        if (kind < 0)
            return false;
        out = {low(30 * s + 105), low(30 * s + 105), low(30 * s + 105)};
        return true;
    }
}

// The segments of a path whose points are read from 21 values.
constexpr int kMaxPathSegments = 20;

} // namespace

void CEffectPrim::RenderPrim100(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        const float segmentsWanted = s.corners[1].y;
        if (s.state != 1 || s.alpha <= 0 || s.frameCounter <= 0 || !(segmentsWanted > 0.0f))
            continue;
        const int kind = s.angle;
        prim_render::Colour colour{};
        if (!ArcColour(kind, 0, colour))
            continue;
        const float length = s.scale;
        const float height = s.corners[1].x;
        const Vec3f& start = s.corners[0];
        const float cosHeading = CosDeg(s.param);
        const float sinHeading = SinDeg(s.param);
        const auto point = [&](float phi) {
            const float run = phi > 0.0f ? phi / 90.0f * length : 0.0f;
            return Vec3f{start.x + cosHeading * run, start.y - SinDeg(WholeOf(phi)) * length * height,
                         start.z + sinHeading * run};
        };
        const float tube = s.distance;
        for (int seg = 0; static_cast<float>(seg) < segmentsWanted && seg < kMaxPathSegments; ++seg)
        {
            const Vec3f a = point(s.profile[seg]);
            const Vec3f b = point(s.profile[seg + 1]);
            const TubeRing ring(a, b);
            const int segmentAlpha = s.alpha - 10 * seg;
            ArcColour(kind, seg, colour);
            for (int w = 120; w <= 360 && segmentAlpha > 0; w += 120)
            {
                const Vec3f q[4] = {a + ring.At(w, tube, 5.0f), b + ring.At(w, tube, 5.0f),
                                    b + ring.At(w - 120, tube, 5.0f), a + ring.At(w - 120, tube, 5.0f)};
                PushWholeQuad(&count, segmentAlpha, q, view, 0, 0, true, colour.red, colour.green, colour.blue);
            }
            // Kind 3 wraps the arc in a wide blue glow.
            const int glowAlpha = static_cast<int>(static_cast<float>(segmentAlpha) * 0.5f);
            if (kind != 3 || glowAlpha <= 0)
                continue;
            for (int w = 120; w <= 360; w += 120)
            {
                const Vec3f q[4] = {a + ring.At(w, 4.0f * tube, 5.0f), b + ring.At(w, 4.0f * tube, 5.0f),
                                    b + ring.At(w - 120, 4.0f * tube, 5.0f), a + ring.At(w - 120, 4.0f * tube, 5.0f)};
                PushWholeQuad(&count, glowAlpha, q, view, 0, 0, true, 0, 0, 255);
            }
        }
    }
}

void CEffectPrim::RenderPrim70(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0 || s.frameCounter <= 0)
            continue;
        const float length = s.scale;
        const Vec3f& start = s.corners[0];
        const float cosHeading = CosDeg(s.param);
        const float sinHeading = SinDeg(s.param);
        // Hop n is 0.7^n times as long and as high as the first.
        const auto point = [&](int hops, float phi) {
            float run = 0.0f;
            float shrink = 1.0f;
            for (int k = 0; k < hops; ++k)
            {
                run += 2.0f * length * shrink;
                shrink *= 0.7f;
            }
            if (phi > 0.0f)
                run += length * shrink * phi / 90.0f;
            const float rise = -1.5f * length * SinDeg(WholeOf(phi)) * shrink;
            return Vec3f{start.x + cosHeading * run, start.y + rise, start.z + sinHeading * run};
        };
        const float tube = s.distance;
        for (int seg = 0; seg < kMaxPathSegments; ++seg)
        {
            const int segmentAlpha = s.alpha - 5 * seg;
            if (segmentAlpha <= 0)
                break;
            const Vec3f a = point(static_cast<int8_t>(s.pointDone[seg]), s.profile[seg]);
            const Vec3f b = point(static_cast<int8_t>(s.pointDone[seg + 1]), s.profile[seg + 1]);
            const TubeRing ring(a, b);
            const auto shade = static_cast<uint8_t>((7 * seg + 60) & 0xFF);
            const auto pale = static_cast<uint8_t>((7 * seg + 10) & 0xFF);
            const prim_render::Colour colour = s.angle == 2   ? prim_render::Colour{255, shade, shade}
                                               : s.angle == 8 ? prim_render::Colour{pale, pale, 255}
                                                              : prim_render::Colour{255, 200, pale};
            for (int w = 120; w <= 360; w += 120)
            {
                const Vec3f q[4] = {a + ring.At(w - 120, tube), a + ring.At(w, tube), b + ring.At(w, tube),
                                    b + ring.At(w - 120, tube)};
                PushWholeQuad(&count, segmentAlpha, q, view, 0, 0, true, colour.red, colour.green, colour.blue);
            }
        }
    }
}

void CEffectPrim::RenderPrim38(const Matrix& view)
{
    const SPrimSegment& s = segments[0];
    if (s.state != 1 || s.alpha <= 0)
        return;
    const Vec3f& from = s.corners[1];
    const Vec3f& to = s.corners[3];
    const TubeRing ring(from, to);
    // The far end eases out to the end point over the first 15 frames.
    const Vec3f reach = s.frameCounter < 15 ? from + (to - from) * SinDeg(6 * s.frameCounter) : to;
    struct Pass
    {
        prim_render::Colour colour;
        int16_t blend;
        int alpha;
    };
    const int a = s.alpha;
    Pass passes[2] = {{{255, 255, 0}, 0, a}, {{0, 0, 255}, 0, 2 * a}};
    const float code = s.profile[4];
    if (code == 2.0f)
    {
        passes[0].colour = {0, 100, 150};
        passes[1].colour = {255, 50, 0};
    }
    else if (code == 3.0f)
        passes[0].colour = passes[1].colour = {255, 89, 182};
    else if (code == 4.0f)
        passes[0] = passes[1] = {{50, 50, 50}, 1, a / 2};
    int count = 0;
    for (int pass = 0; pass < 2; ++pass)
    {
        const float r = s.distance * static_cast<float>(pass + 1);
        const Pass& look = passes[pass];
        for (int w = 36; w <= 360; w += 36)
        {
            const Vec3f q[4] = {from + ring.At(w - 36, r), from + ring.At(w, r), reach + ring.At(w, r),
                                reach + ring.At(w - 36, r)};
            PushWholeQuad(&count, look.alpha, q, view, look.blend, 0, true, look.colour.red, look.colour.green,
                          look.colour.blue);
        }
    }
}
