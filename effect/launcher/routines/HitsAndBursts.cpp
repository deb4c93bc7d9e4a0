// The short bursts at the master: the hit sparks of ordinary attacks, ice shards, ray
// bursts, the shrinking glow of endure, converging streaks and the spinning fire ring.
// Most of them work on the screen: their primitives stand at the effect's screen anchor,
// which these routines move to the master's projected point every frame.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"

namespace hits_and_bursts
{

using recipe::F;
using recipe::R;

// Two crossed streaks turning at the master (the heavier hits).
void LaunchCrossedStreaks(CVelEffect& effect, int widthBase, int heightRange, int heightBase, float heightSpeed)
{
    const int a = R(360);
    for (int roll : {a, a + 90})
    {
        CEffectPrim* p = effect.LaunchKind(0);
        if (!p)
            continue;
        p->duration = 17;
        p->relPos.y = -20.0f;
        p->spin = F(roll);
        p->spinSpeed = -5.0f;
        p->spinAccel = p->spinSpeed / F(p->duration) / -1.5f;
        p->width = F(R(5) + widthBase);
        p->size = F(R(heightRange) + heightBase);
        p->widthSpeed = -(p->width / F(p->duration));
        p->sizeSpeed = heightSpeed;
        p->sizeAccel = 0.5f;
        p->fadeOutFrame = recipe::FadeLast(*p, 2);
        recipe::Textures(*p, {"effect\\lens2.tga"});
        p->segments[0].state = 0;
    }
}

// The ray bursts of the bash and the flasher: fading in to 200, out over the last third.
recipe::ScreenRays FadingRays(int duration, int speedBase)
{
    return recipe::ScreenRays{20, duration, {25, 5, 10.0f}, {40, 20, 1.0f}, {30, speedBase, 10.0f}, 200.0f, true, false,
                              false};
}

} // namespace hits_and_bursts

CEffectPrim* CVelEffect::LaunchKind(int kind, float x, float y, float z)
{
    m_curPrim = LaunchEffectPrim(kind, x, y, z);
    return m_curPrim;
}

int CVelEffect::MasterBackAngle() const
{
    const float facing = m_master ? m_master->angle : angle;
    int back = static_cast<int>(180.0f - facing);
    back %= 360;
    if (back < 0)
        back += 360;
    return back;
}

void CVelEffect::ProcessEffect0()
{
    using namespace hits_and_bursts;
    if (m_frame != 0)
        return;
    const int b = MasterBackAngle();
    recipe::LaunchHitBand(*this, b, recipe::HitBand{10, 2, "effect\\ring_blue.tga", 10.0f, 5.0f, 3.5f, 0.0f, 0.0f});
    if (!CEffectEnvironment::Current().IsMinEffect())
        for (int i = 0; i < 2; ++i)
            recipe::LaunchHitSpark(*this, b, recipe::HitSparkLook{90, 60, false, false});
    for (int i = 0; i < 2; ++i)
        recipe::LaunchBouncingSpark(*this, b, recipe::HitSparkLook{90, 60, false, false});
}

void CVelEffect::ProcessEffect1(int8_t variant)
{
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_hit2.wav");
    for (int i = 0; i < 8; ++i)
    {
        const int t = 45 * i;
        CEffectPrim* p = LaunchKind(0);
        if (!p)
            continue;
        p->flags = 0x1;
        p->duration = recipe::R(20) + 10;
        p->angle = recipe::F(t - 15 + recipe::R(30));
        p->spin = p->angle;
        p->scale = recipe::F(recipe::R(45) + 5) / 10.0f;
        p->scaleSpeed = -0.5f * p->scale / recipe::F(p->duration);
        p->width = recipe::F(recipe::R(15) + 5);
        p->size = recipe::F(recipe::R(20) + 20);
        p->widthSpeed = -(p->width / recipe::F(p->duration));
        p->sizeSpeed = 1.5f;
        p->sizeAccel = 0.25f;
        const float d = recipe::F(recipe::R(5));
        p->relPos = Vec3f{SinDeg(t) * d, -CosDeg(t) * d - 20.0f, 0.0f};
        if (variant == 1)
        {
            p->red = 120;
            p->green = 120;
        }
        p->alpha = 0.0f;
        p->alphaSpeed = p->maxAlpha * 0.125f;
        p->segments[0].state = 0;
        recipe::Textures(*p, {i % 2 == 1 ? "effect\\lens2.tga" : "effect\\lens1.tga"});
    }
}

void CVelEffect::ProcessEffect2()
{
    using namespace hits_and_bursts;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_hit3.wav");
    const int b = MasterBackAngle();
    recipe::LaunchHitBand(*this, b, recipe::HitBand{15, 3, "effect\\lens2.tga", 1.5f, 1.5f, -1.0f, 0.5f, 0.2f});
    recipe::LaunchHitBand(*this, b, recipe::HitBand{15, 3, "effect\\lens2.tga", 4.0f, 1.5f, -1.0f, 0.25f, 0.2f});
    for (int i = 0; i < 8; ++i)
        recipe::LaunchHitSpark(*this, b, recipe::HitSparkLook{120, 80, true, false});
}

void CVelEffect::ProcessEffect3()
{
    using namespace hits_and_bursts;
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_hit4.wav");
    const int b = MasterBackAngle();
    recipe::LaunchHitBand(*this, b, recipe::HitBand{15, 3, "effect\\lens2.tga", 4.0f, 0.5f, -1.0f, 0.25f, 0.15f});
    for (int i = 0; i < 5; ++i)
        recipe::LaunchHitSpark(*this, b, recipe::HitSparkLook{90, 60, true, false});
}

void CVelEffect::ProcessEffect4()
{
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_hit5.wav");
    hits_and_bursts::LaunchCrossedStreaks(*this, 20, 10, 30, 2.5f);
}

void CVelEffect::ProcessEffect5()
{
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_hit6.wav");
    hits_and_bursts::LaunchCrossedStreaks(*this, 10, 5, 15, 1.7f);
}

void CVelEffect::ProcessEffect51()
{
    using recipe::F;
    using recipe::R;
    if (m_frame == 0)
    {
        for (int i = 0; i < 9; ++i)
        {
            const int a = 40 * i;
            CEffectPrim* p = LaunchKind(2);
            if (!p)
                continue;
            p->duration = 15;
            p->spin = F(a - 15 + R(60));
            p->angle = p->spin;
            if (i % 3 == 0)
            {
                p->size = F(R(10) + 100);
                p->width = 10.0f;
                p->scale = F(R(45) / 10) + 12.8f;
            }
            else
            {
                p->size = F(R(5) + 45);
                p->width = 4.0f;
                p->scale = F(R(45) / 10) + 4.8f;
            }
            p->scaleSpeed = -(p->scale / F(p->duration)) / 1.5f;
            const float d = F(R(5));
            p->relPos = Vec3f{SinDeg(a) * d, -CosDeg(a) * d - 20.0f, 0.0f};
            recipe::TiltedTurned(*p, 0.0f, p->angle);
            p->stopFrame = 20;
            p->alpha = 200.0f;
            p->fadeOutFrame = p->duration - 10;
            recipe::Textures(*p, {"effect\\ice.tga"});
        }
    }
    StoreMasterScreenPoint();
    if (m_frame != 0 && m_frame != 7)
        return;
    CEffectPrim* p = LaunchKind(0);
    if (!p)
        return;
    p->duration = 25;
    p->scale = 0.85f;
    p->angle = F(R(40) - 20);
    p->width = 1.0f;
    p->size = 1.0f;
    p->switchWidthSpeed = 0.5f;
    p->switchSizeSpeed = 0.5f;
    p->sizeSpeed = 6.0f;
    p->widthSpeed = 6.0f;
    p->switchFrame = 10;
    p->fadeOutFrame = recipe::FadeLast(*p, 3);
    recipe::Textures(*p, {"effect\\smoke.tga"});
    p->segments[0].state = 0;
}

void CVelEffect::ProcessEffect16()
{
    if (CEffectEnvironment::Current().IsMinEffect())
        return;
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_Bash.wav");
    recipe::LaunchBashDisc(*this, false);
    recipe::LaunchScreenRays(*this, hits_and_bursts::FadingRays(40, 20));
}

void CVelEffect::ProcessEffect99()
{
    if (m_frame == 0)
        PlayEffectSound("effect\\hunter_flasher.wav");
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    if (CEffectPrim* p = LaunchKind(15))
    {
        p->duration = 70;
        p->flags = 0x41;
        p->renderFlags |= 0x2;
        p->relPos.y = -10.0f;
        p->width = 20.0f;
        p->size = 20.0f;
        p->alpha = 0.0f;
        p->maxAlpha = 200.0f;
        p->alphaSpeed = p->maxAlpha / 6.0f;
        recipe::AlphaKeys(*p, {40.0f, 100.0f}, {120.0f, 0.0f}, {200.0f, 80.0f});
        p->fadeOutFrame = p->duration - 10;
        recipe::Textures(*p, {"effect\\thunder_center.bmp"});
    }
    recipe::LaunchScreenRays(*this, hits_and_bursts::FadingRays(70, 50));
}

void CVelEffect::ProcessEffect98()
{
    if (m_frame == 0)
    {
        m_duration = 300;
        PlayEffectSound("effect\\black_adrenalinerush_a.wav");
    }
    if (m_frame == 30)
        PlayEffectSound("effect\\black_adrenalinerush_b.wav");
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    recipe::LaunchScreenRays(*this, recipe::ScreenRays{20, 80, {25, 5, 10.0f}, {0, 0, 1.0f}, {20, 50, 13.0f}, -1.0f,
                                                       false, false, true});
    for (int a : {0, 90, 180, 270})
    {
        CEffectPrim* p = LaunchKind(7);
        if (!p)
            continue;
        p->duration = 100;
        p->radius = 7.0f;
        p->riseSpeed = -0.1f;
        p->riseAccel = -0.002f;
        p->angle = recipe::F(a);
        p->angleAccel = 0.2f;
        p->angleSpeed = 0.3f;
        p->height = 1.2f;
        recipe::Turned(*p, recipe::F(a));
        p->fadeOutFrame = recipe::FadeLast(*p, 10);
        recipe::Sprite(*p, recipe::kSparkSprite);
        p->ResetSegments();
    }
}

void CVelEffect::ProcessEffect11()
{
    using recipe::F;
    using recipe::R;
    StoreMasterScreenPoint();
    if (m_frame == 0)
    {
        PlayEffectSound("effect\\EF_Endure.wav");
        if (CEffectPrim* p = LaunchKind(0))
        {
            p->duration = m_duration;
            p->flags |= 0x2;
            p->relPos.y = -20.0f;
            p->width = 150.0f;
            p->size = 150.0f;
            p->widthSpeed = -5.0f;
            p->sizeSpeed = -5.0f;
            p->stopFrame = p->duration - 35;
            p->widthAccel = -(p->widthSpeed / recipe::DivisorF(p->stopFrame));
            p->sizeAccel = -(p->sizeSpeed / recipe::DivisorF(p->stopFrame));
            p->alpha = 0.0f;
            p->alphaSpeed = p->maxAlpha / 20.0f;
            p->fadeOutFrame = recipe::FadeLast(*p, 3);
            recipe::Textures(*p, {"effect\\endure.tga"});
            p->segments[0].state = 0;
        }
    }
    if (m_frame >= 50)
        return;
    CEffectPrim* p = LaunchKind(0);
    if (!p)
        return;
    p->duration = 40;
    p->angle = F(R(360));
    p->spin = p->angle;
    p->scale = -4.0f;
    p->scaleSpeed = -(p->scale / F(p->duration));
    p->width = F(R(100) + 60) / 100.0f;
    p->size = F(R(20) + 30);
    p->alpha = 0.0f;
    p->alphaSpeed = p->maxAlpha / 20.0f;
    p->fadeOutFrame = recipe::FadeLast(*p, 3);
    const float r = F(R(40) + 100);
    const int yaw = CEffectPrim::Whole(p->angle);
    p->relPos = Vec3f{SinDeg(yaw) * r, -CosDeg(yaw) * r - 20.0f, 0.0f};
    recipe::Textures(*p, {"effect\\alpha_down.tga"});
}

void CVelEffect::ProcessEffect38()
{
    using recipe::F;
    using recipe::R;
    StoreMasterScreenPoint();
    FollowMaster();
    if (m_frame == 0)
    {
        PlayEffectSound("effect\\EF_DecAgility.wav");
        if (CEffectPrim* p = LaunchKind(0))
        {
            p->duration = m_duration;
            p->relPos.y = -80.0f;
            p->angle = 180.0f;
            p->scale = 1.0f;
            p->scaleSpeed = -(p->scale / recipe::DivisorF(p->duration));
            p->width = 40.0f;
            p->size = 10.0f;
            p->alpha = 0.0f;
            p->maxAlpha = 200.0f;
            p->alphaSpeed = p->maxAlpha / 15.0f;
            p->fadeOutFrame = p->duration - 15;
            recipe::Textures(*p, {"effect\\slow.bmp"});
            p->segments[0].state = 0;
        }
    }
    if (m_frame % 2 != 0)
        return;
    CEffectPrim* p = LaunchKind(16);
    if (!p)
        return;
    p->duration = 50;
    recipe::Turned(*p, F(R(360)));
    p->relPos = recipe::M(*p, 0.0f, 0.0f, F(R(7) + 2));
    p->relPos.y -= 20.0f;
    recipe::Tilted(*p, -90.0f);
    p->scaleSpeed = 0.015f;
    p->width = F(R(60) + 30) / 10.0f;
    p->size = 0.18f;
    p->alpha = 0.0f;
    p->maxAlpha = 200.0f;
    p->alphaSpeed = p->maxAlpha / 20.0f;
    p->fadeOutFrame = p->duration - 20;
    recipe::Textures(*p, {"effect\\ac_center2.tga"});
    p->segments[0].state = 0;
}

void CVelEffect::ProcessEffect50()
{
    StoreMasterScreenPoint();
    if (m_frame != 0)
        return;
    const int a = recipe::R(360);
    CEffectPrim* p = LaunchKind(0);
    if (!p)
        return;
    p->duration = 30;
    p->relPos.y = -20.0f;
    p->width = 10.0f;
    p->size = 10.0f;
    p->widthSpeed = 5.7f;
    p->sizeSpeed = 5.7f;
    p->spin = recipe::F(a);
    p->spinSpeed = -18.0f;
    p->spinAccel = p->spinSpeed / recipe::F(p->duration) / -2.5f;
    p->fadeOutFrame = recipe::FadeLast(*p, 2);
    recipe::Textures(*p, {"effect\\FireRing.tga"});
    p->segments[0].state = 0;
}
