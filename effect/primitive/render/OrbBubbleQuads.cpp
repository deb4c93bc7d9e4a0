// Wandering orbs (145): an outer and an inner camera-facing orb and four upright ring
// flashes; rising bubbles (150): a camera-facing plate per bubble, faded near the ground
// and high up.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

void CEffectPrim::RenderPrim145(const Matrix& view)
{
    SPrimSegment& orb = segments[0];
    if (orb.state != 1 || orb.alpha <= 0)
        return;
    int count = 0;
    const Vec3f centre = orb.corners[0];
    const float pulse = SinDeg(Whole(orb.profile[8])) * orb.scale * 0.05f;
    const float sizes[2] = {orb.scale, orb.scale * 0.5f};
    const uint8_t reds[2] = {68, 155};
    const uint8_t greens[2] = {42, 155};
    for (int layer = 0; layer < 2; ++layer)
    {
        const float s = pulse + sizes[layer];
        Vec3f quad[4];
        FacingSquare(quad, s, 0);
        for (Vec3f& p : quad)
            p += centre;
        PushWholeQuad(&count, orb.alpha, quad, view, 0, 0, false, reds[layer], greens[layer], 255);
    }
    static const uint8_t kRingBlue[kSegmentCount] = {105, 35, 75, 5};
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& ring = segments[k];
        const float size = ring.profile[12];
        if (size <= 0.0f)
            continue;
        const float h = size * 0.5f;
        const int a = ring.angleStep;
        const Vec3f left = centre + Vec3f{CosDeg(a) * h, h, SinDeg(a) * h};
        const Vec3f right = centre + Vec3f{CosDeg(a + 180) * h, h, SinDeg(a + 180) * h};
        const Vec3f lift{0.0f, -size, 0.0f};
        const Vec3f quad[4] = {left, right, right + lift, left + lift};
        ring.corners[1] = left;
        ring.corners[3] = right;
        const uint8_t c = kRingBlue[k];
        PushWholeQuad(&count, ring.param, quad, view, 0, 1, false, c, c, 255);
    }
}

void CEffectPrim::RenderPrim150(const Matrix& view)
{
    static const int kBubbleOrder[4] = {2, 0, 3, 1};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        // The colour is given in percent.
        const auto red = static_cast<uint8_t>(static_cast<float>(s.pointDone[10]) * 2.57f);
        const auto green = static_cast<uint8_t>(static_cast<float>(s.pointDone[11]) * 2.57f);
        const auto blue = static_cast<uint8_t>(static_cast<float>(s.pointDone[12]) * 2.57f);
        Vec3f plate[4];
        FacingSquare(plate, s.scale);
        for (int corner : kBubbleOrder)
        {
            const Vec3f at = s.corners[corner];
            const Vec3f quad[4] = {plate[0] + at, plate[1] + at, plate[2] + at, plate[3] + at};
            const float y = quad[0].y;
            // In over the first half unit above the ground, out from 4 units up.
            int alpha = 50;
            if (y < -4.0f)
                alpha = static_cast<int>((y + 4.0f) * 15.0f + 50.0f);
            if (y > -0.5f)
                alpha = static_cast<int>(y * -100.0f);
            if (y <= 0.0f)
                PushWholeQuad(&count, std::max(alpha, 0), quad, view, 0, 0, false, red, green, blue);
        }
    }
}
