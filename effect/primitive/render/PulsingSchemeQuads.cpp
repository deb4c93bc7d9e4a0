// Pulsing scheme quads: for each of the four segments a quad that breathes (its radius
// swings by 5 % with the phase the per-frame routine advances) and takes its colour and
// blending from a small scheme number: flat glyph quads under a point (RenderPrim33),
// stacked colour layers (RenderPrim82), a quad sliding along a direction with four fading
// followers (RenderPrim134), four orbiting quads in three sizes (RenderPrim99) and ten
// growing squares with outlines (RenderPrim68).

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <string>

using prim_render::Colour;
using prim_render::kWhite;
using prim_render::OnCircle;
using prim_render::PlainQuad;
using prim_render::WholeOf;

namespace
{

// The map on which the glyph quads are kept dim.
constexpr const char* kDimGlyphMap = "ecl_fild01.rsw";
constexpr int kDimGlyphAlpha = 100;

// The breathing radius: 5 % of the base radius swung by the phase kept in `size`.
float PulseRadius(SPrimSegment& s)
{
    return SinDeg(WholeOf(s.size())) * s.scale * 0.05f + s.scale;
}

// The four points of the shape named by value10 at radius r around the heading.
void ShapePoints(const SPrimSegment& s, float r, Vec3f (&q)[4])
{
    const int a = s.angle2;
    int offsets[4] = {0, 0, 0, 0}; // any other shape: one point, nothing to see
    switch (WholeOf(s.profile[10]))
    {
    case 0: offsets[1] = 90, offsets[2] = 180, offsets[3] = 270; break;
    case 1: offsets[1] = 60, offsets[2] = 180, offsets[3] = 240; break;
    case 2: offsets[1] = 130, offsets[2] = 180, offsets[3] = 310; break;
    default: break;
    }
    for (int i = 0; i < 4; ++i)
        q[i] = OnCircle(r, prim_render::Wrap(a - offsets[i]));
}

struct SchemeLook
{
    bool drawn;
    int16_t blend;
    Colour colour;
};

// The glyph quads' look by the first segment's scheme (and sub-scheme for scheme 9).
SchemeLook GlyphLook(int scheme, int subScheme)
{
    switch (scheme)
    {
    case 0: case 4: return {true, 1, kWhite};
    case 1: return {true, 0, {150, 150, 250}};
    case 2: return {true, 0, {130, 130, 250}};
    case 3: return {true, 0, {200, 200, 100}};
    case 7: case 23: case 18: case 25: return {true, 0, kWhite};
    case 8: return {true, 1, {135, 255, 135}};
    case 9:
        switch (subScheme)
        {
        case 1: return {true, 1, {255, 135, 135}};
        case 2: return {true, 1, {255, 205, 135}};
        case 3: return {true, 1, {255, 255, 135}};
        case 4: return {true, 1, kWhite};
        case 5: return {true, 1, {135, 135, 255}};
        case 6: return {true, 0, kWhite};
        default: return {false, 0, kWhite};
        }
    case 10: return {true, 0, {250, 250, 150}};
    case 11: return {true, 0, {220, 250, 220}};
    case 12: return {true, 1, {252, 171, 143}};
    case 13: return {true, 0, {250, 100, 100}};
    case 14: return {true, 1, {94, 0, 0}};
    case 15: return {true, 1, {255, 200, 255}};
    case 16: return {true, 1, {0, 0, 0}};
    case 17: return {true, 1, {255, 180, 180}};
    case 24: return {true, 0, {63, 72, 204}};
    default: return {false, 0, kWhite}; // 5, 6, 19 to 22, above 25 and below 0
    }
}

struct SchemeLayer
{
    int16_t blend;
    Colour colour;
};

// Scheme 2's six layers; schemes 4, 5, 10 and 12 draw its tail from the second, third,
// fourth and fifth on.
constexpr SchemeLayer kLayerStack[6] = {
    {0, {130, 130, 250}}, {0, {255, 255, 255}}, {0, {125, 255, 125}},
    {0, {150, 150, 150}}, {0, {50, 50, 50}},    {0, {51, 153, 153}},
};

struct SchemeLayerList
{
    const SchemeLayer* quads;
    int count;
    uint8_t depthMode;
};

SchemeLayerList ColourLayers(int scheme)
{
    static constexpr SchemeLayer kWhiteAlpha[1] = {{1, kWhite}};
    static constexpr SchemeLayer kWhiteAdd[1] = {{0, kWhite}};
    static constexpr SchemeLayer kBlues[2] = {{0, {5, 5, 255}}, {0, {155, 155, 255}}};
    static constexpr SchemeLayer kGreens[2] = {{0, {5, 255, 5}}, {0, {155, 255, 155}}};
    static constexpr SchemeLayer kReds[2] = {{0, {255, 5, 5}}, {0, {255, 155, 155}}};
    switch (scheme)
    {
    case 0: case 3: return {kWhiteAlpha, 1, 0};
    case 2: return {kLayerStack, 6, 0};
    case 4: return {kLayerStack + 1, 5, 0};
    case 5: return {kLayerStack + 2, 4, 0};
    case 10: return {kLayerStack + 3, 3, 0};
    case 12: return {kLayerStack + 4, 2, 0};
    case 15: return {kLayerStack + 5, 1, 0};
    case 16: return {kWhiteAlpha, 1, 3};
    case 17: return {kWhiteAdd, 1, 0};
    case 18: return {kBlues, 2, 0};
    case 19: return {kGreens, 2, 0};
    case 20: return {kReds, 2, 0};
    case 32: return {kReds, 1, 0};
    default: return {nullptr, 0, 0};
    }
}

} // namespace

void CEffectPrim::RenderPrim33(const Matrix& view)
{
    const bool dimMap = CEffectEnvironment::Current().GetWorldName() == kDimGlyphMap;
    const int scheme = segments[0].mode(3);
    const SchemeLook look = GlyphLook(scheme, segments[0].mode(4));
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha < 1)
            continue;
        if (dimMap && s.alpha > kDimGlyphAlpha)
            s.alpha = kDimGlyphAlpha;
        if (s.size() >= 360.0f || s.size() < 0.0f)
            s.size() = 0.0f;
        const float r = PulseRadius(s);
        const int a = s.angle2;
        Vec3f q[4];
        for (int i = 0; i < 4; ++i)
        {
            q[i] = OnCircle(r, prim_render::Wrap(a + 90 * i));
            if (s.profile[9] == 10.0f)
                q[i].x += 4.0f;
        }
        prim_render::TurnToCamera(*this, q);
        for (Vec3f& p : q)
        {
            p += s.corners[0];
            if (scheme == 25)
                p.y -= 110.0f;
        }
        const int texture = s.mode();
        if (!look.drawn || !prim_render::HasSlot(*this, texture))
            continue;
        const int alphaValue = scheme == 18 ? s.alpha / 2 : s.alpha;
        // Schemes other than 0, 1 and 15 mirror the texture.
        if (scheme == 0 || scheme == 1 || scheme == 15)
            PlainQuad(*this, &count, alphaValue, q[0], q[1], q[2], q[3], view, look.blend, texture, true, look.colour);
        else
            PlainQuad(*this, &count, alphaValue, q[1], q[0], q[3], q[2], view, look.blend, texture, true, look.colour);
    }
}

void CEffectPrim::RenderPrim82(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha < 1)
            continue;
        const int scheme = s.mode(3);
        const SchemeLayerList layers = ColourLayers(scheme);
        const int texture = s.mode();
        if (layers.count == 0 || !prim_render::HasSlot(*this, texture))
            continue;
        Vec3f q[4];
        ShapePoints(s, PulseRadius(s), q);
        for (Vec3f& p : q)
        {
            if (scheme == 3)
            {
                p.x += 3.1f;
                p.z += 6.0f;
            }
            else if (scheme >= 17 && scheme <= 31)
                p.z += 6.0f;
        }
        prim_render::TurnToCamera(*this, q);
        for (Vec3f& p : q)
            p += s.corners[0];
        const bool straight = scheme == 0 || scheme == 3;
        for (int n = 0; n < layers.count; ++n)
        {
            const SchemeLayer& l = layers.quads[n];
            if (straight)
                PlainQuad(*this, &count, s.alpha, q[0], q[1], q[2], q[3], view, l.blend, texture, true, l.colour,
                          layers.depthMode);
            else
                PlainQuad(*this, &count, s.alpha, q[1], q[0], q[3], q[2], view, l.blend, texture, true, l.colour,
                          layers.depthMode);
        }
    }
}

void CEffectPrim::RenderPrim134(const Matrix& view)
{
    static constexpr Colour kFollowerColours[4] = {{55, 55, 255}, {105, 105, 255}, {75, 75, 255}, {85, 85, 255}};
    const int colourScheme = segments[0].mode(3);
    const int divisor = segments[0].mode(6);
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const int texture = s.mode();
        if (colourScheme < 0 || colourScheme > 3 || !prim_render::HasSlot(*this, texture))
            continue;
        Vec3f q[4];
        ShapePoints(s, PulseRadius(s), q);
        prim_render::TurnToCamera(*this, q);
        const float dx = s.corners[0].x - position.x;
        const float dz = s.corners[0].z - position.z;
        const float reach = SqrtF(dx * dx + dz * dz);
        // Without a frame count the copies do not slide: they stay on the position.
        const float perFrame = divisor != 0 ? reach / static_cast<float>(divisor) : 0.0f;
        const Vec3f along = prim_render::Dir(s.param);
        for (int i = 0; i < 5; ++i)
        {
            const float step =
                std::max(perFrame * static_cast<float>(s.frameCounter) - 2.0f * static_cast<float>(i), 0.0f);
            const Vec3f centre = position + along * step + Vec3f{0.0f, -12.0f, 0.0f};
            const int alphaValue = i == 0 ? s.alpha : std::max(s.alpha - 100 - 20 * i, 0);
            PlainQuad(*this, &count, alphaValue, centre + q[1], centre + q[0], centre + q[3], centre + q[2], view, 0,
                      texture, true, kFollowerColours[colourScheme]);
        }
    }
}

void CEffectPrim::RenderPrim99(const Matrix& view)
{
    static constexpr float kFactors[3] = {1.0f, 1.2f, 2.0f};
    static constexpr int kOrbitCorner[4] = {2, 0, 3, 1};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int kind = s.mode(5);
        const Colour passColours[3][3] = {
            {{100, 100, 255}, {0, 0, 120}, {0, 0, 120}},
            {{90, 90, 80}, {60, 60, 50}, {30, 30, 20}},
            {{255, 100, 100}, {120, 0, 0}, {120, 0, 0}},
        };
        const Colour* colours = passColours[kind == 0 ? 0 : kind == 1 ? 1 : 2];
        for (int pass = 0; pass < 3; ++pass)
        {
            const float size = s.scale * kFactors[pass];
            Vec3f q[4] = {OnCircle(size, 45), OnCircle(size, 135), OnCircle(size, 225), OnCircle(size, 315)};
            prim_render::TurnToCamera(*this, q);
            for (int k = 0; k < 4; ++k)
            {
                const float orbitAlpha = s.profile[4 * k + 1];
                const int texture = WholeOf(s.profile[4 * k + 2]);
                const int orbit = WholeOf(s.profile[4 * k + 3]);
                Vec3f& corner = s.corners[kOrbitCorner[k]];
                corner.x = 4.0f * CosDeg(orbit);
                corner.z = 4.0f * SinDeg(orbit);
                // The orbiter seen from its far side shows the texture turned over.
                const int d = WholeOf(s.profile[4 * k + 3] - static_cast<float>(segments[0].angle));
                const bool facing = (d > 69 || d < -79) && d >= -270 && d <= 270;
                const bool turned = (texture == 0 || texture == 2) == facing;
                const Vec3f lower{0.0f, s.profile[20], 0.0f};
                const Vec3f o = corner - lower;
                const Vec3f* order[4] = {&q[0], &q[1], &q[2], &q[3]};
                if (turned)
                {
                    std::swap(order[0], order[1]);
                    std::swap(order[2], order[3]);
                }
                if (!prim_render::HasSlot(*this, texture))
                    continue;
                const int alphaValue = prim_render::QuadAlpha(std::min(WholeOf(orbitAlpha), s.frameCounter));
                PlainQuad(*this, &count, alphaValue, *order[0] + o, *order[1] + o, *order[2] + o, *order[3] + o, view,
                          0, texture, false, colours[pass], 2);
            }
        }
    }
}

void CEffectPrim::RenderPrim68(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int kind = s.mode(5);
        const int texture = s.mode();
        const bool narrowSteps = kind == 2 || kind == 4 || kind == 5;
        const bool slanted = kind == 6 || kind == 7;
        const float drop = kind == 2 || kind == 4 || slanted ? 40.0f : 30.0f;
        const int angles[4] = {slanted ? 35 : 45, slanted ? 145 : 135, slanted ? 215 : 225, slanted ? 325 : 315};
        static constexpr int kStoredCorner[4] = {2, 0, 1, 3};
        // The stored corners moved by value1 in x, turned and lowered: in the order
        // (corner 0, corner 2, corner 3, corner 1).
        const auto build = [&](float lowered, Vec3f (&q)[4]) {
            const Vec3f shift{s.profile[0], 0.0f, 0.0f};
            q[0] = s.corners[0] + shift;
            q[1] = s.corners[2] + shift;
            q[2] = s.corners[3] + shift;
            q[3] = s.corners[1] + shift;
            prim_render::TurnToCamera(*this, q);
            for (Vec3f& p : q)
                p.y -= lowered;
        };
        for (int v = 10; v >= 1; --v)
        {
            const int i = 10 - v;
            const float rho = s.scale + static_cast<float>(narrowSteps ? i : 3 * i);
            for (int n = 0; n < 4; ++n)
                s.corners[kStoredCorner[n]] = OnCircle(rho, angles[n]);
            Vec3f q[4];
            build(drop, q);
            const int alphaValue = prim_render::QuadAlpha(WholeOf(s.profile[v]));
            const bool hasSlot = prim_render::HasSlot(*this, texture);
            if (alphaValue >= 1 && hasSlot)
            {
                const auto add = [&](int a, int16_t blend, Colour colour) {
                    PlainQuad(*this, &count, a, q[0], q[1], q[2], q[3], view, blend, texture, false, colour);
                };
                if (kind == 0)
                    add(alphaValue, 1, {0, 0, 0});
                else if (kind == 3)
                {
                    if (v == 10)
                        add(alphaValue / 2, 1, {10, 10, 10});
                    add(alphaValue, 1, {10, 10, 10});
                }
                else if (slanted)
                    add(alphaValue, 0, kWhite);
                else
                    add(alphaValue, 1, kWhite);
            }
            if (kind == 5 || slanted)
            {
                for (Vec3f& c : s.corners)
                    c *= 1.1f;
                build(kind == 5 ? 30.0f : 40.0f, q);
                if (alphaValue > 0 && hasSlot)
                    PlainQuad(*this, &count, alphaValue, q[0], q[1], q[2], q[3], view, 0, texture, false,
                              kind == 7 ? Colour{255, 5, 5} : Colour{5, 5, 255});
            }
        }
    }
}
