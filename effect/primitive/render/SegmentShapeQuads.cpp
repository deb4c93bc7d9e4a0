// Segment shape quads: for each of the four segments one or a few textured quads, read
// from the fields the per-frame routine wrote: a flat ring band (129), a standing diamond
// (98), a wall panel (48), ground rectangles and bands (55, 56), a light wedge (54), a thin
// ray (89), a square pad with a border (71), a tilted square (78), a standing square that
// rises (132) and pulsing squares (32).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

using prim_render::Colour;
using prim_render::Dir;
using prim_render::kWhite;
using prim_render::PlainQuad;
using prim_render::WholeOf;

namespace
{

bool IsDrawn(const SPrimSegment& s)
{
    return s.state == 1 && s.alpha > 0;
}

struct PanelLook
{
    int16_t blend;
    Colour colour;
};

PanelLook WallPanelLook(int kind)
{
    switch (kind)
    {
    case 1: return {1, {255, 155, 155}};
    case 2: return {1, {155, 255, 155}};
    case 3: return {0, {255, 255, 100}};
    case 4: return {0, {255, 150, 150}};
    default: return {0, kWhite};
    }
}

struct BandLook
{
    int mode;
    int16_t blend;
    Colour colour;
    uint8_t depthMode;
};

constexpr BandLook kGroundBandLooks[] = {
    {0, 1, {225, 225, 255}, 0},  {1, 1, {205, 205, 255}, 0},  {2, 1, {185, 185, 255}, 0},
    {10, 1, {255, 255, 225}, 0}, {11, 1, {255, 255, 205}, 0}, {12, 1, {255, 255, 185}, 0},
    {20, 1, {225, 255, 225}, 0}, {21, 1, {205, 255, 205}, 0}, {22, 1, {185, 255, 185}, 0},
    {30, 0, {105, 105, 255}, 1}, {31, 0, {65, 65, 255}, 1},   {32, 0, {25, 25, 255}, 1},
};

// The side points of ids 55 and 56: the centre line shifted sideways by w, then d to
// either side of it.
struct GroundSides
{
    Vec3f plus, minus;
};

GroundSides SidesOf(const SPrimSegment& s)
{
    const int a = s.param;
    const Vec3f centre = Dir(a - 90) * s.profile[0];
    return {centre + Dir(a + 90) * s.distance, centre + Dir(a - 90) * s.distance};
}

struct RayLook
{
    int delta;
    int16_t blend;
    Colour colour;
    uint8_t depthMode;
};

struct RayKind
{
    int kind;
    RayLook first, second;
};

constexpr RayKind kRayKinds[] = {
    {2, {1, 0, {0, 0, 250}, 0}, {2, 0, {250, 250, 0}, 0}},
    {3, {2, 0, {250, 250, 250}, 0}, {5, 1, {250, 250, 250}, 0}},
    {4, {2, 0, {0, 0, 250}, 0}, {5, 1, {250, 250, 0}, 0}},
    {5, {2, 0, {50, 50, 50}, 0}, {5, 1, {250, 250, 250}, 0}},
    {6, {2, 0, {0, 0, 255}, 1}, {5, 0, {50, 50, 255}, 1}},
};
constexpr RayKind kOtherRay{0, {2, 0, {0, 250, 250}, 0}, {5, 0, {250, 0, 0}, 0}};

// The colour of id 132's rising square by its kind, with the shade v.
Colour RisingSquareColour(int kind, int shadeIndex, uint8_t v)
{
    switch (kind)
    {
    case 2: return {v, 255, v};
    case 3: return {v, v, 255};
    case 4: return {255, 255, v};
    case 5: return {255, v, v};
    case 6: return {255, v, 255};
    case 7: return {v, 255, 255};
    case 8: return shadeIndex == 3 ? kWhite : Colour{v, v, v};
    default: return {v, v, 255};
    }
}

struct PulseLook
{
    int mode;
    int16_t blend; // of the full square; 10 is opaque unless the variant is 1
    Colour full, half;
};

constexpr PulseLook kPulseLooks[] = {
    {1, 0, {68, 42, 30}, {255, 255, 255}},      {10, 10, {255, 50, 50}, {255, 50, 50}},
    {11, 10, {200, 200, 50}, {200, 200, 50}},   {12, 10, {50, 50, 255}, {50, 50, 255}},
    {13, 10, {255, 255, 255}, {100, 150, 100}}, {20, 0, {40, 40, 255}, {150, 150, 255}},
    {21, 0, {40, 40, 255}, {250, 250, 255}},
};
constexpr PulseLook kOtherPulse{0, 0, {0, 0, 255}, {255, 255, 0}};

} // namespace

void CEffectPrim::RenderPrim129(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const float r = s.distance;
        const Vec3f& outer = s.corners[1];
        const Vec3f& inner = s.corners[3];
        Vec3f lastOuter;
        Vec3f lastInner;
        for (int k = 0; k <= 10; ++k)
        {
            const Vec3f d = Dir(s.angleStep + 36 * k);
            const Vec3f o = outer + d * (4.0f * r);
            const Vec3f i = inner + d * r;
            if (k > 0)
                PlainQuad(*this, &count, s.alpha, lastOuter, o, i, lastInner, view, 0, 0, true, {230, 255, 230});
            lastOuter = o;
            lastInner = i;
        }
    }
}

void CEffectPrim::RenderPrim98(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const float radius = s.scale;
        const Vec3f& c = s.corners[0];
        const float cy = CosDeg(s.param);
        const float sy = SinDeg(s.param);
        const auto at = [&](int phi) {
            return Vec3f{c.x + cy * CosDeg(phi) * radius, c.y + SinDeg(phi) * radius, c.z + sy * CosDeg(phi) * radius};
        };
        PlainQuad(*this, &count, s.alpha, at(90), at(180), at(270), at(0), view, 0, 0, true, {60, 60, 255});
    }
}

void CEffectPrim::RenderPrim48(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const Vec3f a{s.corners[0].x, 0.0f, s.corners[0].z};
        const Vec3f b{s.corners[2].x, 0.0f, s.corners[2].z};
        const Vec3f up{0.0f, s.distance, 0.0f};
        const PanelLook look = WallPanelLook(WholeOf(s.profile[0]));
        PlainQuad(*this, &count, s.alpha, a, b, b - up, a - up, view, look.blend, 0, false, look.colour);
    }
}

void CEffectPrim::RenderPrim55(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const int a = s.param;
        const GroundSides sides = SidesOf(s);
        const Vec3f ahead = Dir(a) * s.scale;
        const Vec3f behind = Dir(a + 180) * s.scale;
        PlainQuad(*this, &count, s.alpha, sides.plus + ahead, sides.plus + behind, sides.minus + behind,
                  sides.minus + ahead, view, 1, 0, false, kWhite);
    }
}

void CEffectPrim::RenderPrim56(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const BandLook* look = nullptr;
        for (const BandLook& l : kGroundBandLooks)
            if (l.mode == s.mode())
                look = &l;
        if (!look)
            continue; // a mode without a look draws nothing
        const GroundSides sides = SidesOf(s);
        const Vec3f along = Dir(s.param);
        const float nearEnd = s.profile[1] - s.scale;
        const float farEnd = s.profile[1] + s.profile[2] - s.scale;
        const Vec3f lift{0.0f, -6.0f, 0.0f};
        PlainQuad(*this, &count, s.alpha, sides.plus + along * farEnd + lift, sides.plus + along * nearEnd + lift,
                  sides.minus + along * nearEnd + lift, sides.minus + along * farEnd + lift, view, look->blend, 0,
                  false, look->colour, look->depthMode);
    }
}

void CEffectPrim::RenderPrim54(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const int a = s.param;
        const struct
        {
            int half;
            int alpha;
            Colour colour;
        } wedges[2] = {{3, WholeOf(static_cast<float>(s.alpha) * 0.5f), kWhite}, {5, s.alpha, {130, 130, 255}}};
        for (const auto& w : wedges)
        {
            Vec3f q[4] = {Vec3f{}, Dir(a - w.half) * s.scale, Dir(a + w.half) * s.scale, Vec3f{}};
            prim_render::TurnToCamera(*this, q);
            PlainQuad(*this, &count, w.alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, w.colour);
        }
    }
}

void CEffectPrim::RenderPrim89(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        const int kind = WholeOf(s.profile[4]);
        const RayKind* ray = &kOtherRay;
        for (const RayKind& k : kRayKinds)
            if (k.kind == kind)
                ray = &k;
        const float r = s.scale;
        const float y0 = s.profile[0];
        const float cb = CosDeg(s.angleStep);
        const float sb = SinDeg(s.angleStep);
        const auto at = [&](int phi) {
            const int p = prim_render::Wrap(phi);
            return Vec3f{cb * CosDeg(p) * r, y0 + sb * CosDeg(p) * r, SinDeg(p) * r};
        };
        const Vec3f centre{0.0f, y0, 0.0f};
        for (const RayLook& look : {ray->first, ray->second})
            PlainQuad(*this, &count, s.alpha, at(s.param - look.delta), at(s.param + look.delta), centre, centre, view,
                      look.blend, 0, false, look.colour, look.depthMode);
    }
}

void CEffectPrim::RenderPrim71(const Matrix& view)
{
    int count = 0;
    uint8_t grey = 10;
    for (SPrimSegment& s : segments)
    {
        if (!IsDrawn(s))
            continue;
        // The pad darkens less from the first segment of mode 1 on.
        if (s.mode() == 1)
            grey = 30;
        const Colour colour{grey, grey, grey};
        const float e = s.scale;
        const float t = e + 100.0f;
        const Vec3f pieces[8][4] = {
            // The four quarters of the inner square.
            {{0, 0, 0}, {0, 0, e}, {e, 0, e}, {e, 0, 0}},
            {{0, 0, 0}, {0, 0, -e}, {e, 0, -e}, {e, 0, 0}},
            {{0, 0, 0}, {0, 0, e}, {-e, 0, e}, {-e, 0, 0}},
            {{0, 0, 0}, {0, 0, -e}, {-e, 0, -e}, {-e, 0, 0}},
            // The border, 100 wide.
            {{e, 0, -e}, {t, 0, -e}, {t, 0, t}, {e, 0, t}},
            {{e, 0, e}, {e, 0, t}, {-t, 0, t}, {-t, 0, e}},
            {{-e, 0, e}, {-t, 0, e}, {-t, 0, -t}, {-e, 0, -t}},
            {{-e, 0, -e}, {-e, 0, -t}, {t, 0, -t}, {t, 0, -e}},
        };
        for (int n = 0; n < 8; ++n)
        {
            Vec3f q[4] = {pieces[n][0], pieces[n][1], pieces[n][2], pieces[n][3]};
            prim_render::TurnToCamera(*this, q);
            PlainQuad(*this, &count, s.alpha, q[0], q[1], q[2], q[3], view, 1, n < 4 ? 0 : 1, false, colour);
        }
    }
}

void CEffectPrim::RenderPrim78(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        // Drawn whatever its alpha; an alpha outside 0..255 is held within it.
        if (s.state != 1)
            continue;
        const int a = s.angleStep >= 360 ? s.angleStep - 360 : s.angleStep;
        const Vec3f& c = s.corners[0];
        const float r = s.distance;
        const float ct = CosDeg(s.param);
        const float st = SinDeg(s.param);
        const auto at = [&](int theta) {
            const int q = prim_render::Wrap(theta);
            return Vec3f{c.x + r * CosDeg(q), c.y + r * SinDeg(q) * ct, c.z + r * SinDeg(q) * st};
        };
        const Colour colour{prim_render::LowByte(s.profile[0]), prim_render::LowByte(s.profile[1]),
                            prim_render::LowByte(s.profile[2])};
        PlainQuad(*this, &count, prim_render::QuadAlpha(s.alpha), at(a), at(a + 90), at(a + 180), at(a + 270), view,
                  0, 0, false, colour);
    }
}

void CEffectPrim::RenderPrim132(const Matrix& view)
{
    static constexpr uint8_t kShades[4] = {105, 5, 55, 155};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        const float h = s.profile[2];
        if (!IsDrawn(s) || s.frameCounter <= 0 || !(h > 0.0f))
            continue;
        const int a = s.angleStep;
        const float lift = s.profile[4];
        const int kind = WholeOf(s.profile[5]);
        const int shadeIndex = WholeOf(s.profile[3]);
        // A shade index outside the four shades draws with the first.
        const uint8_t v = shadeIndex >= 0 && shadeIndex < 4 ? kShades[shadeIndex] : kShades[0];
        const float half = h / 2.0f;
        s.corners[2] = Vec3f{half * CosDeg(prim_render::Wrap(a)), half - lift, half * SinDeg(prim_render::Wrap(a))};
        s.corners[0] =
            Vec3f{half * CosDeg(prim_render::Wrap(a + 180)), half - lift, half * SinDeg(prim_render::Wrap(a + 180))};
        const Vec3f up{0.0f, h, 0.0f};
        PlainQuad(*this, &count, s.alpha, s.corners[2], s.corners[0], s.corners[0] - up, s.corners[2] - up, view, 0,
                  0, false, RisingSquareColour(kind, shadeIndex, v), kind >= 2 && kind <= 8 ? 1 : 0);
    }
}

void CEffectPrim::RenderPrim32(const Matrix& view)
{
    SPrimSegment& s = segments[0];
    if (s.state != 1 || s.alpha < 1)
        return;
    const int mode = s.mode();
    const float base = s.scale;
    const float pulse = SinDeg(WholeOf(s.size())) * base * 0.05f;
    const Vec3f& centre = s.corners[0];
    int count = 0;
    const auto square = [&](float factor, int alphaValue, int16_t blend, Colour colour) {
        const float r = pulse + base * factor;
        Vec3f q[4] = {{r, 0.0f, 0.0f}, {0.0f, 0.0f, r}, {-r, 0.0f, 0.0f}, {0.0f, 0.0f, -r}};
        prim_render::TurnToCamera(*this, q);
        PlainQuad(*this, &count, alphaValue, q[0] + centre, q[1] + centre, q[2] + centre, q[3] + centre, view, blend,
                  0, false, colour);
    };
    constexpr Colour kDeepBlue{0, 0, 255};
    if (mode == 21)
    {
        square(3.0f, s.alpha / 2, 0, kDeepBlue);
        square(1.7f, s.alpha, 0, kDeepBlue);
    }
    else if (mode == 20)
        square(1.3f, s.alpha, 0, kDeepBlue);
    const PulseLook* look = &kOtherPulse;
    for (const PulseLook& l : kPulseLooks)
        if (l.mode == mode)
            look = &l;
    const int16_t fullBlend = look->blend == 10 && variant == 1 ? int16_t{0} : look->blend;
    square(1.0f, s.alpha, fullBlend, look->full);
    square(0.5f, s.alpha, 0, look->half);
}
