// Wobbling profile rings: the bursting band (144) with its animated texture, and the
// flame crown (149), a white layer under a glow layer coloured by its scheme.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

struct CrownGlow
{
    float preset;
    int alphaTimes;
    bool onlyLayer;    // the glow is the only layer
    bool plainWhenMin; // with minimal effects the glow takes the plain alpha
};

// The glow of the flame crown by its colour scheme; false for a scheme that has none.
bool CrownGlowOf(int scheme, CrownGlow& out)
{
    if (scheme <= 2)
        out = {17.0f, 3, false, false};
    else if (scheme <= 11)
    {
        static const CrownGlow kGlows[] = {
            {18.0f, 3, false, false}, {19.0f, 2, false, false}, {20.0f, 2, false, false},
            {5.0f, 2, false, false},  {21.0f, 2, false, false}, {22.0f, 2, false, false},
            {30.0f, 2, false, true},  {6.0f, 3, true, false},   {32.0f, 2, false, true},
        };
        out = kGlows[scheme - 3];
    }
    else
        return false;
    return true;
}

int Remainder(int value, int divisor)
{
    return divisor > 0 ? value % divisor : -1;
}

} // namespace

void CEffectPrim::RenderPrim144(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
        if (s.state == 1)
            DrawRingBand(&count, s, 20, true, {}, view,
                         static_cast<int8_t>(std::clamp(Remainder(s.frameCounter, textureCount), -1, 127)));
}

void CEffectPrim::RenderPrim149(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.angle2 < 0)
            continue;
        const int scheme = s.angle;
        CrownGlow glow{};
        const bool hasGlow = CrownGlowOf(scheme, glow);
        const bool white = !(hasGlow && glow.onlyLayer);
        int glowAlpha = s.alpha * glow.alphaTimes;
        if (hasGlow && glow.plainWhenMin && CEffectEnvironment::Current().IsMinEffect())
            glowAlpha = s.alpha;
        const auto glowHeld = static_cast<int16_t>(std::clamp(glowAlpha, 0, 255));
        const auto whiteHeld = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
        const int slotValue = scheme == 10 ? Remainder(s.frameCounter / 3, textureCount)
                                           : Remainder(s.frameCounter, textureCount);
        const auto slot = static_cast<int8_t>(std::clamp(slotValue, -1, 127));
        // The crown swells and shrinks by one unit as its start angle turns.
        const float r = s.scale + SinDeg(s.angleStep);
        const float cosT = CosDeg(s.param);
        const float sinT = SinDeg(s.param);
        const int step = std::max(s.angle2 / 20, 1);
        Vec3f prevInner;
        Vec3f prevOuter;
        int j = 0;
        for (int d = 0; d <= s.angle2 && count < kQuadFaceLimit; d += step)
        {
            const int a = s.angle2 == 360 && j == 20 ? s.angleStep : (s.angleStep + d) % 360;
            const float c = CosDeg(a);
            const float sn = SinDeg(a);
            const float v = s.profile[j];
            const Vec3f inner{r * c, 0.0f, r * sn};
            const Vec3f outer = inner + Vec3f{cosT * v * c, -sinT * v, cosT * v * sn};
            if (j > 0)
            {
                if (white)
                {
                    height = 0.0f;
                    PushPresetQuad(&count, j - 1, whiteHeld, prevInner, inner, outer, prevOuter, view, slot);
                }
                if (hasGlow)
                {
                    height = glow.preset;
                    PushPresetQuad(&count, j - 1, glowHeld, prevInner, inner, outer, prevOuter, view, slot);
                }
            }
            prevInner = inner;
            prevOuter = outer;
            j = std::min(j + 1, 20);
        }
    }
}
