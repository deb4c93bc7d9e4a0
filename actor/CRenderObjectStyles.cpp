// How a render object draws its draw-style word, all in one place.
//
// The effects give the look of these bits: 0x1 the bright (additive) blend; 0x2 and
// 0x80000 two blue or green copies beside the sprite, faded by the double-image alpha;
// 0x8 a pulsing glow copy behind the sprite; 0x10 half size while the size-pulse phase
// is above 44; 0x4000 and 0x40000 a blue or red overlay drawn twice, its alpha set by
// the glow level. They name four more looks only in a word, and this client draws them
// so: 0x40 an arc swing, the sprite rocking to either side of its feet by the effect
// timer; 0x200 rotating copies, faint copies circling the sprite by the clock (the bit
// comes with no value); 0x1000 after-images, faint copies that leave the sprite one
// after another by the effect timer and drift behind it, fading; 0x2000 a corner shake,
// the sprite's corners jumping to and fro on every tick of the effect timer.
//
// The other bits the effects set come with only the value they read, so their looks
// are this client's own, chosen to fit the moves that set them.
//   0x4      the sprite is half transparent;
//   0x20     a hop: the sprite rises and lands again every 32 ticks of the effect timer;
//   0x80     a squash: the sprite flattens and widens on its feet every 8 timer ticks;
//   0x100    a lean: the sprite tips over by 3 degrees per timer tick, at most 90;
//   0x800    a fade: the alpha falls as the double-image alpha rises;
//   0x10000  a sidestep: the sprite sways left and right every 16 timer ticks with a
//            faint copy on the other side;
//   0x20000  a white (additive) overlay drawn twice, its alpha set by the glow level;
//   0x100000 the sprite is darkened to a shadow of itself.
// Every move and copy takes every quad of the object about its foot (screen) point, so
// a layered figure moves as one. The bits 0x400 and 0x8000 keep the drawing as it is.

#include "actor/CRenderObject.h"

#include "3dlib/renderer/RenderPrimitive.h"
#include "actor/ScreenWave.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kPi = 3.141592f;
// Copies beside the sprite lie this many pixels (at zoom 1) to either side.
constexpr float kDoubleImageShift = 4.0f;
// The hop: its height in pixels at zoom 1 and its length in timer ticks.
constexpr float kHopHeight = 24.0f;
constexpr int kHopTicks = 32;
// The squash: ticks per bounce, and how much flatter and wider it gets at its deepest.
constexpr int kSquashTicks = 8;
constexpr float kSquashDepth = 0.25f;
constexpr float kSquashWiden = 0.125f;
// The lean: degrees per timer tick, and the most it tips.
constexpr float kLeanStep = 3.0f;
constexpr float kLeanMost = 90.0f;
// The sidestep: its reach in pixels at zoom 1, its length in ticks, its copy's alpha.
constexpr float kSwayReach = 12.0f;
constexpr int kSwayTicks = 16;
constexpr uint32_t kSwayCopyAlpha = 96;
// The shadow keeps this much of each colour byte, out of 255.
constexpr uint32_t kShadowShare = 64;
// The glow behind the sprite swells and brightens once a second.
constexpr uint32_t kGlowPeriodMs = 1000;
// The arc swing: the sprite turns about its feet up to this many degrees to each side,
// out to the right, over to the left and back once every so many timer ticks (a
// kick's swing of about 36 frames is one such sweep).
constexpr float kArcSwingDegrees = 20.0f;
constexpr int kArcSwingTicks = 36;
// The corner shake: on every timer tick the sprite's top jumps to the other side by this
// share of its height above the feet, and every second tick it grows or shrinks by
// this share of its height; the feet stay.
constexpr float kShakeShear = 0.08f;
constexpr float kShakeStretch = 0.04f;
// The after-images: this many copies leave the sprite one after another, each drifting
// this many pixels (at zoom 1) behind it over so many timer ticks, its alpha falling
// from this share of the sprite's (out of 255) to nothing on the way.
constexpr int kAfterImageCount = 3;
constexpr float kAfterImageReach = 24.0f;
constexpr int kAfterImageTicks = 12;
constexpr uint32_t kAfterImageAlpha = 160;
// The rotating copies: this many copies, evenly spaced, circle the sprite's feet on a
// ring this many pixels (at zoom 1) wide to each side and seen from above (its height
// this share of its width), once per period of the clock, at this share of the
// sprite's alpha.
constexpr int kSpinCopies = 3;
constexpr float kSpinRadius = 16.0f;
constexpr float kSpinFlatten = 0.5f;
constexpr uint32_t kSpinPeriodMs = 1000;
constexpr uint32_t kSpinCopyAlpha = 96;
// Depth slots of one quad's drawing: copies one step behind it, overlays one in front.
constexpr int kBehind = 0, kSprite = 1, kOver = 2, kSlotsPerQuad = 4;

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

LayerQuad Shifted(const LayerQuad& quad, float dx, float dy = 0.0f)
{
    LayerQuad out = quad;
    for (int i = 0; i < 4; ++i)
    {
        out.x[i] += dx;
        out.y[i] += dy;
    }
    return out;
}

LayerQuad ScaledAbout(const LayerQuad& quad, float px, float py, float sx, float sy)
{
    LayerQuad out = quad;
    for (int i = 0; i < 4; ++i)
    {
        out.x[i] = px + (quad.x[i] - px) * sx;
        out.y[i] = py + (quad.y[i] - py) * sy;
    }
    return out;
}

LayerQuad ScaledAboutCentre(const LayerQuad& quad, float factor)
{
    return ScaledAbout(quad, (quad.x[0] + quad.x[2]) / 2.0f, (quad.y[0] + quad.y[2]) / 2.0f, factor, factor);
}

// Turned clockwise on the screen about a point.
LayerQuad TurnedAbout(const LayerQuad& quad, float px, float py, float degrees)
{
    const float c = std::cos(degrees * kPi / 180.0f), s = std::sin(degrees * kPi / 180.0f);
    LayerQuad out = quad;
    for (int i = 0; i < 4; ++i)
    {
        const float x = quad.x[i] - px, y = quad.y[i] - py;
        out.x[i] = px + x * c - y * s;
        out.y[i] = py + x * s + y * c;
    }
    return out;
}

// The colour word with its alpha byte scaled by share / 255.
uint32_t WithAlphaShare(uint32_t argb, uint32_t share)
{
    return ((argb >> 24) * share / 255) << 24 | (argb & 0xFFFFFFu);
}

// The half wave sin(pi x phase), 0..1..0, over each period of the given ticks.
float TimerWave(uint16_t timer, int ticks)
{
    return std::sin(kPi * static_cast<float>(timer % ticks) / static_cast<float>(ticks));
}

} // namespace

float CRenderObject::StyleSizeFactor() const
{
    return (drawStyle & kStyleSizePulse) && sizePhase > 44 ? 0.5f : 1.0f;
}

float CRenderObject::SidestepShift() const
{
    const float phase = static_cast<float>(effectTimer % kSwayTicks) / static_cast<float>(kSwayTicks);
    return kSwayReach * zoom * scale * std::sin(2.0f * kPi * phase);
}

LayerQuad CRenderObject::ShakeQuad(const LayerQuad& quad) const
{
    const float shear = effectTimer % 2 == 0 ? kShakeShear : -kShakeShear;
    const float stretch = effectTimer / 2 % 2 == 0 ? kShakeStretch : -kShakeStretch;
    LayerQuad out = quad;
    for (int i = 0; i < 4; ++i)
    {
        const float above = quad.y[i] - screenY; // negative above the feet
        out.x[i] = quad.x[i] - shear * above;
        out.y[i] = screenY + above * (1.0f + stretch);
    }
    return out;
}

LayerQuad CRenderObject::StyledShape(const LayerQuad& quad) const
{
    const uint32_t style = drawStyle;
    const float pixel = zoom * scale;
    LayerQuad out = quad;
    if (style & kStyleLean)
        out = TurnedAbout(out, screenX, screenY,
                          std::min(kLeanStep * static_cast<float>(effectTimer), kLeanMost));
    if (style & kStyleArcSwing)
    {
        const float phase =
            static_cast<float>(effectTimer % kArcSwingTicks) / static_cast<float>(kArcSwingTicks);
        out = TurnedAbout(out, screenX, screenY, kArcSwingDegrees * std::sin(2.0f * kPi * phase));
    }
    if (style & kStyleSquash)
    {
        const float depth = TimerWave(effectTimer, kSquashTicks);
        out = ScaledAbout(out, screenX, screenY, 1.0f + kSquashWiden * depth, 1.0f - kSquashDepth * depth);
    }
    if (style & kStyleShake)
        out = ShakeQuad(out);
    if (style & kStyleHop)
        out = Shifted(out, 0.0f, -kHopHeight * pixel * TimerWave(effectTimer, kHopTicks));
    if (style & kStyleSidestep)
        out = Shifted(out, SidestepShift());

    uint32_t colour = out.color;
    if (style & kStyleTranslucent)
        colour = WithAlphaShare(colour, 128);
    if (style & kStyleFade)
        colour = WithAlphaShare(colour, 255u - doubleImageAlpha);
    if (style & kStyleShadow)
    {
        const uint32_t r = (colour >> 16 & 0xFF) * kShadowShare / 255;
        const uint32_t g = (colour >> 8 & 0xFF) * kShadowShare / 255;
        const uint32_t b = (colour & 0xFF) * kShadowShare / 255;
        colour = (colour & 0xFF000000u) | r << 16 | g << 8 | b;
    }
    out.color = colour;
    return out;
}

void CRenderObject::QueueStyled(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                                int renderFlags, int index, int slot)
{
    const int at = index * kSlotsPerQuad + slot;
    if (g_screenWave.IsHeld())
        DrawQuadWave(quad, image, palette, renderFlags, 0.0f, 0.0f, at);
    else
        DrawQuad(quad, image, palette, renderFlags, 0.0f, 0.0f, at);
}

void CRenderObject::RenderAfterImages(const LayerQuad& quad, const SprImg& image, const uint32_t* palette,
                                      int index)
{
    // Behind is the way the sprite's back is turned on the screen: direction 0 faces the
    // viewer (down the screen) and the directions run clockwise.
    const float facing = static_cast<float>((direction % 8 + 8) % 8) * 45.0f * kPi / 180.0f;
    const float backX = std::sin(facing), backY = -std::cos(facing);
    const float reach = kAfterImageReach * zoom * scale;
    for (int k = 0; k < kAfterImageCount; ++k)
    {
        const int tick = (effectTimer + k * kAfterImageTicks / kAfterImageCount) % kAfterImageTicks;
        const float gone = static_cast<float>(tick) / static_cast<float>(kAfterImageTicks);
        const auto share = static_cast<uint32_t>(static_cast<float>(kAfterImageAlpha) * (1.0f - gone));
        QueueStyled(Tinted(Shifted(quad, backX * reach * gone, backY * reach * gone),
                           WithAlphaShare(quad.color, share)),
                    image, palette, RPF_ALPHA, index, kBehind);
    }
}

void CRenderObject::RenderSpin(const LayerQuad& quad, const SprImg& image, const uint32_t* palette, int index)
{
    const float turn = static_cast<float>(platform::Clock::Milliseconds() % kSpinPeriodMs) /
                       static_cast<float>(kSpinPeriodMs);
    const float radius = kSpinRadius * zoom * scale;
    for (int k = 0; k < kSpinCopies; ++k)
    {
        const float at = 2.0f * kPi * (turn + static_cast<float>(k) / static_cast<float>(kSpinCopies));
        QueueStyled(Tinted(Shifted(quad, radius * std::cos(at), radius * kSpinFlatten * std::sin(at)),
                           WithAlphaShare(quad.color, kSpinCopyAlpha)),
                    image, palette, RPF_ALPHA, index, kBehind);
    }
}

void CRenderObject::DrawStyledQuad(const LayerQuad& plain, const SprImg& image, const uint32_t* palette,
                                   int renderFlags, int index)
{
    const uint32_t style = drawStyle;
    const LayerQuad quad = StyledShape(plain);
    auto queue = [&](const LayerQuad& q, int flags, int slot)
    { QueueStyled(q, image, palette, flags, index, slot); };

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

    if (style & kStyleSidestep)
    {
        // The faint copy sways the other way.
        queue(Tinted(Shifted(quad, -2.0f * SidestepShift()), WithAlphaShare(quad.color, kSwayCopyAlpha)),
              RPF_ALPHA, kBehind);
    }
    if (style & kStyleAfterImages)
        RenderAfterImages(quad, image, palette, index);
    if (style & kStyleSpin)
        RenderSpin(quad, image, palette, index);

    queue(quad, (style & kStyleBright) ? renderFlags | RPF_ALPHA | RPF_ADDITIVE : renderFlags, kSprite);

    const uint32_t overlayAlpha = GlowOverlayAlpha(glowLevel);
    const struct
    {
        uint32_t bit;
        uint32_t rgb;
        int flags;
    } overlays[] = {{kStyleBlueGlow, 0x0000FFu, RPF_ALPHA},
                    {kStyleRedGlow, 0xFF0000u, RPF_ALPHA},
                    {kStyleWhiteGlow, 0xFFFFFFu, RPF_ALPHA | RPF_ADDITIVE}};
    for (const auto& overlay : overlays)
        if ((style & overlay.bit) && overlayAlpha > 0)
            for (int twice = 0; twice < 2; ++twice)
                queue(Tinted(quad, overlayAlpha << 24 | overlay.rgb), overlay.flags, kOver);
}
