// Jittered tubes: each segment is a chain of links from a start point along a heading,
// every link a thin three-sided tube, every joint shaken by a small random offset drawn
// anew each frame: a wavy bolt whose height follows the profile (102) and an arch that
// rises and falls along a half circle (101).
//
// The random numbers are drawn in a fixed order that couples the sequence to the frames
// drawn: per segment the joints' y, x and z offsets joint after joint (also for a segment
// that is off), then two per quad for the colours of each drawn link.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <cmath>

namespace
{

// The jitter lists hold 21 joints, so a chain has at most 20 links.
constexpr int kMaxLinks = 20;
constexpr int kFirstDrawnLink = 1;
constexpr int kLastDrawnLink = 18;

int TubeRand()
{
    return platform::Random::Next();
}

// The number of links: the whole numbers from 0 below n (a float), at most 20.
int LinkCount(float n)
{
    if (!(n > 0.0f))
        return 0;
    if (n >= static_cast<float>(kMaxLinks))
        return kMaxLinks;
    return static_cast<int>(std::ceil(n));
}

// The heading of a link on the ground, from its end back to its start: the first whole
// degree from 0 to 180 whose cosine is at most dx / len, mirrored when dz points back;
// 180 when none is found (also for a link without length).
int LinkHeading(float dx, float dz)
{
    const float len = SqrtF(dx * dx + dz * dz);
    if (!(len > 0.0f))
        return 180;
    const float cosine = dx / len;
    for (int k = 0; k <= 180; ++k)
        if (CosDeg(k) <= cosine)
            return dz / len < 0.0f ? 360 - k : k;
    return 180;
}

struct Tube
{
    bool bolt; // 102; else the arch of 101
};

void DrawTubes(CEffectPrim& prim, const Matrix& view, Tube kind)
{
    int count = 0;
    for (SPrimSegment& s : prim.segments)
    {
        const int links = LinkCount(s.corners[1].y);
        float jy[kMaxLinks + 1] = {};
        float jx[kMaxLinks + 1] = {};
        float jz[kMaxLinks + 1] = {};
        for (int j = 0; j <= links && links > 0; ++j)
        {
            if (kind.bolt)
            {
                jy[j] = static_cast<float>(TubeRand() % 11) * 0.1f - 0.5f;
                jx[j] = static_cast<float>(TubeRand() % 11) * 0.1f - 0.5f;
                jz[j] = static_cast<float>(TubeRand() % 11) * 0.1f - 0.5f;
            }
            else
            {
                jy[j] = static_cast<float>(TubeRand() % 7) * 0.1f - 0.3f;
                jx[j] = static_cast<float>(TubeRand() % 7) * 0.1f - 0.3f;
                jz[j] = static_cast<float>(TubeRand() % 7) * 0.1f - 0.3f;
            }
        }
        if (s.state != 1 || s.alpha <= 0 || s.frameCounter <= 0 || links == 0)
            continue;
        const float unit = s.scale;
        const float lift = s.corners[1].x;
        const float radius = s.distance;
        const int heading = s.param;
        const auto joint = [&](int j) {
            const float wave = s.profile[j];
            float along = 0.0f;
            float y = 0.0f;
            if (kind.bolt)
            {
                along = static_cast<float>(j) / 5.0f * unit;
                y = jy[j] - 8.0f - SinDeg(prim_render::WholeOf(wave)) * 15.0f * lift;
            }
            else
            {
                along = wave > 0.0f ? wave / 90.0f * unit : 0.0f;
                y = jy[j] - 2.0f - SinDeg(prim_render::WholeOf(wave)) * unit * lift;
            }
            return Vec3f{jx[j] + CosDeg(heading) * along, y, jz[j] + SinDeg(heading) * along};
        };
        for (int i = 0; i < links; ++i)
        {
            Vec3f start = joint(i);
            Vec3f end = joint(i + 1);
            const int theta = LinkHeading(start.x - end.x, start.z - end.z);
            const int side = theta + 90 >= 360 ? theta - 270 : theta + 90;
            start += s.corners[0];
            end += s.corners[0];
            if (i < kFirstDrawnLink || i > kLastDrawnLink)
                continue;
            int linkAlpha = 0;
            if (kind.bolt)
                linkAlpha = 150 - 15 * i > 0 ? s.alpha + (15 * i - 135) : s.alpha + (150 - 15 * i);
            else
                linkAlpha = s.alpha - 5 * i;
            if (linkAlpha <= 0)
                continue;
            const auto ring = [&](int psi) {
                return Vec3f{CosDeg(psi) * radius * CosDeg(side), SinDeg(psi) * radius,
                             CosDeg(psi) * radius * SinDeg(side)};
            };
            for (const int psi : {120, 240, 360})
            {
                const Vec3f far = ring(psi);
                const Vec3f near = ring(psi - 120);
                prim_render::Colour colour{0, 0, 255};
                if (kind.bolt)
                {
                    colour.green = static_cast<uint8_t>(TubeRand() % 121);
                    colour.red = static_cast<uint8_t>(TubeRand() % 121);
                }
                else if (s.angle2 == 3)
                {
                    colour.green = static_cast<uint8_t>(TubeRand() % 100);
                    colour.red = static_cast<uint8_t>(200 + TubeRand() % 50);
                }
                else
                {
                    colour.red = static_cast<uint8_t>((6 * i) & 0xFF);
                    colour.green = colour.red;
                }
                prim_render::PlainQuad(prim, &count, prim_render::QuadAlpha(linkAlpha), start + far, end + far,
                                       end + near, start + near, view, 0, 0, true, colour);
            }
        }
    }
}

} // namespace

void CEffectPrim::RenderPrim102(const Matrix& view)
{
    DrawTubes(*this, view, Tube{true});
}

void CEffectPrim::RenderPrim101(const Matrix& view)
{
    DrawTubes(*this, view, Tube{false});
}
