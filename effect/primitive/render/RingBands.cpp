// Ring bands: each active segment is a band of quads standing on a horizontal circle of
// radius `scale`, rising at every point by its profile value and leaning by its tilt.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

// Two marker values of `distance` lift the whole band off the ground.
const float kLiftTwoMarker = 6.001f;
const float kLiftOneMarker = 24.001f;

// The angle of a band point: the start plus the distance along the band, kept in 0..359;
// the last point of a closed ring meets the first exactly.
int BandAngle(const SPrimSegment& s, int d, int j, int lastPoint)
{
    if (s.angle2 == 360 && j == lastPoint)
        return s.angleStep;
    int theta = (s.angleStep + d) % 360;
    if (theta < 0)
        theta += 360;
    return theta;
}

int WrapDegrees(int a)
{
    a %= 360;
    return a < 0 ? a + 360 : a;
}

} // namespace

void CEffectPrim::DrawRingBand(int* faceCount, SPrimSegment& s, int quads, bool markers, const Vec3f& offset,
                               const Matrix& view, int8_t textureIndex)
{
    const int span = s.angle2;
    if (span < 0)
        return;
    // A span too small for the quad count would step by 0 and never end.
    const int step = std::max(span / quads, 1);
    float y0 = 0.0f;
    float lift = 0.0f;
    if (markers && s.distance == kLiftTwoMarker)
    {
        y0 = -2.0f;
        lift = 2.0f;
    }
    else if (markers && s.distance == kLiftOneMarker)
    {
        y0 = -1.0f;
        lift = 1.0f;
    }
    // An alpha past 255 would wrap in the packed colour.
    const auto alpha = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
    const float r = s.scale;
    const float cosT = CosDeg(s.param);
    const float sinT = SinDeg(s.param);
    Vec3f prevBase;
    Vec3f prevTop;
    int j = 0;
    for (int d = 0; d <= s.angle2 && *faceCount < kQuadFaceLimit; d += step)
    {
        const int theta = BandAngle(s, d, j, quads);
        const float c = CosDeg(theta);
        const float sn = SinDeg(theta);
        const float h = s.profile[j];
        const float hc = h * cosT;
        const float hs = h * sinT + lift;
        const Vec3f base = Vec3f{r * c, y0, r * sn} + offset;
        const Vec3f top = Vec3f{r * c + hc * c, -hs, r * sn + hc * sn} + offset;
        if (j > 0)
            AddQuadByColorMode(faceCount, j - 1, alpha, alpha, prevBase, base, top, prevTop, view, textureIndex);
        prevBase = base;
        prevTop = top;
        j = std::min(j + 1, quads);
    }
}

void CEffectPrim::RenderPrim23(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
        if (s.state == 1)
            DrawRingBand(&count, s, 20, true, {}, view);
}

void CEffectPrim::RenderPrim36(const Matrix& view)
{
    int count = 0;
    const int a = segments[2].angle;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        Vec3f offset;
        if (s.corners[0].y == 1234.5f)
        {
            const float x = s.corners[0].x;
            const float z = s.corners[0].z;
            offset = {x * CosDeg(a) - z * SinDeg(a), 0.0f, x * SinDeg(a) + z * CosDeg(a)};
        }
        DrawRingBand(&count, s, 10, false, offset, view);
    }
}

void CEffectPrim::RenderPrim34(const Matrix& view)
{
    int count = 0;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1 || s.angle2 <= 0)
            continue;
        const int step = std::max(s.angle2 / 9, 1);
        const float cosT = CosDeg(s.param);
        const float sinT = SinDeg(s.param);
        const Vec3f shift{static_cast<float>(s.mode(1)), 0.0f, static_cast<float>(s.mode(2))};
        int j = 0;
        for (int d = 0; d < s.angle2 && count < kQuadFaceLimit; d += step)
        {
            const int theta = BandAngle(s, d, j, 20);
            const Vec3f base{s.scale * CosDeg(theta), 0.0f, s.scale * SinDeg(theta)};
            s.corners[0] = base;
            const float h = s.profile[j];
            const float hc = h * cosT;
            const float hs = h * sinT;
            // Bands 0 and 2 lean one way round the ring, bands 1 and 3 the other.
            const int phi = WrapDegrees((k % 2 == 0 ? 90 : 270) - theta);
            const Vec3f top{base.x + hc * CosDeg(phi), -hs, base.z + hc * SinDeg(phi)};
            s.corners[1] = top;
            if (j > 0)
                AddQuadByColorMode(&count, j - 1, s.alpha, s.alpha, s.corners[2] + shift, base + shift, top + shift,
                                   s.corners[3] + shift, view, 0);
            s.corners[3] = top;
            s.corners[2] = base;
            j = std::min(j + 1, 20);
        }
    }
}
