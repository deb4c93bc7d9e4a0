// Swept bands: strips of quads swept around a centre one angular step at a time: a
// pentagonal band (66), a ring sector in the colour preset (73), a rainbow arch of seven
// colours (93) and a ribbon whose width changes along it (121).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

using prim_render::QuadAlpha;

namespace
{

// A strip's points have indexes 0..20; later points keep index 20.
constexpr int kLastPointIndex = 20;

// The step of a sweep in n parts, at least one degree so the sweep always advances.
int SweepStep(int sweep, int parts)
{
    return std::max(1, sweep / parts);
}

// An angle past a turn brought back by one turn.
int BelowTurn(int degrees)
{
    return degrees >= 360 ? degrees - 360 : degrees;
}

// The rainbow's bands from the outside in.
constexpr prim_render::Colour kRainbow[7] = {
    {255, 0, 0}, {255, 126, 0}, {255, 255, 0}, {0, 255, 0}, {0, 0, 255}, {115, 50, 200}, {255, 0, 255},
};

} // namespace

void CEffectPrim::RenderPrim66(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float r = s.distance;
        Vec3f lower[6];
        Vec3f upper[6];
        for (int i = 0; i < 6; ++i)
        {
            const int a = BelowTurn(s.angleStep + 72 * i);
            const Vec3f around{r * CosDeg(a), 0.0f, r * SinDeg(a)};
            lower[i] = s.corners[1] + around;
            upper[i] = s.corners[3] + around;
        }
        const prim_render::Colour colour = s.mode(1) == 13 ? prim_render::Colour{80, 80, 255}
                                                           : prim_render::Colour{230, 255, 230};
        for (int i = 1; i < 6; ++i)
        {
            const Vec3f q[4] = {lower[i - 1], lower[i], upper[i], upper[i - 1]};
            PushWholeQuad(&count, s.alpha, q, view, 0, 0, true, colour.red, colour.green, colour.blue);
        }
    }
}

void CEffectPrim::SweepPresetBand(int* faceCount, SPrimSegment& s, const Matrix& view, int step, bool endIncluded,
                                  BandPlace place)
{
    const int sweep = s.angle2;
    int index = 0;
    for (int offset = 0; endIncluded ? offset <= sweep : offset < sweep; offset += step)
    {
        const int a = sweep == 360 && index == kLastPointIndex ? s.angleStep : (s.angleStep + offset) % 360;
        place(s, a, index, s.corners[0], s.corners[1]);
        if (index >= 1 && s.alpha > 0)
            PushPresetQuad(faceCount, index - 1, QuadAlpha(s.alpha), s.corners[2], s.corners[0], s.corners[1],
                           s.corners[3], view, 0);
        s.corners[2] = s.corners[0];
        s.corners[3] = s.corners[1];
        index = std::min(index + 1, kLastPointIndex);
    }
}

void CEffectPrim::RenderPrim73(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        // Elements are taken up while fewer than 256 faces are out; the one taken up
        // is finished.
        if (count >= 256)
            break;
        if (s.state != 1 || s.angle2 <= 0)
            continue;
        // The ring rises outward by its tilt.
        SweepPresetBand(&count, s, view, SweepStep(s.angle2, 20), true,
                        [](const SPrimSegment& e, int a, int, Vec3f& inner, Vec3f& outer) {
                            const float c = CosDeg(a);
                            const float sn = SinDeg(a);
                            const float spread = e.distance * CosDeg(e.param);
                            inner = {e.scale * c, -3.0f, e.scale * sn};
                            outer = {e.scale * c + spread * c, -(e.distance * SinDeg(e.param) + 3.0f),
                                     e.scale * sn + spread * sn};
                        });
    }
}

void CEffectPrim::RenderPrim93(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0 || s.angle2 <= 0)
            continue;
        const float radius = s.scale;
        const float cosTilt = CosDeg(s.param);
        const float sinTilt = SinDeg(s.param);
        const int sweep = s.angle2;
        const int step = SweepStep(sweep, 20);
        // The arch stands upright in the plane of its heading, twice as high as wide.
        const auto point = [&](float k, int a) {
            const float across = k * radius * CosDeg(a);
            return Vec3f{across * cosTilt, 2.0f * k * radius * SinDeg(a), across * sinTilt};
        };
        for (int band = 0; band < 7; ++band)
        {
            const float outer = 1.0f - 0.05f * static_cast<float>(band);
            const float inner = 1.0f - 0.05f * static_cast<float>(band + 1);
            const prim_render::Colour& colour = kRainbow[band];
            int index = 0;
            for (int offset = 0; offset <= sweep; offset += step)
            {
                const int a = BelowTurn(s.angleStep + offset);
                const int next = BelowTurn(a + step);
                PushColoredFrameQuad(&count, index, QuadAlpha(s.alpha), point(outer, next), point(inner, next),
                                     point(inner, a), point(outer, a), view, false, colour.red, colour.green,
                                     colour.blue);
                index = std::min(index + 1, kLastPointIndex);
            }
        }
    }
}

void CEffectPrim::RenderPrim121(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.angle2 <= 0)
            continue;
        const float radius = s.scale;
        const float cosTilt = CosDeg(s.param);
        const float sinTilt = SinDeg(s.param);
        const Vec3f& centre = bindOffset;
        const int sweep = s.angle2;
        const int step = SweepStep(sweep, 20);
        // A shadow ribbon is dark and alpha-blended whatever the launcher's blend.
        const bool shadow = s.angle == 99;
        const int16_t blend = shadow ? 99 : 0;
        const prim_render::Colour colour = shadow ? prim_render::Colour{70, 70, 70} : prim_render::Colour{90, 90, 255};
        int index = 0;
        Vec3f lastInner;
        Vec3f lastOuter;
        for (int offset = 0; offset <= sweep; offset += step)
        {
            const int a = sweep == 360 && index == kLastPointIndex ? s.angleStep : (s.angleStep + offset) % 360;
            const float c = CosDeg(a);
            const float sn = SinDeg(a);
            const float w = s.profile[index];
            const Vec3f inner{centre.x + radius * c, centre.y, centre.z + radius * sn};
            const Vec3f outer{inner.x + w * cosTilt * c, centre.y - w * sinTilt, inner.z + w * cosTilt * sn};
            if (index >= 1)
                AddQuad(&count, QuadAlpha(s.alpha), lastInner, inner, outer, lastOuter, view, blend, 0, true,
                        colour.red, colour.green, colour.blue, 0.0f, 1.0f, static_cast<float>(index - 1) / 21.0f,
                        static_cast<float>(index) / 21.0f, 0);
            lastInner = inner;
            lastOuter = outer;
            index = std::min(index + 1, kLastPointIndex);
        }
    }
}
