// Light around the master: bands, flat rings and domes, and sparkles that rise or fall
// around it (the blessing, healing, cleansing, poison and impact auras).

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"

namespace auras_and_sparkles
{

using recipe::F;
using recipe::R;

constexpr const char* kAlphaDown = "effect\\alpha_down.tga";
constexpr const char* kHealSound = "_heal_effect.wav";
constexpr const char* kPoisonSound = "effect\\assasin_enchantpoison.wav";

using recipe::Draw;

// A sparkle drifting down around the master at speed S and size C.
CEffectPrim* LaunchSparkle(CVelEffect& effect, Draw speed, Draw size, const char* sprite)
{
    CEffectPrim* p = effect.LaunchKind(5);
    if (!p)
        return nullptr;
    p->duration = 40;
    recipe::Turned(*p, F(R(360)));
    p->relPos = recipe::M(*p, 0.0f, 0.0f, F(R(6) + 2));
    recipe::Tilted(*p, 90.0f);
    p->scale = speed.Take();
    p->scaleSpeed = p->scale / F(p->duration) * -0.5f;
    p->height = size.Take();
    p->spinSpeed = 3.0f;
    p->alpha = 0.0f;
    p->alphaSpeed = p->maxAlpha / 10.0f;
    p->fadeOutFrame = recipe::FadeLast(*p, 5);
    recipe::Sprite(*p, sprite);
    p->ResetSegments();
    return p;
}

// A spark rising on a small circle around the master.
void LaunchHealSpark(CVelEffect& effect, int duration, const char* sprite)
{
    CEffectPrim* p = effect.LaunchKind(7);
    if (!p)
        return;
    p->radius = 3.0f;
    p->duration = duration;
    p->angle = F(R(360));
    p->riseSpeed = -1.2f;
    p->riseAccel = p->riseSpeed / F(p->duration) / -1.5f;
    recipe::Turned(*p, p->angle);
    p->relPos = recipe::M(*p, 0.0f, 0.0f, p->radius);
    p->height = 0.55f;
    p->fadeOutFrame = recipe::FadeLast(*p, 3);
    recipe::Sprite(*p, sprite);
    p->ResetSegments();
}

// A standing band of the heal auras.
CEffectPrim* LaunchHealBand(CVelEffect& effect, float radius, float height, float maxAlpha)
{
    CEffectPrim* p = effect.LaunchKind(13);
    if (!p)
        return nullptr;
    p->duration = 100;
    p->extentY = radius;
    p->extentX = radius;
    p->size = height;
    p->alpha = 0.0f;
    p->maxAlpha = maxAlpha;
    p->alphaSpeed = p->maxAlpha / 30.0f;
    recipe::Textures(*p, {kAlphaDown});
    return p;
}

// The flat ring and the dome of an impact.
void LaunchImpactRing(CVelEffect& effect)
{
    if (CEffectPrim* p = effect.LaunchKind(12))
    {
        p->duration = 20;
        p->renderFlags |= 0x200;
        p->maxAlpha = 180.0f;
        p->tilt = 90.0f;
        p->radiusSpeed = 1.75f;
        p->radiusAccel = p->radiusSpeed / F(p->duration) * -0.5f;
        p->extentX = 5.0f;
        p->alpha = 0.0f;
        p->alphaSpeed = p->maxAlpha / 15.0f;
        p->fadeOutFrame = p->duration - 15;
        p->ResetSegments();
        recipe::Textures(*p, {"effect\\ring_yellow.tga"});
    }
    if (CEffectPrim* p = effect.LaunchKind(14))
    {
        p->duration = 20;
        p->radiusSpeed = 1.35f;
        p->radiusAccel = p->radiusSpeed / F(p->duration) * -0.5f;
        p->angleSpeed = 3.0f;
        p->alpha = 0.0f;
        p->maxAlpha = 240.0f;
        p->alphaSpeed = p->maxAlpha / 7.0f;
        p->fadeOutFrame = p->duration - 15;
        recipe::Textures(*p, {"effect\\대폭발.tga"});
    }
}

bool IsMin()
{
    return CEffectEnvironment::Current().IsMinEffect();
}

} // namespace auras_and_sparkles

void CVelEffect::ProcessEffect42()
{
    using namespace auras_and_sparkles;
    FollowMaster();
    if (m_frame == 0)
    {
        PlayEffectSound("effect\\EF_Blessing.wav");
        if (CEffectPrim* p = LaunchKind(12))
        {
            p->duration = m_duration;
            p->flags |= 0x1;
            p->renderFlags |= 0x200;
            p->radius = 10.0f;
            p->tilt = 90.0f;
            recipe::Colour(*p, 32, 176, 232);
            p->alpha = 0.0f;
            p->maxAlpha = 100.0f;
            p->alphaSpeed = p->maxAlpha / 30.0f;
            p->fadeOutFrame = p->duration - 30;
            p->ResetSegments();
            recipe::Textures(*p, {kAlphaDown});
        }
    }
    if (m_frame == 0 || m_frame == 3 || m_frame == 6 || m_frame == 9)
    {
        if (CEffectPrim* p = LaunchKind(5))
        {
            p->duration = m_duration;
            p->frameInterval = 2;
            p->alpha = F(200 - 6 * m_frame);
            p->relPos = Vec3f{0.0f, -25.0f, 0.0f};
            recipe::Sprite(*p, "이팩트\\축복");
            p->ResetSegments();
        }
    }
    if (m_frame % 4 != 0)
        return;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = 80;
    p->flags |= 0x80;
    recipe::Turned(*p, F(R(360)));
    p->relPos = recipe::M(*p, 0.0f, -25.0f, F(R(7) + 2));
    recipe::Tilted(*p, -90.0f);
    p->scale = F(R(20) + 20) / 100.0f;
    p->scaleSpeed = p->scale / F(p->duration) * -0.5f;
    p->alpha = 0.0f;
    p->height = 0.5f;
    p->fadeOutFrame = recipe::FadeLast(*p, 5);
    p->alphaSpeed = p->maxAlpha / 10.0f;
    recipe::Sprite(*p, "이팩트\\particle6");
    p->ResetSegments();
}

void CVelEffect::ProcessEffect73()
{
    using recipe::F;
    const int a = MasterBackAngle();
    if (m_frame == 0 || m_frame == 5)
    {
        if (CEffectPrim* p = LaunchKind(13))
        {
            p->duration = 20 - m_frame;
            p->angle = F(a + 20 * m_frame);
            recipe::TiltedTurned(*p, p->tilt, p->angle);
            p->extentY = 8.0f;
            p->extentYSpeed = 0.5f;
            p->extentYAccel = -0.03f;
            p->extentX = 3.0f;
            p->extentXSpeed = 0.5f;
            p->extentXAccel = -0.03f;
            p->size = 3.5f;
            p->alpha = F(240 - 7 * m_frame);
            p->fadeOutFrame = recipe::FadeLast(*p, 2);
            recipe::Textures(*p, {"effect\\ring_blue.tga"});
        }
    }
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(12);
    if (!p)
        return;
    p->duration = 50;
    p->renderFlags |= 0x200;
    p->tilt = 90.0f;
    p->radius = 8.0f;
    p->radiusSpeed = 0.7f;
    p->radiusAccel = -(p->radiusSpeed / 30.0f);
    p->extentX = 5.0f;
    p->switchFrame = 20;
    p->switchScaleSpeed = 0.0f;
    p->switchScale = 0.08f;
    p->alpha = 45.0f;
    p->fadeOutFrame = 35;
    p->ResetSegments();
    recipe::Textures(*p, {"effect\\ring_yellow.tga"});
}

bool CVelEffect::ProcessEffect170()
{
    if (m_frame == 7 || m_frame == 20)
    {
        PlayEffectSound("effect\\EF_MagnumBreak.wav");
        auras_and_sparkles::LaunchImpactRing(*this);
    }
    if (m_frame >= 300)
        return false;
    ProcessStr();
    return true;
}

void CVelEffect::ProcessEffect21()
{
    using namespace auras_and_sparkles;
    if (m_frame % (IsMin() ? 15 : 5) != 0)
        return;
    if (m_frame == 0)
        PlayEffectSound("effect\\EF_Detoxication.wav");
    LaunchSparkle(*this, Draw{30, 30, 100.0f}, Draw{50, 40, 100.0f}, "이팩트\\particle2");
}

void CVelEffect::ProcessEffect493()
{
    using namespace auras_and_sparkles;
    switch (m_frame)
    {
    case 0:
    case 5:
    case 11:
    case 18:
    case 26:
    case 40:
        PlayEffectSound(kPoisonSound);
        break;
    default:
        break;
    }
    if (m_frame % 3 == 0)
        LaunchSparkle(*this, Draw{50, 30, 100.0f}, Draw{20, 20, 100.0f}, "이팩트\\particle3");
}

void CVelEffect::ProcessEffect20(int8_t variant)
{
    using namespace auras_and_sparkles;
    if (variant == 1)
    {
        if (m_frame % 9 != 0)
            return;
        CEffectPrim* p = LaunchSparkle(*this, Draw{30, 30, 100.0f}, Draw{50, 40, 170.0f}, "이팩트\\particle3");
        if (p && m_effectId == 772)
            p->renderFlags = 0x201;
        return;
    }
    if (m_frame % 5 != 0)
        return;
    if (m_frame == 0)
    {
        PlayEffectSound(kPoisonSound);
        PlayEffectSound("effect\\EF_PoisonAttack.wav");
    }
    LaunchSparkle(*this, Draw{30, 30, 100.0f}, Draw{50, 40, 100.0f}, "이팩트\\particle3");
}

void CVelEffect::ProcessEffect9()
{
    using namespace auras_and_sparkles;
    if (m_frame == 0)
    {
        if (CEffectPrim* p = LaunchKind(12))
        {
            p->duration = m_duration;
            p->spreadAngle = 22.5f;
            p->height = 7.0f;
            p->tilt = 90.0f;
            recipe::Tilted(*p, 90.0f);
            p->alpha = 128.0f;
            p->fadeOutFrame = recipe::FadeLast(*p, 3);
            p->ResetSegments();
            recipe::Textures(*p, {"effect\\ring_yellow.tga"});
        }
        if (CEffectPrim* p = LaunchKind(13))
        {
            p->duration = m_duration;
            p->extentY = 6.0f;
            p->extentX = 6.0f;
            p->sizeSpeed = 2.0f;
            p->sizeAccel = p->sizeSpeed / recipe::DivisorF(p->duration) / -1.5f;
            p->maxSize = 50.0f;
            p->alpha = 128.0f;
            p->fadeOutFrame = recipe::FadeLast(*p, 3);
            recipe::Textures(*p, {kAlphaDown});
        }
    }
    if (m_frame % (IsMin() ? 15 : 5) != 0)
        return;
    CEffectPrim* p = LaunchKind(16);
    if (!p)
        return;
    p->duration = 50;
    recipe::Turned(*p, F(R(360)));
    p->relPos = recipe::M(*p, 0.0f, 0.0f, F(R(5) + 2));
    recipe::Tilted(*p, 90.0f);
    p->scale = 2.0f;
    p->width = 7.0f;
    p->size = 0.25f;
    recipe::Textures(*p, {kAlphaDown});
    p->segments[0].state = 0;
}

void CVelEffect::ProcessEffect6()
{
    if (m_frame != 0)
        return;
    if (CEffectPrim* p = LaunchKind(13))
    {
        p->duration = 55;
        recipe::TiltedTurned(*p, 0.0f, 0.0f);
        p->scaleSpeed = -0.00007f;
        p->angleSpeed = -10.0f;
        p->extentY = 6.0f;
        p->extentYSpeed = 0.08f;
        p->extentX = 5.0f;
        p->size = 6.5f;
        p->sizeSpeed = -0.1f;
        p->alpha = 5.0f;
        p->maxAlpha = 245.0f;
        p->alphaSpeed = 10.0f;
        p->fadeOutFrame = recipe::FadeLast(*p, 5);
        recipe::Textures(*p, {"effect\\ring_blue.tga"});
    }
    if (CEffectPrim* p = LaunchKind(13))
    {
        p->duration = 55;
        recipe::TiltedTurned(*p, 0.0f, 0.0f);
        p->spreadAngle = 45.0f;
        p->angleSpeed = 10.0f;
        p->extentY = 4.5f;
        p->extentX = 4.5f;
        p->sizeSpeed = 2.5f;
        p->sizeAccel = p->sizeSpeed / recipe::F(p->duration) * -2.0f;
        p->alpha = 160.0f;
        p->fadeOutFrame = recipe::FadeLast(*p, 3);
        recipe::Textures(*p, {"effect\\ring_blue.tga"});
    }
}

void CVelEffect::ProcessEffect7()
{
    using namespace auras_and_sparkles;
    FollowMaster();
    if (m_frame == 0)
    {
        m_duration = 100;
        LaunchHealBand(*this, 4.5f, 35.0f, 90.0f);
        PlayEffectSound(kHealSound);
    }
    if (!IsMin() && m_frame % 9 == 0)
        LaunchHealSpark(*this, 50, "이팩트\\particle1");
}

void CVelEffect::ProcessEffect14()
{
    using namespace auras_and_sparkles;
    FollowMaster();
    if (m_frame == 0)
    {
        m_duration = 100;
        struct Band
        {
            float radius, height, maxAlpha;
        };
        for (const Band& band : {Band{2.5f, 15.0f, 16.0f}, Band{3.5f, 25.0f, 32.0f}, Band{4.5f, 35.0f, 64.0f}})
            if (CEffectPrim* p = LaunchHealBand(*this, band.radius, band.height, band.maxAlpha))
            {
                p->angleSpeed = 5.0f;
                recipe::Colour(*p, 32, 176, 232);
            }
        PlayEffectSound(kHealSound);
    }
    if (m_frame % 2 == 0)
        LaunchHealSpark(*this, 30, "이팩트\\particle2");
}

void CVelEffect::ProcessEffect138(int8_t variant)
{
    if (m_frame != 0)
        return;
    for (int i = 0; i < 3; ++i)
    {
        CEffectPrim* p = LaunchKind(13);
        if (!p)
            continue;
        p->duration = m_duration;
        p->angleSpeed = -3.0f;
        p->extentY = recipe::F(i + 4);
        p->extentX = recipe::F(i) + 2.5f;
        p->size = recipe::F((4 - i) * (6 - 2 * i)) + 3.5f;
        p->spinSpeed = -0.5f;
        p->alpha = 240.0f;
        recipe::Textures(*p, {variant == 1 ? "effect\\ring_white.tga" : "effect\\magic_red.tga"});
    }
}

void CVelEffect::ProcessEffect63()
{
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(14);
    if (!p)
        return;
    p->duration = 250;
    p->radius = 13.5f;
    p->relPos.y = -10.0f;
    p->angle = 2.0f;
    p->alpha = 100.0f;
    recipe::Textures(*p, {"effect\\대폭발.tga"});
}
