// Camera-facing flashes: shapes of four points on a circle, turned to the camera and set
// on their base point.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

void CircleCorners(Vec3f (&out)[4], const int (&angles)[4], float r)
{
    for (int i = 0; i < 4; ++i)
        out[i] = {r * CosDeg(angles[i]), 0.0f, r * SinDeg(angles[i])};
}

struct FlashRgb
{
    uint8_t r, g, b;
};

constexpr FlashRgb kFlashWhite{255, 255, 255};

} // namespace

void CEffectPrim::RenderPrim156(const Matrix& view)
{
    int count = 0;
    const uint8_t style = segments[0].pointDone[1];
    const int16_t mainBlend = style == 2 ? 0 : 1;
    const FlashRgb copyColour = style == 1 ? FlashRgb{5, 5, 255} : kFlashWhite;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        if (s.profile[8] < 0.0f || s.profile[8] >= 360.0f)
            s.profile[8] = 0.0f;
        const float r = s.scale + s.scale * 0.05f * SinDeg(Whole(s.profile[8]));
        // The outline flickers: the corners are drawn anew every frame.
        int angles[4] = {s.angle2, 0, 0, 0};
        for (int i = 1; i < 4; ++i)
            angles[i] = (angles[i - 1] + 85 + platform::Random::Next() % 16) % 360;
        Vec3f c[4];
        CircleCorners(c, angles, r);
        RotateCorners(&c[0], &c[1], &c[2], &c[3], segments[0].angle, segments[1].angle);
        for (Vec3f& p : c)
            p += s.corners[0];
        const Vec3f quad[4] = {c[1], c[0], c[3], c[2]};
        PushWholeQuad(&count, s.alpha, quad, view, mainBlend, s.pointDone[0], true, 255, 255, 255);
        const Vec3f shifts[4] = {
            {0.2f, 0.0f, 0.0f}, {-0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.2f}, {0.0f, 0.0f, -0.2f}};
        for (const Vec3f& shift : shifts)
        {
            const Vec3f copy[4] = {quad[0] + shift, quad[1] + shift, quad[2] + shift, quad[3] + shift};
            PushWholeQuad(&count, s.alpha / 2, copy, view, 0, s.pointDone[0], true, copyColour.r,
                          copyColour.g, copyColour.b);
        }
    }
}

void CEffectPrim::RenderPrim157(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        Vec3f c[4];
        FacingSquare(c, s.scale);
        const int alpha = std::max<int>(s.alpha, 0);
        const uint8_t code = s.pointDone[0];
        if (code <= 2)
        {
            static const FlashRgb kMain[3] = {kFlashWhite, {255, 160, 160}, {255, 90, 90}};
            const Vec3f quad[4] = {c[0] + s.corners[0], c[1] + s.corners[0], c[2] + s.corners[0],
                                   c[3] + s.corners[0]};
            PushWholeQuad(&count, alpha, quad, view, 0, 0, false, kMain[code].r, kMain[code].g, kMain[code].b,
                          1);
        }
        const Vec3f halo[4] = {c[0] * 1.1f + s.corners[0], c[1] * 1.1f + s.corners[0],
                               c[2] * 1.1f + s.corners[0], c[3] * 1.1f + s.corners[0]};
        PushWholeQuad(&count, alpha, halo, view, 0, 0, false, 255, 1, 1, 1);
    }
}

void CEffectPrim::RenderPrim160(const Matrix& view)
{
    struct Look
    {
        int layers;   // layer 2 only when 2
        bool swapped; // corners 2, 1, 4, 3
        int16_t blend;
        FlashRgb first[2];  // colours of the quads of layer 1
        FlashRgb second[2]; // colours of the quads of layer 2
        int pushes;         // quads per layer
    };
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const uint8_t code = s.pointDone[2];
        Look look{};
        switch (code)
        {
        case 0:
        case 3:
            look = {2, false, 1, {kFlashWhite, kFlashWhite}, {kFlashWhite, kFlashWhite}, 1};
            break;
        case 19:
            look = {2, true, 0, {{205, 255, 205}, {}}, {{105, 255, 105}, {}}, 1};
            break;
        case 20:
            look = {2, true, 0, {{255, 5, 5}, {255, 155, 155}}, {{255, 5, 5}, {255, 155, 155}}, 2};
            break;
        case 21:
            look = {1, true, 1, {{225, 255, 225}, {}}, {}, 1};
            break;
        default:
            continue;
        }
        int offsets[4] = {0, 0, 0, 0};
        const float shape = s.profile[10];
        if (shape == 0.0f)
            offsets[1] = -90, offsets[2] = -180, offsets[3] = -270;
        else if (shape == 1.0f)
            offsets[1] = -60, offsets[2] = -180, offsets[3] = -240;
        else if (shape == 2.0f)
            offsets[1] = -130, offsets[2] = -180, offsets[3] = -310;
        int angles[4];
        for (int i = 0; i < 4; ++i)
            angles[i] = s.angle2 + offsets[i];
        for (int layer = 0; layer < look.layers; ++layer)
        {
            const float r = layer == 0 ? s.scale : s.scale + s.scale * 0.05f * SinDeg(Whole(s.profile[8]));
            Vec3f c[4];
            CircleCorners(c, angles, r);
            // The shape's far edge sits on the base point.
            const float farZ = std::max({c[0].z, c[1].z, c[2].z, c[3].z});
            for (Vec3f& p : c)
                p.z -= farZ;
            RotateCorners(&c[0], &c[1], &c[2], &c[3], segments[0].angle, segments[1].angle);
            for (Vec3f& p : c)
                p += s.corners[0];
            const Vec3f quad[4] = {look.swapped ? c[1] : c[0], look.swapped ? c[0] : c[1],
                                   look.swapped ? c[3] : c[2], look.swapped ? c[2] : c[3]};
            const FlashRgb* colours = layer == 0 ? look.first : look.second;
            for (int q = 0; q < look.pushes; ++q)
                PushWholeQuad(&count, s.alpha, quad, view, look.blend, s.pointDone[0], true, colours[q].r,
                              colours[q].g, colours[q].b);
        }
    }
}
