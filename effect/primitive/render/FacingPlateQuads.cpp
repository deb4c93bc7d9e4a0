// Facing helices (136): 36 camera-facing plates winding up around the anchor, a core
// layer under a glow twice its size; sliding plates (141) drawn over the scene.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

void CEffectPrim::PushHelix(const Matrix& view, int* faceCount, float helixScale, int k, int16_t blendKind,
                            uint8_t r, uint8_t g, uint8_t b)
{
    SPrimSegment& s = segments[k];
    if (s.profile[8] < 0.0f || s.profile[8] > 359.0f)
        s.profile[8] = 0.0f;
    const float d = SinDeg(Whole(s.profile[8])) * s.scale * 0.05f + s.scale * helixScale;
    Vec3f plate[4];
    for (int i = 0; i < 4; ++i)
    {
        const int a = (s.angle2 + 90 * i) % 360;
        plate[i] = {CosDeg(a) * d, 0.0f, SinDeg(a) * d};
    }
    RotateCorners(&plate[0], &plate[1], &plate[2], &plate[3], segments[0].angle, segments[1].angle);
    for (Vec3f& p : plate)
        p += s.corners[0];
    // 36 plates climb 70 units in four and a half turns of radius 10.
    for (int q = 0; q < 36; ++q)
    {
        const int a = (45 * q + s.frameCounter) % 360;
        const Vec3f step{CosDeg(a) * 10.0f, static_cast<float>(-2 * q), SinDeg(a) * 10.0f};
        const Vec3f quad[4] = {plate[0] + step, plate[1] + step, plate[2] + step, plate[3] + step};
        PushWholeQuad(faceCount, s.alpha, quad, view, blendKind, s.pointDone[0], true, r, g, b);
    }
}

void CEffectPrim::RenderPrim136(const Matrix& view)
{
    int count = 0;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        if (segments[k].state != 1 || segments[k].alpha <= 0)
            continue;
        PushHelix(view, &count, 1.0f, k, 1, 55, 55, 255);
        PushHelix(view, &count, 2.0f, k, 0, 25, 25, 255);
    }
}

void CEffectPrim::RenderPrim141(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float l = s.scale;
        const int a = s.angle2;
        // The near edge comes out from L toward -L as the slide runs to 100.
        const float nearEdge = l - static_cast<float>(s.angleStep) * l / 50.0f;
        const float edges[4] = {nearEdge, nearEdge, l, l};
        const int sides[4] = {a - 90, a + 90, a + 90, a - 90};
        Vec3f plate[4];
        for (int i = 0; i < 4; ++i)
            plate[i] = {CosDeg(a) * edges[i] + CosDeg(sides[i]) * l / 2.0f, 0.0f,
                        SinDeg(a) * edges[i] + SinDeg(sides[i]) * l / 2.0f};
        RotateCorners(&plate[0], &plate[1], &plate[2], &plate[3], segments[0].angle, segments[1].angle);
        for (Vec3f& p : plate)
            p += s.corners[0];
        PushWholeQuad(&count, s.alpha, plate, view, 0, s.pointDone[0], true, 100, 100, 255, 1);
    }
}
