// Ground squares: a flat square at profile[0] under the primitive, its size swinging
// between 0.8 and 1.0 of `scale` with the breathing phase `param`.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

void CEffectPrim::LayGroundSquare(SPrimSegment& s)
{
    const float size = (SinDeg(s.param) + 1.0f) * s.scale * 0.1f + s.scale * 0.8f;
    for (int i = 0; i < 4; ++i)
    {
        const int a = s.angleStep + 90 * i;
        s.corners[i] = {CosDeg(a) * size, s.profile[0], SinDeg(a) * size};
    }
}

void CEffectPrim::RenderPrim148(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        LayGroundSquare(s);
        // The first texture fades in over 128 frames and out over the next 128, the
        // second the other way round.
        int t = s.frameCounter % 256;
        if (t < 0)
            t += 256;
        const int first = 2 * t < 256 ? 2 * t : 511 - 2 * t;
        PushWholeQuad(&count, first, s.corners, view, 1, 0, false, 255, 255, 255);
        PushWholeQuad(&count, 255 - first, s.corners, view, 1, 1, false, 255, 255, 255);
    }
}

void CEffectPrim::RenderPrim143(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        LayGroundSquare(s);
        const int16_t blend = s.profile[2] == 1.0f ? 1 : 0;
        PushWholeQuad(&count, s.alpha, s.corners, view, blend, static_cast<int>(s.profile[1]), false, 255,
                      255, 255);
    }
}
