// Lightning arcs (135): every point of the arc is shaken anew each time it is drawn; each
// segment between two points is a thin three-sided tube, and the echoes hang a curtain
// from their own tube edge to the arc's.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/CalcAngleFromDelta.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

constexpr int kMaxArcPoints = SPrimSegment::kProfilePoints;
// Only these segments are drawn: the first has no length, the last ones none to show.
constexpr int kFirstDrawnSegment = 1;
constexpr int kLastDrawnSegment = 18;

struct Jitter
{
    float x, y, z;
};

float Shake()
{
    return static_cast<float>(platform::Random::Next() % 7) * 0.1f - 0.3f;
}

// A point of the arc at the profile angle v, shaken by its jitter: v / 90 of the half-span
// out along the heading, raised by the sine of v times the height factor.
Vec3f ArcPoint(const SPrimSegment& s, float v, const Jitter& j)
{
    const int heading = s.param;
    const float reach = v > 0.0f ? v / 90.0f * s.scale : 0.0f;
    const float rise = SinDeg(static_cast<int>(v)) * s.scale * s.corners[1].x;
    return s.corners[0] +
           Vec3f{CosDeg(heading) * reach + j.x, j.y - 2.0f - rise, SinDeg(heading) * reach + j.z};
}

} // namespace

void CEffectPrim::RenderPrim135(const Matrix& view)
{
    int count = 0;
    const bool violet = segments[0].angle2 == 3;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        const int n = std::clamp(static_cast<int>(s.corners[1].y), 0, kMaxArcPoints - 1);
        // Three draws a point for every element, drawn or not.
        Jitter jitter[kMaxArcPoints] = {};
        for (int i = 0; i < n; ++i)
        {
            jitter[i].y = Shake();
            jitter[i].x = Shake();
            jitter[i].z = Shake();
        }
        if (s.state != 1 || s.alpha <= 0 || s.frameCounter <= 0)
            continue;
        const float r = s.distance;
        const int last = std::min(n - 1, kLastDrawnSegment);
        for (int i = kFirstDrawnSegment; i <= last; ++i)
        {
            const Vec3f p = ArcPoint(s, s.profile[i], jitter[i]);
            const Vec3f q = ArcPoint(s, s.profile[i + 1], jitter[i + 1]);
            int16_t heading = 0;
            CalcAngleFromDelta(p.x - q.x, p.z - q.z, &heading);
            const int across = (heading + 90) % 360;
            const float cosC = CosDeg(across);
            const float sinC = SinDeg(across);
            auto ring = [&](int phi) {
                return Vec3f{cosC * CosDeg(phi) * r, SinDeg(phi) * r, sinC * CosDeg(phi) * r};
            };
            if (k == 0)
            {
                const int alpha = s.alpha - 5 * i;
                for (int phi = 120; phi <= 360; phi += 120)
                {
                    if (alpha <= 0)
                        break;
                    uint8_t green = static_cast<uint8_t>(3 * i);
                    uint8_t blue = green;
                    if (violet)
                    {
                        blue = static_cast<uint8_t>(100 + platform::Random::Next() % 26);
                        green = static_cast<uint8_t>(platform::Random::Next() % 51);
                    }
                    const Vec3f o = ring(phi);
                    const Vec3f before = ring(phi - 120);
                    const Vec3f quad[4] = {p + o, q + o, q + before, p + before};
                    PushWholeQuad(&count, alpha, quad, view, 0, 0, true, 255, green, blue);
                }
                arcEdges[i][0] = p + ring(360);
                arcEdges[i][1] = q + ring(360);
                continue;
            }
            // The echoes draw a red curtain between themselves and the arc.
            const int alpha = k == 1 ? s.alpha / 3 : k == 2 ? s.alpha / 2 : s.alpha;
            const Vec3f o = ring(360);
            const Vec3f quad[4] = {p + o, q + o, arcEdges[i][1], arcEdges[i][0]};
            PushWholeQuad(&count, alpha, quad, view, 0, 0, true, 255, 0, 0);
        }
    }
}
