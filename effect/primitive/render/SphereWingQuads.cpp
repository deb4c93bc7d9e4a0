// Rounded shapes placed by two angles: a sphere (or a slice of one) in latitude bands
// (104), fifteen scales in three layers on a patch of a sphere (61) and a pair of wings,
// each a fan of ten feathers (76).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cstdlib>

namespace
{

int Turned(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

struct ScaleLayer
{
    prim_render::Colour colour;
    int16_t blend;
    int slot;
};

// The three layers of the sphere scales by colour code; every other code takes the last row.
struct ScaleLook
{
    int code;
    ScaleLayer layers[3];
};
constexpr ScaleLook kScaleLooks[] = {
    {2, {{{255, 155, 0}, 0, 0}, {{255, 155, 0}, 0, 0}, {{255, 155, 0}, 1, 1}}},
    {3, {{{255, 100, 0}, 0, 0}, {{255, 100, 0}, 0, 0}, {{255, 100, 0}, 1, 1}}},
    {4, {{{255, 150, 255}, 0, 0}, {{255, 150, 255}, 0, 0}, {{255, 150, 255}, 1, 1}}},
    {5, {{{100, 100, 255}, 0, 0}, {{100, 100, 255}, 0, 0}, {{100, 100, 255}, 0, 0}}},
    {-1, {{{205, 255, 205}, 0, 0}, {{155, 255, 155}, 0, 0}, {{225, 255, 225}, 1, 1}}},
};

const ScaleLook& ScaleLookOf(int code)
{
    for (const ScaleLook& look : kScaleLooks)
        if (look.code == code)
            return look;
    return kScaleLooks[std::size(kScaleLooks) - 1];
}

} // namespace

void CEffectPrim::RenderPrim104(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.angle2 <= 0)
            continue;
        const float r = s.scale;
        const float drop = s.distance;
        const Vec3f& centre = s.corners[1];
        const int sweep = s.angle2;
        // A sweep under 10 would not advance; it steps by a degree.
        const int step = std::max(1, sweep / 10);
        const auto point = [&](int phi, int theta) {
            const float out = SinDeg(phi) * r;
            return Vec3f{out * CosDeg(theta) + centre.x, CosDeg(phi) * r - drop, out * SinDeg(theta) + centre.z};
        };
        for (int phi = 0; phi < 180; phi += 18)
        {
            int last = 0;
            for (int offset = 0; offset <= sweep; offset += step)
            {
                int theta = s.angleStep + offset;
                if (theta >= 360)
                    theta -= 360;
                if (sweep == 360 && offset == 360)
                    theta = s.angleStep;
                if (offset > 0)
                {
                    const Vec3f q[4] = {point(phi, last), point(phi, theta), point(phi + 18, theta),
                                        point(phi + 18, last)};
                    PushWholeQuad(&count, s.alpha, q, view, 1, 0, false, 250, 250, 255);
                }
                last = theta;
            }
        }
    }
}

void CEffectPrim::RenderPrim61(const Matrix& view)
{
    static constexpr int kRowElevations[3] = {315, 0, 45};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const float r = s.distance;
        const ScaleLook& look = ScaleLookOf(s.mode(1));
        const float radii[3] = {r, r + 0.2f, r + 0.4f + s.profile[0]};
        const float lifts[3] = {r + 2.0f, r, r};
        for (int row = 0; row < 3; ++row)
        {
            const int phi = kRowElevations[row];
            const int half = 3 - std::abs(row - 1);
            s.scale = static_cast<float>(half);
            const auto size = static_cast<float>(half);
            for (int column = 0; column < 5; ++column)
            {
                const int theta = Turned(s.angleStep - 90 + 45 * column);
                const int chi = Turned(theta - 90);
                const int psi = Turned(phi + 90);
                const Vec3f across = Vec3f{CosDeg(chi), 0.0f, SinDeg(chi)} * size;
                const Vec3f up = Vec3f{-CosDeg(psi) * SinDeg(chi), SinDeg(psi), CosDeg(psi) * CosDeg(chi)} * size;
                for (int layer = 0; layer < 3; ++layer)
                {
                    const float radius = radii[layer];
                    const float flat = radius * CosDeg(phi);
                    const Vec3f centre{flat * CosDeg(theta), radius * SinDeg(phi) - lifts[layer],
                                       flat * SinDeg(theta)};
                    const Vec3f q[4] = {centre + across + up, centre - across + up, centre - across - up,
                                        centre + across - up};
                    const ScaleLayer& l = look.layers[layer];
                    PushWholeQuad(&count, s.alpha, q, view, l.blend, l.slot, false, l.colour.red, l.colour.green,
                                  l.colour.blue);
                }
            }
        }
    }
}

void CEffectPrim::RenderPrim76(const Matrix& view)
{
    int count = 0;
    // Only the first two elements are wings; the other two are never drawn.
    for (int wing = 0; wing < 2; ++wing)
    {
        SPrimSegment& s = segments[wing];
        if (s.state != 1)
            continue;
        const int a = s.angleStep;
        const float w = s.scale;
        const float base = s.profile[0];
        const int left = Turned(a - 65);
        const int right = Turned(a + 65);
        const Vec3f s1{w * CosDeg(left), base, w * SinDeg(left)};
        const Vec3f s2{w * CosDeg(right), base, w * SinDeg(right)};
        for (int j = 0; j < 10; ++j)
        {
            const bool inner = j < 5;
            const float reach = inner ? s.distance : s.distance + 0.5f + 0.5f * SinDeg(s.param);
            const int rise = inner ? s.angle2 + 3 * j : 45 + 3 * (j - 5);
            const float flat = CosDeg(rise) * reach;
            const Vec3f tip{CosDeg(a) * flat, -SinDeg(rise) * reach, SinDeg(a) * flat};
            s.corners[0].x = tip.x;
            s.corners[0].z = tip.z;
            const Vec3f q0[4] = {s2, s2 + tip, s1 + tip, s1};
            const Vec3f q1[4] = {s1, s1 + tip, s2 + tip, s2};
            const Vec3f(&q)[4] = wing == 0 ? q0 : q1;
            // The last feather of a fan is bright; the ones before it fade by 0.7 for each
            // feather still to come.
            const int toCome = 4 - j % 5;
            if (toCome == 0)
            {
                PushWholeQuad(&count, s.alpha, q, view, 1, 0, false, 205, 205, 255);
                continue;
            }
            int featherAlpha = std::clamp<int>(s.alpha, 0, 255);
            for (int k = 0; k < toCome; ++k)
                featherAlpha = static_cast<int>(featherAlpha * 0.7);
            PushWholeQuad(&count, featherAlpha, q, view, 0, 0, false, 105, 105, 255);
        }
    }
}
