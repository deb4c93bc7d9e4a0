// Segment quads: one level square per segment coloured by the primitive's colour mode
// (RenderPrim26), and up to four camera-facing squares per segment, one at each of its
// corners, whose colour and opacity follow their kind and height (RenderPrim29).

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

struct LevelSquareLook
{
    float mode;
    uint8_t red, green, blue;
    int16_t blendKind;
    uint8_t depthMode;
    int quads;
};

// Colour modes of the level squares; every other mode draws one white additive quad.
constexpr LevelSquareLook kLevelSquareLooks[] = {
    {0.0f, 255, 255, 255, 1, 0, 1},     {15.0f, 35, 255, 35, 0, 0, 1},    {17.0f, 105, 105, 255, 0, 0, 1},
    {18.0f, 35, 35, 255, 0, 0, 1},      {100.0f, 255, 255, 255, 0, 0, 2}, {101.0f, 255, 0, 0, 0, 0, 2},
    {102.0f, 255, 255, 0, 0, 0, 1},     {110.0f, 255, 255, 255, 1, 0, 1}, {111.0f, 55, 55, 255, 0, 0, 1},
    {112.0f, 105, 225, 105, 0, 0, 1},   {113.0f, 5, 5, 255, 0, 1, 1},     {114.0f, 155, 5, 5, 0, 1, 1},
};

int Wrap360(int a)
{
    return a >= 360 ? a - 360 : a;
}

// The opacity of a camera-facing square at height y by its kind; b is the point's own
// byte (kind 15). Kind 15 with a negative byte would pass 255; it is held there.
int FacingAlpha(int8_t kind, int point, float y, int8_t b)
{
    float a = 0.0f;
    if (kind == 15)
        a = std::min(255.0f, 255.0f - 2.0f * static_cast<float>(b));
    else if (kind == 11 && point == 1)
        a = y < -40.0f ? 250.0f + 25.0f * (y + 40.0f) : 250.0f;
    else if (kind <= 1 || kind == 11)
        a = y < -20.0f ? 250.0f + 25.0f * (y + 20.0f) : 250.0f;
    else if (kind == 14 || kind == 16)
    {
        if (y > -10.0f)
            a = 150.0f - 15.0f * (y + 10.0f);
        else
            a = y < -40.0f ? 0.0f : 100.0f;
    }
    else if (y < -4.0f)
        a = 50.0f + 15.0f * (y + 4.0f);
    else if (y > -0.5f)
        a = -100.0f * y;
    else
        a = 50.0f;
    return std::max(static_cast<int>(a), 0);
}

} // namespace

void CEffectPrim::RenderPrim26(const Matrix& view)
{
    const float mode = height;
    LevelSquareLook look{mode, 255, 255, 255, 0, 0, 1};
    for (const LevelSquareLook& l : kLevelSquareLooks)
        if (l.mode == mode)
            look = l;
    const bool ownTurn = mode == 0.0f || mode == 10.0f || mode == 100.0f || mode >= 110.0f;
    int count = 0;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int a = ownTurn || (mode == 4.0f && s.value(4) == 4.0f) ? s.angleStep : 23 * k;
        const float size = (SinDeg(s.param) + 1.0f) * s.scale * 0.1f + s.scale * 0.8f;
        const float y = s.value(0);
        const auto at = [&](int degrees) {
            const int d = Wrap360(degrees);
            return Vec3f{size * CosDeg(d), y, size * SinDeg(d)};
        };
        s.corners[2] = at(a);
        s.corners[0] = at(a + 90);
        s.corners[1] = at(a + 180);
        s.corners[3] = at(a + 270);
        for (int q = 0; q < look.quads; ++q)
            AddQuad(&count, s.alpha, s.corners[2], s.corners[0], s.corners[1], s.corners[3], view, look.blendKind, 0,
                    false, look.red, look.green, look.blue, 0.0f, 1.0f, 0.0f, 1.0f, look.depthMode);
    }
}

void CEffectPrim::RenderPrim29(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const float size = s.scale;
        Vec3f c[4];
        const int turns[4] = {45, 135, 225, 315};
        for (int i = 0; i < 4; ++i)
            c[i] = {size * CosDeg(turns[i]), 0.0f, size * SinDeg(turns[i])};
        RotateQuadPoints(&c[0], &c[1], &c[2], &c[3], segments[0].angle, segments[1].angle);
        const int8_t kind = s.mode(1);
        const Vec3f* points[4] = {&s.corners[2], &s.corners[0], &s.corners[3], &s.corners[1]};
        for (int n = 1; n <= 4; ++n)
        {
            const Vec3f& p = *points[n - 1];
            const float y = p.y + c[0].y;
            const int alphaValue = FacingAlpha(kind, n, y, s.mode(n + 1));
            uint8_t r = 70, g = 120, b = 100;
            int quads = 1;
            if (kind == 15)
            {
                const int8_t tint = s.mode(6);
                if (tint == 7)
                {
                    r = 250;
                    g = 70;
                    b = 100;
                }
                else if (tint == 8)
                {
                    r = 250;
                    g = 250;
                    b = 10;
                }
            }
            else
            {
                if (y > 0.0f)
                    continue; // below the primitive: not drawn
                if (kind == 11 && n > 1)
                    continue;
                if (kind == 0 || kind == 1)
                {
                    quads = 2;
                    r = kind == 0 ? 255 : 80;
                    g = kind == 0 ? 255 : 80;
                    b = 255;
                }
                else if (kind == 3)
                {
                    r = 255;
                    g = 255;
                    b = 55;
                }
                else if (kind == 10 || kind == 14)
                    r = g = b = 255;
                else if (kind == 11)
                    r = g = b = 155;
            }
            const auto alpha16 = static_cast<int16_t>(alphaValue);
            for (int q = 0; q < quads; ++q)
                AddQuad(&count, alpha16, p + c[0], p + c[1], p + c[2], p + c[3], view, 0, 0, false, r, g, b, 0.0f,
                        1.0f, 0.0f, 1.0f, 0);
        }
    }
}
