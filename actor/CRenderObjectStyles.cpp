// How a render object draws its draw-style word, all in one place.
//
// The effects give the look of these bits: 0x1 the bright (additive) blend; 0x2 and
// 0x80000 two blue or green copies beside the sprite, faded by the double-image alpha;
// 0x8 a pulsing glow copy behind the sprite; 0x10 half size while the size-pulse phase
// is above 44; 0x4000 and 0x40000 a blue or red overlay drawn twice, its alpha set by
// the glow level. Nothing gives the look of the other bits (arc swing 0x40, spin 0x200,
// 0x400, after-images 0x1000, shake 0x2000, 0x8000, 0x10000, 0x20000, 0x100000): they
// are kept for the effects that read them and leave the drawing as it is.

#include "actor/CRenderObject.h"

#include "3dlib/renderer/RenderPrimitive.h"
#include "actor/ScreenWave.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace
{

// Copies beside the sprite lie this many pixels (at zoom 1) to either side.
constexpr float kDoubleImageShift = 4.0f;
// The glow behind the sprite swells and brightens once a second.
constexpr uint32_t kGlowPeriodMs = 1000;

// A style bit and the colour its copies or overlays are tinted with.
struct TintStyle
{
    uint32_t bit;
    uint32_t rgb;
};

// Alpha of the glow overlay for a glow level: 15 x level up to 10, 160 up to 20,
// 255 - 5 x level up to 50, nothing above.
uint32_t GlowOverlayAlpha(int level)
{
    if (level <= 10)
        return static_cast<uint32_t>(15 * level);
    if (level <= 20)
        return 160;
    if (level <= 50)
        return static_cast<uint32_t>(255 - 5 * level);
    return 0;
}

LayerQuad Tinted(const LayerQuad& quad, uint32_t argb)
{
    LayerQuad out = quad;
    out.color = argb;
    return out;
}

LayerQuad Shifted(const LayerQuad& quad, float dx)
{
    LayerQuad out = quad;
    for (float& x : out.x)
        x += dx;
    return out;
}

LayerQuad ScaledAboutCentre(const LayerQuad& quad, float factor)
{
    const float cx = (quad.x[0] + quad.x[2]) / 2.0f;
    const float cy = (quad.y[0] + quad.y[2]) / 2.0f;
    LayerQuad out = quad;
    for (int i = 0; i < 4; ++i)
    {
        out.x[i] = cx + (quad.x[i] - cx) * factor;
        out.y[i] = cy + (quad.y[i] - cy) * factor;
    }
    return out;
}

} // namespace

float CRenderObject::StyleSizeFactor() const
{
    return (drawStyle & kStyleSizePulse) && sizePhase > 44 ? 0.5f : 1.0f;
}

void CRenderObject::DrawStyledQuad(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                                   int renderFlags, int index)
{
    const uint32_t style = drawStyle;
    const bool wave = g_screenWave.IsHeld();
    // Per quad: copies behind it one depth step back, overlays one step forward.
    auto queue = [&](const LayerQuad& q, int flags, int layer) {
        const int at = index * 4 + layer;
        if (wave)
            DrawQuadWave(q, image, palette, flags, 0.0f, 0.0f, at);
        else
            DrawQuad(q, image, palette, flags, 0.0f, 0.0f, at);
    };
    constexpr int kBehind = 0, kSprite = 1, kOver = 2;

    if (style & kStylePulseGlow)
    {
        const float phase = static_cast<float>(platform::Clock::Milliseconds() % kGlowPeriodMs) /
                            static_cast<float>(kGlowPeriodMs);
        const float pulse = 0.5f - 0.5f * std::cos(phase * 2.0f * 3.141592f);
        const auto grey = static_cast<uint32_t>(64.0f + 128.0f * pulse);
        queue(
            Tinted(ScaledAboutCentre(quad, 1.1f + 0.1f * pulse), 0xFF000000u | grey << 16 | grey << 8 | grey),
            RPF_ALPHA | RPF_ADDITIVE, kBehind);
    }
    const TintStyle images[] = {{kStyleBlueImages, 0x0000FFu}, {kStyleGreenImages, 0x00FF00u}};
    for (const auto& copy : images)
        if ((style & copy.bit) && doubleImageAlpha > 0)
        {
            const float shift = kDoubleImageShift * zoom * scale;
            const uint32_t argb = static_cast<uint32_t>(doubleImageAlpha) << 24 | copy.rgb;
            queue(Tinted(Shifted(quad, -shift), argb), RPF_ALPHA, kBehind);
            queue(Tinted(Shifted(quad, shift), argb), RPF_ALPHA, kBehind);
        }

    queue(quad, (style & kStyleBright) ? renderFlags | RPF_ALPHA | RPF_ADDITIVE : renderFlags, kSprite);

    const uint32_t overlayAlpha = GlowOverlayAlpha(glowLevel);
    const TintStyle overlays[] = {{kStyleBlueGlow, 0x0000FFu}, {kStyleRedGlow, 0xFF0000u}};
    for (const auto& overlay : overlays)
        if ((style & overlay.bit) && overlayAlpha > 0)
            for (int twice = 0; twice < 2; ++twice)
                queue(Tinted(quad, overlayAlpha << 24 | overlay.rgb), RPF_ALPHA, kOver);
}
