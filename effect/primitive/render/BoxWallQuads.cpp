// Boxes, walls and fences on a rectangle on the ground: an enclosure with a floor (37),
// coloured walls with optional diagonals (64), a spinning, bobbing cube (114) and a
// square fence around which a short wall piece runs (90).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

using prim_render::Colour;

namespace
{

// The ground corners A, B, C, D of a rectangle of half-sizes hx, hz turned by a, on the
// plane y = -1, and their lifts to the top of walls hy high.
struct GroundBox
{
    Vec3f a, b, c, d;
    float top = -1.0f;

    GroundBox(float hx, float hz, float hy, int turn)
    {
        const float cs = CosDeg(turn);
        const float sn = SinDeg(turn);
        const auto rot = [&](float x, float z) { return Vec3f{x * cs - z * sn, -1.0f, x * sn + z * cs}; };
        a = rot(hx, hz);
        b = rot(hx, -hz);
        c = rot(-hx, -hz);
        d = rot(-hx, hz);
        top = -1.0f - hy;
    }
    Vec3f Up(const Vec3f& p) const { return {p.x, top, p.z}; }
    // The wall from p to q, facing out.
    void Wall(const Vec3f& p, const Vec3f& q, Vec3f (&out)[4]) const
    {
        out[0] = p;
        out[1] = q;
        out[2] = Up(q);
        out[3] = Up(p);
    }
    // The four walls A-B, B-C, C-D, D-A in the order they are pushed.
    struct WallSet
    {
        Vec3f quads[4][4];
    };
    WallSet Walls() const
    {
        WallSet set{};
        const Vec3f* ring[5] = {&a, &b, &c, &d, &a};
        for (int k = 0; k < 4; ++k)
            Wall(*ring[k], *ring[k + 1], set.quads[k]);
        return set;
    }
    // The element keeps this frame's ground corners: A, B, C, D in corners 2, 0, 1, 3.
    void Store(SPrimSegment& s) const
    {
        s.corners[2] = a;
        s.corners[0] = b;
        s.corners[1] = c;
        s.corners[3] = d;
    }
};

struct WallLook
{
    Colour colour;
    int16_t blend;
};

} // namespace

void CEffectPrim::RenderPrim37(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const GroundBox box(s.profile[0], s.profile[1], s.profile[2], s.angleStep);
        box.Store(s);
        for (const auto& wall : box.Walls().quads)
            PushWholeQuad(&count, s.alpha, wall, view, 1, 0, false, 255, 255, 255);
        // The floor from both sides, half as bright and additive.
        const Vec3f floor[4] = {box.a, box.b, box.c, box.d};
        const Vec3f under[4] = {box.d, box.c, box.b, box.a};
        PushWholeQuad(&count, s.alpha / 2, floor, view, 0, 0, false, 255, 255, 255);
        PushWholeQuad(&count, s.alpha / 2, under, view, 0, 0, false, 255, 255, 255);
    }
}

void CEffectPrim::RenderPrim64(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const GroundBox box(s.profile[0], s.profile[1], s.profile[2], s.angleStep);
        box.Store(s);
        const float code = s.profile[3];
        // Codes without a look of their own draw plain white, additively.
        WallLook look{{255, 255, 255}, 0};
        if (code == 1.0f)
            look = {{235, 255, 235}, 1};
        else if (code == 2.0f)
            look = {{80, 80, 80}, 1};
        else if (code == 4.0f)
            look = {{255, 255, prim_render::LowByte(s.profile[4] + s.profile[5])}, 1};
        for (const auto& wall : box.Walls().quads)
            PushWholeQuad(&count, s.alpha, wall, view, look.blend, 0, false, look.colour.red, look.colour.green,
                          look.colour.blue);
        if (code != 2.0f)
            continue;
        Vec3f q[4];
        const int diagonal = std::min(2 * s.alpha, 255);
        box.Wall(box.a, box.c, q);
        PushWholeQuad(&count, diagonal, q, view, 1, 0, false, 80, 80, 80);
        box.Wall(box.b, box.d, q);
        PushWholeQuad(&count, diagonal, q, view, 1, 0, false, 80, 80, 80);
    }
}

void CEffectPrim::RenderPrim114(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int a = s.angleStep;
        const float r = s.scale;
        // The half-diagonal pulses between 0.8 and 1 of the size; the cube bobs by 2.
        const float e = (SinDeg(s.param) + 1.0f) * r * 0.1f + 0.8f * r;
        const float base = s.profile[0] + 2.0f * SinDeg(a);
        static constexpr int kCornerSlots[4] = {2, 0, 1, 3};
        Vec3f low[4];
        Vec3f high[4];
        for (int k = 0; k < 4; ++k)
        {
            int turn = a + 90 * k;
            if (turn >= 360)
                turn -= 360;
            low[k] = {CosDeg(turn) * e, base, SinDeg(turn) * e};
            high[k] = {low[k].x, base - r, low[k].z};
            s.corners[kCornerSlots[k]] = low[k];
        }
        const auto shade = static_cast<uint8_t>(s.pointDone[0]);
        const auto face = [&](const Vec3f& p1, const Vec3f& p2, const Vec3f& p3, const Vec3f& p4, uint8_t blue) {
            const Vec3f q[4] = {p1, p2, p3, p4};
            PushWholeQuad(&count, s.alpha, q, view, 0, 0, false, shade, shade, blue);
        };
        face(low[0], low[1], low[2], low[3], 250);
        face(low[0], low[1], high[1], high[0], 220);
        face(low[1], low[2], high[2], high[1], 190);
        face(low[2], low[3], high[3], high[2], 130);
        face(low[3], low[0], high[0], high[3], 160);
        face(high[0], high[1], high[2], high[3], 250);
    }
}

void CEffectPrim::RenderPrim90(const Matrix& view)
{
    int count = 0;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float hx = s.profile[0];
        const float hz = s.profile[1];
        const bool blue = s.profile[4] >= 10.0f;
        GroundBox box(hx, hz, s.profile[2], 0);
        Vec3f q[4];
        if (k < 2)
        {
            // The fence.
            const Colour c = blue ? Colour{100, 100, 250} : Colour{200, 250, 200};
            box.Store(s);
            for (const auto& wall : box.Walls().quads)
                PushWholeQuad(&count, s.alpha, wall, view, 0, 0, false, c.red, c.green, c.blue);
            continue;
        }
        // The running piece: g long, p along the fence from A, every side counted 2 hx.
        const Colour c = blue ? Colour{50, 50, 250} : Colour{150, 250, 150};
        const float g = s.profile[3];
        const float p = s.scale;
        Vec3f* first[2] = {nullptr, nullptr};
        Vec3f* next[2] = {nullptr, nullptr};
        int overshoot = 0;
        if (p < 2.0f * hx)
        {
            box.a.z = hz - p;
            box.b.z = box.a.z - g;
            if (box.b.z < -hz)
            {
                overshoot = static_cast<int>(-hz - box.b.z);
                box.b.z = -hz;
                box.c.x = hx - static_cast<float>(overshoot);
            }
            first[0] = &box.a, first[1] = &box.b;
            next[0] = &box.b, next[1] = &box.c;
        }
        else if (p < 4.0f * hx)
        {
            box.b.x = 3.0f * hx - p;
            box.c.x = box.b.x - g;
            if (box.c.x < -hx)
            {
                overshoot = static_cast<int>(-hx - box.c.x);
                box.c.x = -hx;
                box.d.z = -hz + static_cast<float>(overshoot);
            }
            first[0] = &box.b, first[1] = &box.c;
            next[0] = &box.c, next[1] = &box.d;
        }
        else if (p < 6.0f * hx)
        {
            box.c.z = p - 4.0f * hx - hz;
            box.d.z = box.c.z + g;
            if (box.d.z > hz)
            {
                overshoot = static_cast<int>(box.d.z - hz);
                box.d.z = hz;
                box.a.x = -hx + static_cast<float>(overshoot);
            }
            first[0] = &box.c, first[1] = &box.d;
            next[0] = &box.d, next[1] = &box.a;
        }
        else
        {
            box.d.x = p - 7.0f * hx;
            box.a.x = box.d.x + g;
            if (box.a.x > hx)
            {
                overshoot = static_cast<int>(box.a.x - hx);
                box.a.x = hx;
                box.b.z = hz - static_cast<float>(overshoot);
            }
            first[0] = &box.d, first[1] = &box.a;
            next[0] = &box.a, next[1] = &box.b;
        }
        box.Store(s);
        box.Wall(*first[0], *first[1], q);
        PushWholeQuad(&count, s.alpha, q, view, 0, 0, false, c.red, c.green, c.blue);
        if (overshoot > 0)
        {
            box.Wall(*next[0], *next[1], q);
            PushWholeQuad(&count, s.alpha, q, view, 0, 0, false, c.red, c.green, c.blue);
        }
    }
}
