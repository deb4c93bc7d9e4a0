// Rising columns (137): a square column of four quads with a preset-coloured glow turned
// by 45 degrees; ring waves (146) that lean as their top drifts ahead of their foot.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

// The angle of point j of a band walked from start over sweep; a full sweep closes on
// its start exactly at its last point.
int WalkAngle(int start, int sweep, int offset, int j, int lastPoint)
{
    if (sweep == 360 && j == lastPoint)
        return start;
    return (start + offset) % 360;
}

} // namespace

void CEffectPrim::RenderPrim137(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.angle2 < 0)
            continue;
        const int step = std::max(s.angle2 / 4, 1);
        const Vec3f base = s.corners[0] + s.corners[3];
        const float cosT = CosDeg(s.param);
        const float sinT = SinDeg(s.param);
        // The core, then its glow turned by 45 degrees and half again as wide.
        for (int layer = 0; layer < 2; ++layer)
        {
            const int turn = layer == 0 ? 0 : 45;
            const float r = layer == 0 ? s.scale : s.scale * 1.5f;
            Vec3f quad[4];
            int j = 0;
            for (int d = 0; d <= s.angle2 && count < kQuadFaceLimit; d += step)
            {
                // Both layers close exactly on the start angle.
                const int a = s.angle2 == 360 && j == 4 ? s.angleStep : (s.angleStep + turn + d) % 360;
                const float c = CosDeg(a);
                const float sn = SinDeg(a);
                const float v = s.profile[j];
                const Vec3f inner{r * c + base.x, base.y, r * sn + base.z};
                const Vec3f outer = inner + Vec3f{cosT * v * c, -sinT * v, cosT * v * sn};
                quad[1] = inner;
                quad[2] = outer;
                if (j > 0)
                {
                    if (layer == 0)
                        PushWholeQuad(&count, s.alpha / 5, quad, view, 1, 0, false, 255, 10, 10);
                    else
                        PushPresetQuad(&count, j - 1, static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255)),
                                       quad[0], quad[1], quad[2], quad[3], view, 0);
                }
                quad[0] = inner;
                quad[3] = outer;
                j = std::min(j + 1, 4);
            }
        }
    }
}

void CEffectPrim::RenderPrim146(const Matrix& view)
{
    int count = 0;
    // Every wave drifts with the first element's drift.
    const Vec3f drift = segments[0].corners[1];
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.frameCounter <= 0 || s.angle2 < 0)
            continue;
        const int slotValue = textureCount > 0 ? s.frameCounter % textureCount : -1;
        const auto slot = static_cast<int8_t>(std::clamp(slotValue, -1, 127));
        const auto alpha = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
        const int step = std::max(s.angle2 / 20, 1);
        const float cosT = CosDeg(s.param);
        const float sinT = SinDeg(s.param);
        const float l = s.scale;
        Vec3f prevInner;
        Vec3f prevOuter;
        int j = 0;
        for (int d = 0; d <= s.angle2 && count < kQuadFaceLimit; d += step)
        {
            const int a = WalkAngle(s.angleStep, s.angle2, d, j, 20);
            const float c = CosDeg(a);
            const float sn = SinDeg(a);
            const float v = s.profile[j];
            // The top travels the whole drift, the foot three quarters of it.
            const Vec3f inner{l * c - 0.75f * drift.x, 0.0f, l * sn - 0.75f * drift.z};
            const Vec3f outer{l * c + cosT * v * c - drift.x, -sinT * v, l * sn + cosT * v * sn - drift.z};
            if (j > 0)
            {
                height = s.corners[3].x;
                PushPresetQuad(&count, j - 1, alpha, prevInner, inner, outer, prevOuter, view, slot);
            }
            prevInner = inner;
            prevOuter = outer;
            j = std::min(j + 1, 20);
        }
    }
}
