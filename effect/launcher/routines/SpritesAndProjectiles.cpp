// Sprite animations and sprite particles at the master (a splash, holy water, motes, a
// festive sprite, falcon strikes, bouncing coins, a dark breath, smoke, fireflies) and
// things sent through the air: fire bolts falling onto the master, fireballs flying to
// the target point and sparks spiralling along the line to it.

#include "actor/ActorFunctions.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"

#include <cmath>
#include <cstdio>

namespace sprites_and_projectiles
{

using recipe::F;
using recipe::R;

constexpr const char* kParticle1 = "이팩트\\particle1";
constexpr const char* kFireBallSound = "effect\\EF_FireBall.wav";

// A mote circling and sinking around the master.
CEffectPrim* LaunchMote(CVelEffect& effect, int duration, float radius)
{
    CEffectPrim* p = effect.LaunchKind(7);
    if (!p)
        return nullptr;
    p->duration = duration;
    p->radius = radius;
    return p;
}

// A fireball from the master to the target point in 20 frames, turned aside by c degrees.
CEffectPrim* LaunchFireBall(CVelEffect& effect, int turn, float size)
{
    CEffectPrim* p = effect.LaunchKind(5);
    if (!p)
        return nullptr;
    p->duration = 20;
    p->flags |= 0x120;
    effect.LaunchFlight(turn, true);
    p->height = size;
    return p;
}

void FinishFireBall(CEffectPrim& p)
{
    recipe::Sprite(p, "이팩트\\fireball");
    p.ResetSegments();
}

} // namespace sprites_and_projectiles

int& CVelEffect::SharedStrikes()
{
    static int count = 0;
    return count;
}

void CVelEffect::ProcessEffect39()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_Aqua.wav");
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = m_duration;
    p->relPos.y = -20.0f;
    p->frameInterval = 2;
    p->loopFrames = 0;
    recipe::Sprite(*p, "이팩트\\성수뜨기");
    p->ResetSegments();
}

bool CVelEffect::ProcessEffect86()
{
    using namespace sprites_and_projectiles;
    if (m_frame == 70)
        PlayEffectSound("effect\\priest_aspersio.wav");
    if (m_frame > 60 && m_frame < 140 && m_frame % 5 == 0)
    {
        m_duration = 400;
        if (CEffectPrim* p = LaunchMote(*this, 40, 1.5f))
        {
            p->riseSpeed = 0.19f;
            p->riseAccel = 0.01f;
            p->angle = F(R(360));
            p->height = 1.2f;
            recipe::Turned(*p, p->angle);
            p->relPos = recipe::M(*p, 0.0f, -30.0f, p->radius);
            p->fadeOutFrame = 30;
            recipe::Sprite(*p, kParticle1);
            p->ResetSegments();
        }
    }
    ProcessStr();
    return true;
}

void CVelEffect::ProcessEffect71()
{
    using namespace sprites_and_projectiles;
    if (m_frame % 130 != 0)
        return;
    m_duration = 200;
    CEffectPrim* p = LaunchMote(*this, 300, 0.1f);
    if (!p)
        return;
    p->radiusSpeed = 0.2f;
    p->riseSpeed = 0.1f;
    p->riseAccel = 0.005f;
    p->angle = 2.0f;
    p->angleSpeed = 15.0f;
    p->angleAccel = -0.01f;
    p->height = 1.2f;
    recipe::Turned(*p, 2.0f);
    p->relPos = recipe::M(*p, 0.0f, -30.0f, p->radius);
    recipe::Sprite(*p, kParticle1);
    p->ResetSegments();
}

void CVelEffect::ProcessEffect165()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->flags |= 0x200;
    p->duration = 125;
    p->relPos.y = -10.0f;
    if (!(m_params[0] > 0.0f))
        m_params[0] = 1.0f;
    if (!(m_params[1] >= 1.0f))
        m_params[1] = 1.0f;
    // A delay from message 46 is held inside the int range before it is cut.
    p->frameInterval = recipe::ClampedInt(m_params[1]);
    recipe::Sprite(*p, "이팩트\\크리스마스");
    const int a = recipe::R(10);
    p->height = a % 3 == 1 ? 0.01f : 1.0f;
    p->SetAction(a / 2, 1, 1);
    p->ResetSegments();
}

void CVelEffect::ProcessEffect115()
{
    using namespace sprites_and_projectiles;
    if (m_frame == 5)
        PlayEffectSound("effect\\hunter_blitzbeat_1st.wav");
    if (m_frame == 30)
        PlayEffectSound("effect\\hunter_blitzbeat.wav");
    FollowMaster();
    const float facing = m_master ? m_master->angle : 0.0f;
    if (m_frame == 0)
    {
        SharedStrikes() = 0;
        for (int i = 0; i < 10; ++i)
        {
            CEffectPrim* p = LaunchKind(16);
            if (!p)
                continue;
            p->duration = 20;
            p->renderFlags |= 0x200;
            p->angle = facing;
            recipe::Turned(*p, p->angle);
            const int c = R(360);
            p->bindOffset = p->bindOffset + recipe::M(*p, 0.0f, 0.0f, 15.0f);
            p->relPos = Vec3f{3.5f * SinDeg(c), -7.0f, -3.5f * CosDeg(c)};
            p->scale = -1.2f;
            p->scaleSpeed = -0.1f;
            p->width = F(R(40) + 20) / 10.0f;
            p->size = 0.2f;
            p->widthSpeed = 0.1f;
            p->widthAccel = -0.01f;
            p->alpha = 0.0f;
            p->maxAlpha = 250.0f;
            p->switchFrame = 10;
            p->switchScale = -0.3f;
            p->switchScaleSpeed = 0.001f;
            p->alphaSpeed = p->maxAlpha * 0.5f;
            p->fadeOutFrame = p->duration - 2;
            recipe::Textures(*p, {"effect\\ac_center2.tga"});
            p->segments[0].state = 0;
        }
    }
    if (m_frame < 36 || m_frame % 3 != 0 || SharedStrikes() >= m_level)
        return;
    if (CEffectPrim* p = LaunchKind(13))
    {
        p->duration = 12;
        p->angle = F(CEffectPrim::Whole(facing));
        p->tilt = -90.0f;
        recipe::TiltedTurned(*p, -90.0f, p->angle);
        p->bindOffset = p->bindOffset + recipe::M(*p, 0.0f, -2.0f, 1.0f);
        const int x = platform::Random::Next();
        const int y = platform::Random::Next();
        p->relPos = Vec3f{F((x % 10 + 1) / 5), F((y % 20 + 1) / 2 - 12), 0.0f};
        p->scale = 0.4f;
        p->scaleSpeed = p->scale / F(p->duration) * -0.5f;
        p->extentY = 1.5f;
        p->extentX = 0.5f;
        p->size = 3.5f;
        p->fadeOutFrame = recipe::FadeLast(*p, 2);
        recipe::Textures(*p, {"effect\\magic_green.tga"});
    }
    ++SharedStrikes();
}

bool CVelEffect::ProcessEffect10()
{
    using namespace sprites_and_projectiles;
    if (m_frame == 20 && !CEffectEnvironment::Current().IsMinEffect())
        for (int i = 0; i < 5; ++i)
        {
            CEffectPrim* p = LaunchKind(6);
            if (!p)
                continue;
            p->duration = R(30) + 40;
            p->angle = F(R(12) * 30);
            recipe::Turned(*p, p->angle);
            const int t = R(2) + 2;
            p->relPos = recipe::M(*p, 0.0f, 0.0f, F(t)) + Vec3f{0.0f, -10.0f, 0.0f};
            p->scale = F(R(50) + 50) / 100.0f;
            p->scaleSpeed = p->scale / F(p->duration) / -3.5f;
            p->riseSpeed = F(R(100) + 50) / -25.0f;
            p->riseAccel = -(p->riseSpeed / F(p->duration) * 4.0f);
            p->height = 2.0f;
            p->fadeOutFrame = recipe::FadeLast(*p, 3);
            p->auxFlag = 1;
            p->frameInterval = 1;
            recipe::Sprite(*p, "이팩트\\동전");
            p->trailLength = 2;
            p->ResetSegments();
        }
    ProcessStr();
    return m_frame < 100;
}

void CVelEffect::ProcessEffect212()
{
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = 65;
    p->renderFlags |= 0x200;
    p->relPos.y = -20.0f;
    p->height = 0.8f;
    p->frameInterval = 1;
    p->green = 0;
    p->blue = 0;
    p->fadeOutFrame = 60;
    recipe::Sprite(*p, "이팩트\\DarkBreath");
    p->ResetSegments();
}

void CVelEffect::ProcessEffect373()
{
    FollowMaster();
    if (m_frame == 0)
        LaunchSmokePuff(m_targetPos.x, m_targetPos.y, m_targetPos.z);
}

void CVelEffect::ProcessEffect45()
{
    using recipe::F;
    using recipe::R;
    if (m_frame != 0)
        return;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->flags |= 0x4 | 0x80;
    p->duration = 140;
    m_duration = 140;
    p->scale = F(R(35) + 15) / 100.0f;
    p->angle = F(R(360));
    p->tilt = F(R(360));
    recipe::TurnedTilted(*p, p->angle, p->tilt);
    p->relPos = recipe::M(*p, 0.0f, 0.0f, F(R(13) + 2)) + Vec3f{0.0f, -10.0f, 0.0f};
    p->stopFrame = R(25) + 5;
    p->height = F(R(70) + 30) / 100.0f;
    p->alpha = 0.0f;
    p->maxAlpha = 80.0f;
    p->alphaSpeed = p->maxAlpha / 1.5f;
    recipe::AlphaKeys(*p, {40.0f, 100.0f}, {120.0f, 0.0f}, {200.0f, 80.0f});
    recipe::Sprite(*p, sprites_and_projectiles::kParticle1);
    p->ResetSegments();
}

void CVelEffect::ProcessEffect31()
{
    RunBoltVolley(true);
}

void CVelEffect::RunBoltVolley(bool fire)
{
    using recipe::F;
    using recipe::R;
    FollowMaster();
    if (m_frame == 12)
    {
        char sound[64];
        std::snprintf(sound, sizeof(sound), fire ? "effect\\EF_FireArrow%d.wav" : "effect\\EF_IceArrow%d.wav",
                      R(3) + 1);
        PlayEffectSound(sound);
        m_level *= 10;
    }
    const int since = m_frame - 12;
    if (since >= 0 && since % 10 == 0 && since < m_level)
    {
        if (CEffectPrim* p = LaunchKind(16))
        {
            p->duration = 70;
            p->flags = 0x14;
            const int pDraw = platform::Random::Next();
            const int qDraw = platform::Random::Next();
            p->relPos = Vec3f{F(25 + qDraw % 10), -60.0f, F(15 + pDraw % 10)};
            const int u = platform::Random::Next() % 4;
            const int v = platform::Random::Next() % 4;
            p->angle = -CalcAngleBetween(p->relPos.x, p->relPos.z, F(v - 2), F(u - 2));
            m_yaw = p->angle;
            const float ground = std::sqrt(p->relPos.x * p->relPos.x + p->relPos.z * p->relPos.z);
            p->tilt = CalcAngleBetween(-std::fabs(p->relPos.y), ground, 0.0f, 0.0f);
            m_pitch = p->tilt;
            recipe::TiltedTurned(*p, p->tilt, p->angle);
            p->scale = -2.75f;
            p->width = fire ? 14.0f : 11.5f;
            p->size = fire ? 3.5f : 3.8f;
            p->fadeOutFrame = p->duration - 20;
            if (fire)
            {
                p->textureCount = 6;
                p->frameInterval = 1;
                recipe::Textures(*p, {"effect\\불화살1.tga", "effect\\불화살2.tga", "effect\\불화살3.tga",
                                      "effect\\불화살4.tga", "effect\\불화살5.tga", "effect\\불화살6.tga"});
            }
            else
                recipe::Textures(*p, {"effect\\icearrow.tga"});
            p->segments[0].state = 0;
        }
    }
    if (fire && m_frame > 0 && m_frame % 4 == 0)
        if (CEffectPrim* p = LaunchKind(5))
        {
            p->duration = R(24) + 6;
            p->angle = m_yaw - 20.0f + F(R(40));
            p->tilt = m_pitch - 10.0f + F(R(20));
            recipe::TiltedTurned(*p, p->tilt, p->angle);
            p->relPos = m_targetPos;
            p->scale = F(R(90) + 60) / 100.0f;
            p->scaleSpeed = p->scale / F(p->duration) / -1.5f;
            p->height = F(R(30) + 20) / 100.0f;
            p->heightSpeed = -(p->height / F(p->duration));
            p->fadeOutFrame = 0;
            recipe::Sprite(*p, "이팩트\\particle4");
            p->ResetSegments();
        }
    if (m_hitFlag == 0)
        return;
    m_hitFlag = 0;
    CEffectPrim* p = LaunchKind(12);
    if (!p)
        return;
    p->duration = 30;
    p->tilt = 90.0f;
    p->radiusSpeed = 1.2f;
    p->radiusAccel = p->radiusSpeed / F(p->duration + 40) * -2.0f;
    p->extentX = 10.0f;
    p->alpha = 0.0f;
    p->alphaSpeed = p->maxAlpha / 10.0f;
    p->fadeOutFrame = p->duration - 10;
    p->ResetSegments();
    recipe::Textures(*p, {fire ? "effect\\ring_yellow.tga" : "effect\\ring_blue.tga"});
}

void CVelEffect::ProcessEffect24()
{
    using namespace sprites_and_projectiles;
    if (m_frame != 20 && m_frame != 24 && m_frame != 28 && m_frame != 32)
        return;
    PlayEffectSound(kFireBallSound);
    CEffectPrim* p = LaunchFireBall(*this, 0, 1.3f);
    if (!p)
        return;
    if (m_frame != 20)
    {
        recipe::Colour(*p, 246, 199, 76);
        p->alpha = F(180 - 50 * ((m_frame - 24) / 4));
    }
    FinishFireBall(*p);
}

void CVelEffect::ProcessEffect751()
{
    using namespace sprites_and_projectiles;
    if (m_frame == 5)
        PlayListenerSound(kFireBallSound);
    struct Volley
    {
        int first;
        int turn;
        int red, green, blue;
        int alphaBase;
    };
    static constexpr Volley kVolleys[] = {
        {0, 0, 155, 155, 255, 200}, {6, -5, 155, 255, 155, 440}, {12, 5, 255, 155, 155, 680}};
    for (const Volley& volley : kVolleys)
    {
        if (m_frame < volley.first || m_frame > volley.first + 3)
            continue;
        CEffectPrim* p = LaunchFireBall(*this, volley.turn, 1.0f);
        if (!p)
            return;
        recipe::Colour(*p, volley.red, volley.green, volley.blue);
        p->alpha = F(volley.alphaBase - 40 * m_frame);
        FinishFireBall(*p);
    }
}

void CVelEffect::ProcessEffect216(int8_t count)
{
    LaunchSpiralSparks(count, false);
}

void CVelEffect::LaunchSpiralSparks(int count, bool mirrored)
{
    if (m_frame != 0)
        return;
    for (int i = 0; i < count; ++i)
    {
        CEffectPrim* p = LaunchKind(8);
        if (!p)
            continue;
        p->duration = 60;
        p->relPos = Vec3f{0.0f, -10.0f, 0.0f};
        p->radius = p->GetDistanceTo(m_targetPos.x, m_targetPos.z);
        p->FaceTo(m_targetPos.x, m_targetPos.z);
        const float d = static_cast<CRenderObject&>(*p).angle;
        p->angle = mirrored ? d : -d;
        p->scale = p->radius / recipe::F(p->duration) * 2.0f;
        p->riseSpeed = 2.0f;
        p->riseAccel = p->riseSpeed / recipe::F(p->duration) * -2.0f;
        p->tiltSpeed = -2.0f;
        p->tiltAccel = p->tiltSpeed / recipe::F(p->duration) * -2.0f;
        p->spin = recipe::F(90 * i - 90);
        recipe::Turned(*p, p->angle);
        p->destPos = recipe::M(*p, 0.0f, 0.0f, 1.0f);
        if (mirrored)
            recipe::Colour(*p, 100, 100, 250);
        else
            recipe::Colour(*p, 250, 100, 100);
        p->height = 1.7f;
        recipe::Sprite(*p, sprites_and_projectiles::kParticle1);
        p->trailLength = 7;
        p->ResetSegments();
    }
}

void CVelEffect::ProcessEffect217()
{
    LaunchSpiralSparks(3, true);
}
