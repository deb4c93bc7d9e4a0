// Small sprite particles: dark hit sparks, bursts that grow with a repeat, stolen coins,
// sparks spiralling out of a removed trap or circling the master, sparkles, smoke and the
// snow that falls around the player.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"

namespace sparks_and_particles
{

using recipe::F;
using recipe::R;

constexpr const char* kParticle1 = "이팩트\\particle1";
// Snow falls while more than this many frames of the effect remain.
constexpr int kSnowStopsBefore = 160;

} // namespace sparks_and_particles

void CVelEffect::ProcessEffect180()
{
    if (m_frame != 0)
        return;
    const int b = MasterBackAngle();
    recipe::LaunchHitBand(*this, b, recipe::HitBand{10, 2, "effect\\ring_blue.tga", 10.0f, 5.0f, 3.5f, 0.0f, 0.0f});
    const recipe::HitSparkLook dark{90, 60, false, true};
    for (int i = 0; i < 2; ++i)
        recipe::LaunchHitSpark(*this, b, dark);
    for (int i = 0; i < 2; ++i)
        recipe::LaunchBouncingSpark(*this, b, dark);
}

void CVelEffect::ProcessEffect81()
{
    if (m_frame % 20 != 0 || m_frame >= 20 * m_repeatCount)
        return;
    const int b = MasterBackAngle();
    const float grow = 0.1f * recipe::F(m_frame);
    recipe::LaunchHitBand(*this, b,
                          recipe::HitBand{15, 2, "effect\\ring_yellow.tga", grow + 11.0f, grow + 6.0f, 2.5f, 0.0f, 0.0f});
    if (m_frame == 0)
        return;
    const recipe::HitSparkLook shrinking{90, 60, true, false};
    for (int i = 0; i < 4; ++i)
        recipe::LaunchHitSpark(*this, b, shrinking);
    for (int i = 0; i < 4; ++i)
        recipe::LaunchBouncingSpark(*this, b, shrinking);
}

void CVelEffect::ProcessEffect18()
{
    using namespace sparks_and_particles;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_Steal.wav");
    for (int i = 0; i < 10; ++i)
    {
        CEffectPrim* p = LaunchKind(6);
        if (!p)
            continue;
        p->angle = F(R(360));
        p->tilt = F(R(100) - 50);
        recipe::TurnedTilted(*p, p->angle, p->tilt);
        p->destPos = recipe::M(*p, 0.0f, 0.0f, F(R(4) + 4));
        p->relPos = p->destPos + Vec3f{0.0f, -10.0f, 0.0f};
        recipe::Turned(*p, p->angle);
        p->duration = m_duration;
        const float life = recipe::DivisorF(p->duration);
        p->scale = F(R(50) + 50) / 100.0f;
        p->scaleSpeed = p->scale / life * -0.5f;
        p->riseSpeed = F(R(90) + 60) / -100.0f;
        p->riseAccel = p->riseSpeed / life * -2.0f;
        p->height = F(R(100) + 100) / 100.0f;
        p->heightSpeed = -(p->height / life);
        p->fadeOutFrame = recipe::FadeLast(*p, 3);
        recipe::Sprite(*p, "이팩트\\particle7");
        p->ResetSegments();
    }
}

void CVelEffect::ProcessEffect100()
{
    using namespace sparks_and_particles;
    if (m_frame == 0)
        PlayEffectSound("effect\\hunter_removetrap.wav");
    if (m_frame != 0 && m_frame != 7)
        return;
    for (int i = 0; i < 12; ++i)
    {
        CEffectPrim* p = LaunchKind(7);
        if (!p)
            continue;
        p->duration = 50;
        p->radiusSpeed = 0.2f;
        platform::Random::Next(); // drawn and dropped
        p->riseSpeed = -2.0f;
        p->riseAccel = F(R(10)) / 1000.0f + 0.08f;
        p->angle = F(R(360));
        p->height = 0.8f;
        recipe::Turned(*p, p->angle);
        p->relPos = recipe::M(*p, 0.0f, 0.0f, p->radius);
        p->fadeOutFrame = 35;
        recipe::Sprite(*p, kParticle1);
        p->ResetSegments();
    }
}

void CVelEffect::ProcessEffect72()
{
    using namespace sparks_and_particles;
    FollowMaster();
    if (m_frame % 10 != 0)
        return;
    m_duration = 500 - m_frame;
    CEffectPrim* p = LaunchKind(7);
    if (!p)
        return;
    p->duration = 300;
    p->radius = 0.1f;
    p->radiusSpeed = 0.15f;
    p->riseSpeed = 0.15f;
    p->angle = 2.0f;
    p->angleSpeed = 8.0f;
    p->angleAccel = -0.01f;
    p->height = 1.2f;
    recipe::Turned(*p, p->angle);
    p->relPos = recipe::M(*p, 0.0f, -30.0f, p->radius);
    p->keyRadiusSpeed = 1;
    p->keyIndex = 0;
    p->keyTimes.push_back(95.0f);
    p->keyValues.push_back(-0.15f);
    p->keyValues2.push_back(p->radiusAccel);
    recipe::Sprite(*p, kParticle1);
    p->ResetSegments();
}

void CVelEffect::ProcessEffect171()
{
    if (m_frame % 5 != 0)
        return;
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = 10;
    recipe::Turned(*p, recipe::F(recipe::R(360)));
    recipe::Tilted(*p, 90.0f);
    p->scale = recipe::F(recipe::R(20) + 20) / 80.0f;
    p->scaleSpeed = p->scale / recipe::F(p->duration) * -0.5f;
    p->height = 0.8f;
    p->spinSpeed = 3.0f;
    p->alpha = 70.0f;
    p->alphaSpeed = p->maxAlpha / 10.0f;
    p->fadeOutFrame = recipe::FadeLast(*p, 5);
    recipe::Sprite(*p, "이팩트\\particle3");
    p->ResetSegments();
}

void CVelEffect::ProcessEffect44()
{
    using namespace sparks_and_particles;
    FollowMaster();
    if (m_frame != 0)
        return;
    const int puffs = R(4) + 1;
    for (int i = 0; i < puffs; ++i)
        LaunchSmokePuff(0.0f, 0.0f, 0.0f);
}

CEffectPrim* CVelEffect::LaunchSmokePuff(float x, float y, float z)
{
    using recipe::F;
    using recipe::R;
    CEffectPrim* p = LaunchKind(5, x, y, z);
    if (!p)
        return nullptr;
    p->duration = m_duration;
    const int pitch = R(30) + 75;
    const int yaw = R(360);
    recipe::TiltedTurned(*p, F(pitch), F(yaw));
    p->relPos.y = -9.0f;
    p->spinSpeed = 0.75f;
    p->scale = F(R(3) + 3) / 10.0f;
    p->height = 1.5f;
    p->fadeOutFrame = recipe::FadeLast(*p, 3);
    recipe::Sprite(*p, "이팩트\\굴뚝연기");
    p->ResetSegments();
    return p;
}

void CVelEffect::ProcessEffect162()
{
    using namespace sparks_and_particles;
    // Without a player there is nobody to snow around: the frame passes.
    Vec3f player;
    if (!CEffectEnvironment::Current().GetPlayerPosition(player))
        return;
    position = player;
    if (GetParam() - m_frame <= kSnowStopsBefore)
        return;
    for (int i = 0; i < 2; ++i)
    {
        CEffectPrim* p = LaunchKind(21);
        if (!p)
            continue;
        p->basePos = position;
        p->duration = 320;
        recipe::Turned(*p, F(R(360)));
        const int r = R(300) - 300;
        const float h = CEffectEnvironment::Current().GetGroundHeight(position.x, position.z) - 100.0f;
        p->relPos = recipe::M(*p, 0.0f, h, F(r));
        recipe::Tilted(*p, 90.0f);
        p->scale = -0.5f;
        p->scaleSpeed = 0.0f;
        p->height = F(R(15) + 25) / 50.0f;
        p->spinSpeed = 0.0f;
        p->alpha = 0.0f;
        p->alphaSpeed = p->maxAlpha / 10.0f;
        p->fadeOutFrame = recipe::FadeLast(*p, 5);
        recipe::Sprite(*p, "이팩트\\ef_snow");
        p->ResetSegments();
    }
}
