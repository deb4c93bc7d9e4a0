// Flared rings (158, 173): a strip of quads between an inner circle 5 units down and an
// outer edge flaring at the element's tilt, as wide as its profile; the texture changes
// every tick.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

void CEffectPrim::RenderPrim158(const Matrix& view)
{
    constexpr int kLastStation = 20;
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.frameCounter <= 0 || s.angle2 < 0)
            continue;
        const int slotValue = textureCount > 0 ? s.frameCounter % textureCount : -1;
        const auto slot = static_cast<int8_t>(std::clamp(slotValue, -1, 127));
        const auto alpha = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
        // A sweep too small for 20 stations steps by one degree.
        const int step = std::max(s.angle2 / 20, 1);
        const float l = s.scale;
        const float cosT = CosDeg(s.param);
        const float sinT = SinDeg(s.param);
        Vec3f prevInner;
        Vec3f prevOuter;
        int i = 0;
        for (int a = 0; a <= s.angle2 && count < kQuadFaceLimit; a += step)
        {
            const int theta = s.angle2 == 360 && i == kLastStation ? s.angleStep : (s.angleStep + a) % 360;
            const float c = CosDeg(theta);
            const float sn = SinDeg(theta);
            const float w = s.profile[i];
            const Vec3f inner{l * c, 5.0f, l * sn};
            const float reach = l + w * cosT;
            const Vec3f outer{reach * c, 5.0f - w * sinT, reach * sn};
            if (i > 0)
                PushPresetQuad(&count, i - 1, alpha, prevInner, inner, outer, prevOuter, view, slot);
            prevInner = inner;
            prevOuter = outer;
            i = std::min(i + 1, kLastStation);
        }
    }
}
