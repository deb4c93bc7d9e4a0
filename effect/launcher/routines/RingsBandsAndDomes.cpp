// Flat rings, bands and domes standing where the effect was launched: shock waves, portal
// rings, the teleport column, the blade arc and two looping ground rings with sparks.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"

namespace rings_bands_and_domes
{

using recipe::F;
using recipe::R;

constexpr const char* kRingBlue = "effect\\ring_blue.tga";
constexpr const char* kSparkSprite = "이팩트\\particle1";

// The radius slows to a stop over half its life.
void EaseRadius(CEffectPrim& prim)
{
    prim.radiusAccel = prim.radiusSpeed / recipe::DivisorF(prim.duration) * -0.5f;
}

// A ring of the shock wave: flat, widening and fading in.
void LaunchShockRing(CVelEffect& effect, int life, int fadeFrame, const char* texture)
{
    CEffectPrim* p = effect.LaunchKind(12);
    if (!p)
        return;
    p->duration = life;
    p->renderFlags |= 0x200;
    p->tilt = 90.0f;
    p->radiusSpeed = 1.75f;
    EaseRadius(*p);
    p->extentX = 12.0f;
    p->alpha = 0.0f;
    p->alphaSpeed = p->maxAlpha / 15.0f;
    p->fadeOutFrame = fadeFrame;
    p->ResetSegments();
    recipe::Textures(*p, {texture});
}

struct ShockWave
{
    int life1;
    int fade1;
    int life2;
    int fade2;
    const char* ring;
    const char* dome;
};

// A ring, a turning dome and a second ring.
void LaunchShockWave(CVelEffect& effect, const ShockWave& wave)
{
    LaunchShockRing(effect, wave.life1, wave.fade1, wave.ring);
    if (CEffectPrim* p = effect.LaunchKind(14))
    {
        p->duration = wave.life1;
        p->radiusSpeed = 1.15f;
        EaseRadius(*p);
        p->angleSpeed = 3.0f;
        p->alpha = 0.0f;
        p->alphaSpeed = p->maxAlpha / 15.0f;
        p->fadeOutFrame = wave.fade1;
        recipe::Textures(*p, {wave.dome});
    }
    LaunchShockRing(effect, wave.life2, wave.fade2, wave.ring);
}

// A blue ring lying on the ground that widens to a stop and fades over its second half.
void LaunchPortalRing(CVelEffect& effect)
{
    CEffectPrim* p = effect.LaunchKind(12);
    if (!p)
        return;
    p->duration = 30;
    p->relPos.y = -1.0f;
    p->extentX = 8.0f;
    p->tilt = 90.0f;
    recipe::Tilted(*p, 90.0f);
    p->radiusSpeed = 1.0f;
    EaseRadius(*p);
    p->fadeOutFrame = recipe::FadeLast(*p, 2);
    p->ResetSegments();
    recipe::Textures(*p, {kRingBlue});
}

} // namespace rings_bands_and_domes

void CVelEffect::ProcessEffect17()
{
    using namespace rings_bands_and_domes;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_MagnumBreak.wav");
    LaunchShockWave(*this, {m_duration, m_duration - 15, 30, 15, "effect\\ring_yellow.tga", "effect\\대폭발.tga"});
}

void CVelEffect::ProcessEffect942()
{
    using namespace rings_bands_and_domes;
    if (m_frame != 0)
        return;
    PlayListenerSound("effect\\wizard_waterball_chulung.wav");
    LaunchShockWave(*this, {30, 10, 20, 10, kRingBlue, "effect\\ice.tga"});
}

void CVelEffect::ProcessEffect36()
{
    using namespace rings_bands_and_domes;
    if (m_frame == 0)
    {
        struct Band
        {
            float radius;
            float turn;
            float height;
        };
        for (const Band& band : {Band{3.5f, 4.0f, 40.0f}, Band{4.0f, 5.0f, 50.0f}})
        {
            CEffectPrim* p = LaunchKind(13);
            if (!p)
                continue;
            p->duration = m_duration;
            p->spreadAngle = 36.0f;
            p->alpha = 0.0f;
            p->maxAlpha = 128.0f;
            p->alphaSpeed = p->maxAlpha / 6.0f;
            p->fadeOutFrame = p->duration - 6;
            p->extentY = band.radius;
            p->extentX = band.radius;
            p->angleSpeed = band.turn;
            p->size = band.height;
            recipe::Textures(*p, {kRingBlue});
        }
    }
    if (m_frame % 14 == 0)
        LaunchPortalRing(*this);
}

void CVelEffect::ProcessEffect35()
{
    using namespace rings_bands_and_domes;
    if (m_frame % 14 != 0)
        return;
    PlayEffectSound("effect\\EF_ReadyPortal.wav");
    LaunchPortalRing(*this);
}

void CVelEffect::ProcessEffect140()
{
    LaunchBand();
}

void CVelEffect::ProcessEffect34()
{
    using namespace rings_bands_and_domes;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_Teleportation.wav");
    CEffectPrim* p = LaunchKind(13);
    if (!p)
        return;
    p->duration = 60;
    p->flags |= 0x1;
    p->extentY = 4.0f;
    p->extentX = 4.0f;
    p->sizeSpeed = 5.0f;
    p->sizeAccel = 0.25f;
    p->angleSpeed = 2.0f;
    p->fadeOutFrame = 0;
    recipe::Textures(*p, {kRingBlue});
}

void CVelEffect::ProcessEffect122()
{
    using namespace rings_bands_and_domes;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\assasin_sonicblow.wav");
    const float a = F(MasterBackAngle());
    const int r1 = platform::Random::Next();
    const int r2 = platform::Random::Next();
    platform::Random::Next(); // the third draw is not used
    CEffectPrim* p = LaunchKind(13);
    if (!p)
        return;
    p->duration = 12;
    p->angle = a;
    p->tilt = -90.0f;
    recipe::TiltedTurned(*p, -90.0f, a);
    p->velocity = recipe::M(*p, 0.0f, -2.0f, 0.0f);
    p->bindOffset = p->bindOffset + p->velocity;
    p->relPos = Vec3f{F((r1 % 10 + 1) / 4), F((r2 % 20 + 1) / 2 - 11), 0.0f};
    p->scale = 0.4f;
    p->scaleSpeed = p->scale / recipe::DivisorF(p->duration) * -0.5f;
    p->extentY = 7.0f;
    p->extentX = 4.0f;
    p->size = 3.5f;
    p->fadeOutFrame = recipe::FadeLast(*p, 2);
    recipe::Textures(*p, {"effect\\magic_red.tga"});
}

void CVelEffect::ProcessEffect8()
{
    using namespace rings_bands_and_domes;
    if (m_frame % 20 == 0)
    {
        if (CEffectPrim* p = LaunchKind(12))
        {
            p->duration = m_duration;
            p->renderFlags |= 0x200;
            p->radius = 2.0f;
            p->spreadAngle = 22.5f;
            p->extentX = 10.0f;
            p->tilt = 90.0f;
            // This tilt is taken from the float pitch as it stands, not in whole degrees.
            p->transform.MakeRotateX(p->tilt / 180.0f * 3.141592f);
            p->radiusSpeed = 1.25f;
            EaseRadius(*p);
            p->alpha = 200.0f;
            p->fadeOutFrame = recipe::FadeLast(*p, 2);
            p->ResetSegments();
            recipe::Textures(*p, {"EFFECT\\RING_YELLOW.TGA"});
        }
    }
    if (m_frame % 2 == 0)
    {
        if (CEffectPrim* p = LaunchKind(7))
        {
            const int k = R(200) / 100;
            p->radius = 0.7f * F(k) + 1.0f;
            p->duration = 40;
            p->angle = F(R(360));
            p->angleSpeed = F(3 * k + 3);
            p->riseSpeed = F(60 - R(240)) / 100.0f;
            p->riseAccel = p->riseSpeed / recipe::DivisorF(p->duration) * -0.5f;
            recipe::Turned(*p, p->angle);
            p->relPos = recipe::M(*p, 0.0f, 0.0f, p->radius);
            p->height = 0.2f;
            p->fadeOutFrame = recipe::FadeLast(*p, 3);
            recipe::Sprite(*p, kSparkSprite);
            p->ResetSegments();
        }
    }
}

void CVelEffect::ProcessEffect61()
{
    using namespace rings_bands_and_domes;
    // The schedule repeats every 145 frames; the effect never reaches its duration.
    if (m_frame == 145)
        m_frame = 0;
    if (m_frame == 0)
    {
        if (CEffectPrim* p = LaunchKind(12))
        {
            p->duration = 158;
            p->flags |= 0x1;
            p->radius = 15.0f;
            p->relPos.y = -1.0f;
            p->tilt = 90.0f;
            p->alpha = 0.0f;
            p->maxAlpha = 128.0f;
            p->alphaSpeed = p->maxAlpha / 10.0f;
            p->fadeOutFrame = p->duration - 10;
            p->ResetSegments();
            recipe::Textures(*p, {"effect\\alpha_down.tga"});
        }
    }
    if (m_frame % 28 == 0 && m_frame < 117)
    {
        if (CEffectPrim* p = LaunchKind(12))
        {
            p->duration = 80;
            p->extentX = 4.0f;
            p->tilt = 90.0f;
            p->relPos.y = -1.0f;
            recipe::Tilted(*p, 90.0f);
            p->radius = 14.0f;
            p->radiusSpeed = -0.15f;
            p->alpha = 5.0f;
            p->maxAlpha = 200.0f;
            p->alphaSpeed = 10.0f;
            p->fadeOutFrame = recipe::FadeLast(*p, 5);
            p->ResetSegments();
            recipe::Textures(*p, {kRingBlue});
        }
    }
    if (m_frame % 10 == 0)
    {
        if (CEffectPrim* p = LaunchKind(7))
        {
            const int k = R(200) / 100;
            p->radius = 0.75f * F(k) + 5.0f;
            p->radiusSpeed = 0.0005f;
            p->duration = 130;
            p->angle = F(R(360));
            platform::Random::Next(); // drawn and dropped
            p->angleSpeed = 2.0f;
            p->riseSpeed = -0.2f;
            p->riseAccel = p->riseSpeed / recipe::DivisorF(p->duration) / -1.5f;
            recipe::Turned(*p, p->angle);
            p->relPos = recipe::M(*p, 0.0f, 0.0f, p->radius);
            p->height = F(R(10) / 10) + 0.7f;
            p->fadeOutFrame = recipe::FadeLast(*p, 3);
            recipe::Sprite(*p, kSparkSprite);
            p->ResetSegments();
        }
    }
}
