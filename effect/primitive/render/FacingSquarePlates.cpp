// Camera-facing square plates: squares on a circle turned to face the camera (the first
// two elements' angles hold the camera's yaw and pitch), anchored at an element's corner.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

struct PlateRgb
{
    uint8_t r, g, b;
};

constexpr PlateRgb kPlateWhite{255, 255, 255};

void Shift(Vec3f (&quad)[4], const Vec3f& by)
{
    for (Vec3f& p : quad)
        p += by;
}

} // namespace

void CEffectPrim::FacingSquare(Vec3f (&out)[4], float r, int start) const
{
    for (int i = 0; i < 4; ++i)
    {
        const int a = (start + 90 * i) % 360;
        out[i] = {r * CosDeg(a), 0.0f, r * SinDeg(a)};
    }
    RotateCorners(&out[0], &out[1], &out[2], &out[3], segments[0].angle, segments[1].angle);
}

void CEffectPrim::RenderPrim94(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        Vec3f quad[4];
        FacingSquare(quad, s.scale);
        Shift(quad, s.corners[2]);
        PushWholeQuad(&count, s.alpha, quad, view, 1, 0, false, 255, 255, 255);
    }
}

void CEffectPrim::RenderPrim96(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        Vec3f quad[4];
        FacingSquare(quad, s.scale);
        Shift(quad, s.corners[2]);
        // Nothing below the ground shows.
        if (quad[0].y > 0.0f)
            continue;
        PlateRgb c = kPlateWhite;
        if (s.pointDone[0] == 2)
            c = {105, 105, 225};
        else if (s.pointDone[0] == 3)
            c = {55, 55, 55};
        PushWholeQuad(&count, s.alpha, quad, view, 0, 0, false, c.r, c.g, c.b);
    }
}

void CEffectPrim::RenderPrim27(const Matrix& view)
{
    static const int kAnchors[4] = {2, 0, 3, 1};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const bool green = s.pointDone[1] == 2;
        Vec3f square[4];
        FacingSquare(square, s.scale);
        for (int anchor : kAnchors)
        {
            Vec3f quad[4] = {square[0], square[1], square[2], square[3]};
            Shift(quad, s.corners[anchor]);
            const float y = quad[0].y;
            if (y > 0.0f)
                continue;
            // Plates high above the ground fade out.
            int alpha = green ? 150 : 130;
            if (y < -1.0f)
                alpha = static_cast<int>((y + 1.0f) * 4.0f + 130.0f);
            const PlateRgb c = green ? PlateRgb{155, 255, 155} : kPlateWhite;
            PushWholeQuad(&count, std::max(alpha, 0), quad, view, 0, 0, false, c.r, c.g, c.b);
        }
    }
}

void CEffectPrim::RenderPrim171(const Matrix& view)
{
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return;
    int count = 0;
    const float pulse = SinDeg(Whole(s.profile[8]));
    // A grey under-layer a little larger with more alpha, drawn a hair further away.
    const float under =
        (static_cast<float>(s.alpha) / 255.0f * 0.2f + 1.0f) * s.scale + pulse * s.scale * 0.05f;
    Vec3f quad[4];
    FacingSquare(quad, under);
    Shift(quad, s.corners[0]);
    renderFlags = 5;
    Matrix behind = view;
    behind.AppendTranslate({0.0f, 0.0f, 0.01f});
    PushWholeQuad(&count, s.alpha, quad, behind, 0, 0, false, 180, 180, 180);
    FacingSquare(quad, s.scale + pulse * s.scale * 0.05f);
    Shift(quad, s.corners[0]);
    renderFlags = 257;
    PushWholeQuad(&count, 255, quad, view, 0, 0, false, 255, 255, 255);
}

void CEffectPrim::RenderPrim52(const Matrix& view)
{
    static const PlateRgb kByPicture[4] = {{70, 70, 255}, {255, 70, 70}, {70, 255, 70}, {255, 255, 90}};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        for (int i = 0; i < 2; ++i)
        {
            Vec3f quad[4];
            FacingSquare(quad, s.distance - 0.5f * static_cast<float>(i), s.angleStep);
            Shift(quad, s.corners[i == 0 ? 0 : 2]);
            int alpha = s.alpha / (i + 1);
            const uint8_t slot = s.pointDone[3];
            if (slot != 0)
            {
                PushWholeQuad(&count, alpha / 4, quad, view, 0, slot, true, 255, 255, 255);
                continue;
            }
            const PlateRgb c = s.pointDone[0] < 4 ? kByPicture[s.pointDone[0]] : PlateRgb{255, 70, 255};
            PushWholeQuad(&count, alpha, quad, view, 0, 0, true, c.r, c.g, c.b);
        }
    }
}

void CEffectPrim::RenderPrim131(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const bool wide = s.pointDone[4] == 2;
        for (int n = 10; n >= 1; --n)
        {
            const int step = wide ? 10 - n : (10 - n) * 3;
            const float r = static_cast<float>(step) + s.scale;
            Vec3f c45{r * CosDeg(45), 0.0f, r * SinDeg(45)};
            Vec3f c135{r * CosDeg(135), 0.0f, r * SinDeg(135)};
            Vec3f c225{r * CosDeg(225), 0.0f, r * SinDeg(225)};
            Vec3f c315{r * CosDeg(315), 0.0f, r * SinDeg(315)};
            s.corners[0] = c135;
            s.corners[1] = c225;
            s.corners[2] = c45;
            s.corners[3] = c315;
            Vec3f quad[4] = {c135, c45, c315, c225};
            for (Vec3f& p : quad)
                p.x += s.profile[0];
            RotateCorners(&quad[0], &quad[1], &quad[2], &quad[3], segments[0].angle, segments[1].angle);
            const float lift = wide ? 40.0f : 30.0f;
            for (Vec3f& p : quad)
                p.y -= lift;
            const auto alpha = static_cast<int>(s.profile[n]);
            if (alpha <= 0)
                continue;
            const uint8_t red = n == 10 ? 55 : 5;
            PushWholeQuad(&count, alpha, quad, view, 0, s.pointDone[0], false, red, red, 255);
        }
    }
}

void CEffectPrim::RenderPrim72(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const uint8_t tint = s.pointDone[10];
        PlateRgb c{0, 0, 255};
        if (tint == 0 || tint == 3)
            c = kPlateWhite;
        else if (tint == 1)
            c = {255, 0, 0};
        const float o = s.distance;
        const float side = s.scale;
        // Ten columns by six rows, the whole grid turned about the primitive's origin.
        for (int gx = -150; gx <= 120; gx += 30)
            for (int gz = -90; gz <= 60; gz += 30)
            {
                const float x = o + static_cast<float>(gx);
                const float z = o + static_cast<float>(gz);
                Vec3f quad[4] = {{x, -10.0f, z},
                                 {x + side, -10.0f, z},
                                 {x + side, -10.0f, z + side},
                                 {x, -10.0f, z + side}};
                RotateCorners(&quad[0], &quad[1], &quad[2], &quad[3], segments[0].angle, segments[1].angle);
                PushWholeQuad(&count, s.alpha, quad, view, 1, 0, false, c.r, c.g, c.b);
            }
    }
}
