#pragma once

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

// The steps the recipes of the hit, aura, particle, projectile, spike, ring and copy
// routines are written in: rotations built from whole degrees, points carried by a
// primitive's rotation, textures and sprites by name, and divisors that cannot be 0.
namespace recipe
{

using routine_steps::R;

inline float F(int value)
{
    return static_cast<float>(value);
}

// A divisor taken from a duration that a message may have set to 0 (or below): such a
// divisor counts as 1.
inline int Divisor(int value)
{
    return value > 0 ? value : 1;
}
inline float DivisorF(int value)
{
    return static_cast<float>(Divisor(value));
}

// A float held inside the int range first, then cut to a whole number; NaN gives 0.
inline int ClampedInt(float value)
{
    if (!(value == value))
        return 0;
    constexpr float kHigh = 2147483520.0f;
    constexpr float kLow = -2147483648.0f;
    return static_cast<int>(std::clamp(value, kLow, kHigh));
}

inline float Radians(float degrees)
{
    return DegToRad(CEffectPrim::Whole(degrees));
}

// A turn of whole degrees about the vertical axis.
inline void Turned(CEffectPrim& prim, float yaw)
{
    prim.transform.MakeRotateY(Radians(yaw));
}
// A tilt of whole degrees about the horizontal axis.
inline void Tilted(CEffectPrim& prim, float pitch)
{
    prim.transform.MakeRotateX(Radians(pitch));
}
// The tilt, then the turn appended.
inline void TiltedTurned(CEffectPrim& prim, float pitch, float yaw)
{
    prim.transform.MakeRotateX(Radians(pitch));
    prim.transform.AppendRotateY(Radians(yaw));
}
// The turn, then the tilt appended.
inline void TurnedTilted(CEffectPrim& prim, float yaw, float pitch)
{
    prim.transform.MakeRotateY(Radians(yaw));
    prim.transform.AppendRotateX(Radians(pitch));
}
// A turn of whole degrees as a matrix of its own.
inline Matrix Turn(float yaw)
{
    Matrix turn;
    turn.MakeRotateY(Radians(yaw));
    return turn;
}

// The point carried by the primitive's rotation as it stands now.
inline Vec3f M(const CEffectPrim& prim, float x, float y, float z)
{
    return prim.transform.TransformPoint(Vec3f{x, y, z});
}

// The primitive's textures by name, as many entries as names.
inline void Textures(CEffectPrim& prim, std::initializer_list<const char*> names)
{
    prim.AllocTextures(static_cast<int32_t>(names.size()));
    size_t index = 0;
    for (const char* name : names)
        prim.textures[index++] = CVelEffect::LoadRoutineTexture(name);
}

// The sprite and action of a stem written in UTF-8.
inline void Sprite(CEffectPrim& prim, const char* stem)
{
    routine_steps::SetSprite(prim, stem);
}

// The alpha keys: at each frame the alpha and its maximum take the key's values.
inline void AlphaKeys(CEffectPrim& prim, std::initializer_list<float> frames, std::initializer_list<float> alphas,
                      std::initializer_list<float> maxima)
{
    prim.keyAlpha = 1;
    prim.keyIndex = 0;
    prim.keyTimes.assign(frames);
    prim.keyValues.assign(alphas);
    prim.keyValues2.assign(maxima);
}

inline void Colour(CEffectPrim& prim, int red, int green, int blue)
{
    prim.red = red;
    prim.green = green;
    prim.blue = blue;
}

// The fade frame that leaves duration div part frames of fading.
inline int FadeLast(const CEffectPrim& prim, int part)
{
    return prim.duration - prim.duration / Divisor(part);
}

// A random value: (random range + base) / divisor; a range of 0 draws nothing and gives 0.
struct Draw
{
    int range;
    int base;
    float divisor;
    float Take() const { return range > 0 ? F(R(range) + base) / divisor : 0.0f; }
};

// Rays fanning out from the screen anchor, 40 above it, turning and growing.
struct ScreenRays
{
    int count;
    int duration;
    Draw arc;
    Draw height;
    Draw heightSpeed;
    float maxAlpha;  // below 0: the alpha keeps its default and does not fade in
    bool fades;      // the fade leaves the last third
    bool noStop;     // m_stopFrame -1 right after the duration
    bool switching;  // at frame 40 the turn takes a new speed and the growth stops
};

inline void LaunchScreenRays(CVelEffect& effect, const ScreenRays& look)
{
    for (int i = 0; i < look.count; ++i)
    {
        CEffectPrim* p = effect.LaunchKind(3);
        if (!p)
            continue;
        p->duration = look.duration;
        if (look.noStop)
            p->stopFrame = -1;
        p->relPos.y = -40.0f;
        p->angle = F(R(360));
        p->angleSpeed = F(R(60) + 10) / 10.0f;
        p->angleAccel = p->angleSpeed / F(p->duration) / -1.5f;
        p->spreadAngle = look.arc.Take();
        p->size = look.height.Take();
        p->sizeSpeed = look.heightSpeed.Take();
        if (look.maxAlpha >= 0.0f)
        {
            p->alpha = 0.0f;
            p->maxAlpha = look.maxAlpha;
            p->alphaSpeed = p->maxAlpha / 10.0f;
        }
        if (look.fades)
            p->fadeOutFrame = FadeLast(*p, 3);
        if (look.switching)
        {
            p->switchFrame = 40;
            p->switchScale = F(R(10) + 15) / 10.0f;
            p->switchScaleSpeed = 0.0f;
            p->switchSizeSpeed = 0.0f;
        }
        Textures(*p, {"EFFECT\\alpha_center.tga"});
    }
}

// The screen disc of a bash, 40 above the anchor, fading in fast.
inline void LaunchBashDisc(CVelEffect& effect, bool fadeLastThird)
{
    CEffectPrim* p = effect.LaunchKind(4);
    if (!p)
        return;
    p->duration = 40;
    p->flags |= 0x1;
    p->relPos.y = -40.0f;
    p->radius = 100.0f;
    p->alpha = 0.0f;
    p->maxAlpha = 170.0f;
    p->alphaSpeed = p->maxAlpha / 6.0f;
    p->fadeOutFrame = fadeLastThird ? FadeLast(*p, 3) : p->duration - 10;
    Textures(*p, {"effect\\alpha_down.tga"});
}

constexpr const char* kSparkSprite = "이팩트\\particle1";

// The band of the hit routines: lying on its side, facing away from the master.
struct HitBand
{
    int duration;
    int fadePart; // the fade leaves duration div fadePart frames
    const char* texture;
    float top, bottom;
    float height; // below 0: not set
    float heightSpeed, heightAccel;
};

inline void LaunchHitBand(CVelEffect& effect, int back, const HitBand& look)
{
    CEffectPrim* p = effect.LaunchKind(13);
    if (!p)
        return;
    p->duration = look.duration;
    p->angle = F(back);
    p->tilt = -90.0f;
    TiltedTurned(*p, -90.0f, F(back));
    p->relPos = Vec3f{0.0f, -10.0f, 0.0f};
    p->scale = 0.7f;
    p->scaleSpeed = -0.5f * p->scale / DivisorF(p->duration);
    p->extentY = look.top;
    p->extentX = look.bottom;
    if (look.height >= 0.0f)
        p->size = look.height;
    p->sizeSpeed = look.heightSpeed;
    p->sizeAccel = look.heightAccel;
    p->fadeOutFrame = FadeLast(*p, look.fadePart);
    Textures(*p, {look.texture});
}

// How the sparks of a hit look: the flying spark's speed is (random range + base) / 100;
// shrinking sparks lose their size over their life; dark ones are drawn in 20, 20, 20.
struct HitSparkLook
{
    int speedRange;
    int speedBase;
    bool shrinks;
    bool dark;
};

// The size of a hit spark, with its shrink and colour.
inline void HitSparkSize(CEffectPrim& p, const HitSparkLook& look)
{
    p.height = F(R(100) + 60) / 100.0f;
    if (look.shrinks)
        p.heightSpeed = -(p.height / F(p.duration));
    if (look.dark)
        Colour(p, 20, 20, 20);
}

// A spark flying out from the master's front.
inline void LaunchHitSpark(CVelEffect& effect, int back, const HitSparkLook& look)
{
    CEffectPrim* p = effect.LaunchKind(5);
    if (!p)
        return;
    p->angle = F(back - 40 + R(80));
    p->tilt = F(R(100) - 50);
    TurnedTilted(*p, p->angle, p->tilt);
    const int d = R(4) + 4;
    p->relPos = M(*p, 0.0f, 0.0f, F(d)) + Vec3f{0.0f, -10.0f, 0.0f};
    p->scale = F(R(look.speedRange) + look.speedBase) / 100.0f;
    p->duration = R(24) + 6;
    p->scaleSpeed = -0.5f * p->scale / F(p->duration);
    HitSparkSize(*p, look);
    p->fadeOutFrame = 0;
    Sprite(*p, kSparkSprite);
    p->trailLength = 3;
    p->ResetSegments();
}

// A spark that falls and bounces behind the master.
inline void LaunchBouncingSpark(CVelEffect& effect, int back, const HitSparkLook& look)
{
    CEffectPrim* p = effect.LaunchKind(6);
    if (!p)
        return;
    p->angle = F(back + 140 + R(80));
    p->tilt = F(R(100) - 50);
    TurnedTilted(*p, p->angle, p->tilt);
    const int d = R(4) + 4;
    p->relPos = M(*p, 0.0f, 0.0f, F(d)) + Vec3f{0.0f, -10.0f, 0.0f};
    Turned(*p, p->angle);
    p->duration = R(24) + 6;
    p->scale = F(R(90) + 60) / 100.0f;
    p->scaleSpeed = -0.5f * p->scale / F(p->duration);
    p->riseSpeed = F(R(90) + 30) / -100.0f;
    p->riseAccel = -(p->riseSpeed / F(p->duration) * 2.0f);
    HitSparkSize(*p, look);
    p->fadeOutFrame = 0;
    Sprite(*p, kSparkSprite);
    p->trailLength = 3;
    p->ResetSegments();
}

} // namespace recipe
