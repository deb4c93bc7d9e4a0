// Tilted bands, tubes and scrolling strips: a profile band lifted off the ground (62), a
// ring band in a tilted plane (77, 91), a five-sided tube between two points (69) and a
// column of five stacked panels whose pictures scroll upward (79).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

using prim_render::Colour;
using prim_render::QuadAlpha;
using prim_render::WholeOf;

namespace
{

// A band's points have indexes 0..20; later points keep index 20.
constexpr int kLastBandPoint = 20;

struct TubeLook
{
    float code;
    Colour core, glow;
    uint8_t depthMode;
};

// The tube's colours and depth mode by its code; the last row serves every other code.
constexpr TubeLook kTubeLooks[] = {
    {2.0f, {255, 255, 255}, {255, 255, 255}, 0}, {3.0f, {255, 89, 182}, {255, 89, 182}, 0},
    {4.0f, {55, 55, 255}, {55, 55, 255}, 1},     {5.0f, {55, 55, 55}, {55, 55, 55}, 1},
    {-1.0f, {255, 255, 55}, {255, 255, 200}, 0},
};

const TubeLook& TubeLookOf(float code)
{
    for (const TubeLook& look : kTubeLooks)
        if (look.code == code)
            return look;
    return kTubeLooks[std::size(kTubeLooks) - 1];
}

} // namespace

void CEffectPrim::RenderPrim62(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.angle2 <= 0)
            continue;
        // A sweep under 21 would not advance; it steps by a degree. The band's foot hangs
        // its radius above the ground; its width at each point is that point's value.
        SweepPresetBand(&count, s, view, std::max(1, s.angle2 / 21), false,
                        [](const SPrimSegment& e, int a, int index, Vec3f& inner, Vec3f& outer) {
                            const float c = CosDeg(a);
                            const float sn = SinDeg(a);
                            const float w = e.profile[index];
                            inner = {e.scale * c, -e.distance, e.scale * sn};
                            outer = inner + Vec3f{CosDeg(e.param) * w * c, -SinDeg(e.param) * w,
                                                  CosDeg(e.param) * w * sn};
                        });
    }
}

void CEffectPrim::RenderPrim77(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.angle2 <= 0)
            continue;
        const int sweep = s.angle2;
        const int step = std::max(1, sweep / 20);
        const float cosTilt = CosDeg(s.param);
        const float sinTilt = SinDeg(s.param);
        const float ring = s.scale;
        const float half = s.distance;
        const float lift = s.profile[0];
        int index = 0;
        Vec3f lastInner;
        Vec3f lastOuter;
        for (int offset = 0; offset <= sweep; offset += step)
        {
            int a = s.angleStep + offset;
            if (a >= 360)
                a -= 360;
            else if (a < 0)
                a += 360;
            if (sweep == 360 && index == kLastBandPoint)
                a = s.angleStep;
            const float along = ring * CosDeg(a);
            const Vec3f inner{along * cosTilt - half * sinTilt, half * cosTilt + along * sinTilt + lift,
                              ring * SinDeg(a)};
            const Vec3f outer{along * cosTilt + half * sinTilt, along * sinTilt - half * cosTilt + lift,
                              ring * SinDeg(a)};
            if (index >= 1)
                PushPresetQuad(&count, index - 1, QuadAlpha(s.alpha), lastInner, inner, outer, lastOuter, view, 0);
            lastInner = inner;
            lastOuter = outer;
            index = std::min(index + 1, kLastBandPoint);
        }
    }
}

void CEffectPrim::RenderPrim69(const Matrix& view)
{
    int count = 0;
    for (const SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float code = s.profile[4];
        const TubeLook& look = TubeLookOf(code);
        int across = (s.angleStep + 90) % 360;
        if (across < 0)
            across += 360;
        const float cosAcross = CosDeg(across);
        const float sinAcross = SinDeg(across);
        for (int layer = 0; layer < 2; ++layer)
        {
            // The outer layer is a glow around the core: twice as wide for code 3.
            const int radius = layer == 0  ? WholeOf(s.distance)
                               : code == 3.0f ? WholeOf(2.0f * s.distance)
                                              : WholeOf(s.distance + 0.25f);
            const auto r = static_cast<float>(radius);
            const auto ringAt = [&](int phi) {
                const float flat = CosDeg(phi) * r;
                return Vec3f{flat * cosAcross, SinDeg(phi) * r - s.profile[0], flat * sinAcross};
            };
            const Colour& c = layer == 0 ? look.core : look.glow;
            for (int phi = 72; phi <= 360; phi += 72)
            {
                const Vec3f last = ringAt(phi - 72);
                const Vec3f now = ringAt(phi);
                const Vec3f q[4] = {s.corners[0] + last, s.corners[0] + now, s.corners[1] + now, s.corners[1] + last};
                PushWholeQuad(&count, s.alpha, q, view, layer == 0 ? 1 : 0, 0, true, c.red, c.green, c.blue,
                              look.depthMode);
            }
        }
    }
}

void CEffectPrim::RenderPrim79(const Matrix& view)
{
    int count = 0;
    for (const SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const int cycle = WholeOf(s.distance);
        const int style = s.mode(2);
        const bool reversed = style == 1 || style == 10;
        int scroll = 40;
        int phase = 0;
        if (cycle > 0)
        {
            phase = s.frameCounter % (3 * cycle);
            if (phase < 0)
                phase += 3 * cycle;
            int within = s.frameCounter % cycle;
            if (within < 0)
                within += cycle;
            scroll = within * 40 / cycle;
        }
        if (reversed)
            scroll = 40 - scroll;
        // A strip without a real cycle shows its first panel alone.
        const int panels = cycle <= 1 ? 1 : 5;
        const int picture = cycle > 0 ? phase / cycle : 0;
        const float squeeze = s.mode(3) > 10 ? 10.0f / static_cast<float>(s.mode(3)) : 1.0f;
        const float f = static_cast<float>(scroll) * 0.025f;
        const float halfWidth = s.scale / 2.0f;
        const float plane = s.corners[0].z;
        const bool alongZ = s.mode(1) == 1;
        Colour c{255, 255, 255};
        int16_t blend = 1;
        if (style == 1 || style == 10)
        {
            c = style == 1 ? Colour{55, 55, 255} : Colour{255, 55, 255};
            blend = 0;
        }
        const auto at = [&](float across, float y) {
            return alongZ ? Vec3f{plane, y, across} : Vec3f{across, y, plane};
        };
        for (int i = 0; i < panels; ++i)
        {
            float bottom = (static_cast<float>(scroll) - s.profile[i]) * squeeze;
            float top = (static_cast<float>(scroll) - s.profile[i + 1]) * squeeze;
            float vTop = 0.0f;
            float vBottom = 1.0f;
            // The lowest panel shows only what lies above the scroll line, the highest
            // only what lies below it.
            if (i == 0)
            {
                bottom -= (bottom - top) * f;
                vTop = f;
            }
            else if (i == 4)
            {
                top = (bottom - top) * (1.0f - f) + top;
                vBottom = f;
            }
            int slot = reversed ? (i - picture) % 3 : (picture + i) % 3;
            if (slot < 0)
                slot += 3;
            AddQuad(&count, QuadAlpha(s.alpha), at(-halfWidth, top), at(halfWidth, top), at(halfWidth, bottom),
                    at(-halfWidth, bottom), view, blend, static_cast<int8_t>(slot), false, c.red, c.green, c.blue,
                    vTop, vBottom, 0.0f, 1.0f, 0);
        }
    }
}
