// Sparks: each spark of a pair is a camera-facing square drawn over the scene, a white
// core under a coloured glow by the colour code; needles are two crossed quads along the
// flight, a thin and a wide one.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

void CEffectPrim::RenderPrim155(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const uint8_t code = s.pointDone[0];
        Vec3f c[4];
        FacingSquare(c, s.scale);
        // Spark A sits at corners[2], spark B at corners[0]; code 3 has only spark A.
        const int sparks = code == 3 ? 1 : 2;
        for (int k = 0; k < sparks; ++k)
        {
            const Vec3f& at = k == 0 ? s.corners[2] : s.corners[0];
            const int alpha = std::max(static_cast<int>(s.profile[k == 0 ? 12 : 13]), 0);
            if (code == 2 || code == 3)
            {
                const Vec3f quad[4] = {c[1] + at, c[0] + at, c[3] + at, c[2] + at};
                PushWholeQuad(&count, alpha, quad, view, 0, 0, false, 255, 255, 255, 1);
                continue;
            }
            const Vec3f quad[4] = {c[0] + at, c[1] + at, c[2] + at, c[3] + at};
            PushWholeQuad(&count, alpha / 3, quad, view, 1, 0, false, 255, 255, 255, 1);
            if (code == 1)
                PushWholeQuad(&count, alpha, quad, view, 0, 0, false, 255, 50, 50, 1);
            else
                PushWholeQuad(&count, alpha, quad, view, 0, 0, false, 50, 50, 255, 1);
        }
    }
}

void CEffectPrim::RenderPrim159(const Matrix& view)
{
    struct Needles
    {
        uint8_t thin[3];
        uint8_t wide[3];
    };
    static const Needles kColours[4] = {
        {{0, 250, 250}, {250, 0, 0}},
        {{250, 250, 250}, {250, 250, 0}},
        {{250, 100, 100}, {255, 166, 210}},
        {{200, 200, 255}, {5, 5, 255}},
    };
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const uint8_t variant = s.pointDone[2];
        if (variant > 3)
            continue;
        const int t = s.param;
        const float cosA = CosDeg(s.angleStep);
        const float sinA = SinDeg(s.angleStep);
        const Vec3f& b = s.corners[0];
        auto needle = [&](int a)
        {
            const float along = CosDeg(a) * s.scale;
            return Vec3f{cosA * along + b.x, sinA * along + s.profile[0] + b.y, SinDeg(a) * s.scale + b.z};
        };
        const Needles& colour = kColours[variant];
        const Vec3f thin[4] = {needle(t - 2), needle(t + 2), needle(t + 178), needle(t + 182)};
        PushWholeQuad(&count, s.alpha, thin, view, 0, 0, false, colour.thin[0], colour.thin[1],
                      colour.thin[2]);
        const Vec3f wide[4] = {needle(t - 8), needle(t + 8), needle(t + 172), needle(t + 188)};
        PushWholeQuad(&count, s.alpha, wide, view, 0, 0, false, colour.wide[0], colour.wide[1],
                      colour.wide[2]);
    }
}
