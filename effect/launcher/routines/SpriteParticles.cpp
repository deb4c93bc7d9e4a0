// Routines that scatter many small primitives or actor copies: flying sprite particles,
// rising ghosts and bats, falling petals, stone and ice debris with a shake of the view,
// motion-blur copies of the master and a sound-only effect.

#include "actor/CBlurPC.h"
#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"
#include "world/CWorld.h"

#include <cstdio>

using routine_steps::On;
using routine_steps::R;
using routine_steps::Value;

namespace sprite_particles
{

constexpr int kParticleLife = 60;
constexpr int kParticleTrail = 7;
constexpr int kDebrisLife = 250;
// The after-image copies' restart frame.
constexpr int kBlurRestartFrame = 9998;

// A flying particle of 60 frames, placed at relPos from the launcher.
CEffectPrim* LaunchParticle(CVelEffect& effect, const Vec3f& relPos)
{
    CEffectPrim* prim = effect.LaunchEffectPrim(8, 0.0f, 0.0f, 0.0f);
    effect.m_curPrim = prim;
    if (!prim)
        return nullptr;
    prim->duration = kParticleLife;
    prim->relPos = relPos;
    return prim;
}

// The shared part of a flying particle once it faces its way: speeds, heading and sprite.
void Fly(CEffectPrim& prim, float spin)
{
    // The heading is the facing FaceTo left, negated.
    prim.angle = -static_cast<const CRenderObject&>(prim).angle;
    const auto life = static_cast<float>(prim.duration);
    prim.scale = prim.radius / life * 2.0f;
    prim.riseSpeed = 2.0f;
    prim.riseAccel = 2.0f / life * -2.0f;
    prim.tiltSpeed = -2.0f;
    prim.tiltAccel = -2.0f / life * -2.0f;
    prim.spin = spin;
    prim.transform.MakeRotateY(DegToRad(static_cast<int>(prim.angle)));
    CVelEffect::TransformPoint(&prim.destPos, Vec3f{0.0f, 0.0f, 1.0f}, prim.transform);
    prim.auxPos = prim.destPos;
}

void SetParticleSprite(CEffectPrim& prim)
{
    prim.SetSpr(platform::AcpLiteral("이팩트\\particle1.spr").c_str());
    prim.SetAct(platform::AcpLiteral("이팩트\\particle1.act").c_str());
    prim.trailLength = kParticleTrail;
    prim.ResetSegments();
}

} // namespace sprite_particles

void CVelEffect::ProcessEffect383(int8_t kind)
{
    // The particles start where the caller left the launcher.
    if (m_frame > 4)
        return;
    for (float spin : {-90.0f, 0.0f, 90.0f})
    {
        CEffectPrim* prim = sprite_particles::LaunchParticle(*this, Vec3f{0.0f, -10.0f, 0.0f});
        if (!prim)
            return;
        prim->radius = prim->GetDistanceTo(position.x, position.z);
        const auto z = static_cast<float>(R(7) - 3);
        const auto x = static_cast<float>(R(7) - 3);
        prim->FaceTo(position.x + x, position.z + z);
        sprite_particles::Fly(*prim, spin);
        switch (kind)
        {
        case 0:
            prim->red = 160 + R(81);
            prim->green = 255;
            prim->blue = 160 + R(81);
            break;
        case 1:
            prim->red = prim->green = prim->blue = 200 + R(55);
            break;
        case 2:
            prim->red = prim->green = prim->blue = 20 + R(100);
            break;
        default:
            break;
        }
        prim->height = static_cast<float>(R(6)) * 0.1f + 1.0f;
        sprite_particles::SetParticleSprite(*prim);
    }
}

void CVelEffect::ProcessEffect378()
{
    if (m_frame != 0)
        return;
    for (float spin : {-90.0f, 0.0f, 90.0f})
    {
        CEffectPrim* prim = sprite_particles::LaunchParticle(
            *this, Vec3f{m_targetPos.x - position.x, -10.0f, m_targetPos.z - position.z});
        if (!prim)
            return;
        prim->radius = prim->GetDistanceTo(m_targetPos.x - (m_targetPos.x - position.x) * 0.5f,
                                           m_targetPos.z - (m_targetPos.z - position.z) * 0.5f);
        // They start facing away from the target.
        prim->FaceTo(2.0f * position.x - m_targetPos.x, 2.0f * position.z - m_targetPos.z);
        sprite_particles::Fly(*prim, spin);
        prim->red = 160 + R(81);
        prim->green = 160 + R(81);
        prim->blue = 255;
        prim->height = static_cast<float>(R(6)) * 0.1f + 1.5f;
        sprite_particles::SetParticleSprite(*prim);
    }
}

void CVelEffect::ProcessEffect358(int8_t kind)
{
    FollowMaster();
    if (m_frame >= 10)
        return;
    CEffectPrim* prim = LaunchEffectPrim(84, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->duration = m_duration;
    SPrimSegment& s = On(*prim, 0);
    s.corners[0] = position;
    s.angleStep = 0;
    s.param = 0;
    s.pointDone[0] = kind == 2 ? 2 : 1;
    Value(s, 2) = kind == 2 && m_frame == 0 ? 250.0f : static_cast<float>(3 * (10 - m_frame));
    s.pointDone[2] = static_cast<uint8_t>(kind);
    s.scale = 16.0f;
    s.distance = 4.0f;
    prim->height = 1.5f;
    prim->alpha = 0.0f;
    const bool ghost = kind == 0;
    prim->SetSpr(platform::AcpLiteral(ghost ? "이팩트\\유령.spr" : "이팩트\\박쥐.spr").c_str());
    prim->SetAct(platform::AcpLiteral(ghost ? "이팩트\\유령.act" : "이팩트\\박쥐.act").c_str());
    prim->frameInterval = 2;
    prim->renderFlags |= 0x200;
    prim->SetAction(0, 16, 1);
    prim->ResetSegments();
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
}

void CVelEffect::ProcessEffect618()
{
    FollowMaster();
    if (m_frame >= 12 && m_frame <= 15)
    {
        char name[40];
        std::snprintf(name, sizeof name, "effect\\EF_FireArrow%d.wav", 1 + R(3));
        PlayEffectSound(name);
    }
    if (m_frame < 0 || m_frame > 19)
        return;
    CEffectPrim* prim = LaunchEffectPrim(124, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->duration = m_duration;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.distance = static_cast<float>(2 + R(3)) * 0.15f;
    s.corners[2].y = position.y;
    const int a = R(360);
    s.corners[2].x = position.x + 8.0f * CosDeg(a);
    s.corners[2].z = position.z + 8.0f * SinDeg(a);
    for (int v = 1; v <= 4; ++v)
        Value(s, v) = static_cast<float>(R(360));
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
    prim->height = static_cast<float>(22 + R(6)) / 70.0f;
    prim->alpha = 250.0f;
    prim->SetSpr(platform::AcpLiteral("이팩트\\sakura01.spr").c_str());
    prim->SetAct(platform::AcpLiteral("이팩트\\sakura01.act").c_str());
    prim->SetAction(R(3), 36, 0);
    prim->ResetSegments();
}

void CVelEffect::ProcessEffect522()
{
    if (m_frame != 0)
        return;
    Quake(0);
    static constexpr int kSpots[5] = {-10, -5, 0, 5, 10};
    for (int z : kSpots)
        for (int x : kSpots)
            for (int n = 0; n < 4; ++n)
            {
                CEffectPrim* prim = LaunchPrim(117, 1, {n < 2 ? "effect\\stone.bmp" : "effect\\ice.tga"}, 1);
                if (!prim)
                    return;
                prim->flags = 1;
                prim->relPos = Vec3f{static_cast<float>(x), 10.0f, static_cast<float>(z)};
                prim->duration = sprite_particles::kDebrisLife;
                prim->height = static_cast<float>(300 + R(50)) / 100.0f;
                prim->size = 18.0f;
                prim->angle = static_cast<float>(R(360));
                prim->tilt = static_cast<float>(60 + R(40));
                Matrix tilt;
                tilt.MakeRotateX(DegToRad(static_cast<int>(prim->tilt)));
                Matrix turn;
                turn.MakeRotateY(DegToRad(static_cast<int>(prim->angle)));
                prim->transform.Multiply(tilt, turn);
                prim->auxTransform = prim->transform;
                prim->scale = 1.0f;
                prim->scaleSpeed = 0.01f;
                prim->alpha = 20.0f;
                prim->stopFrame = 15;
                prim->switchFrame = 12;
                prim->switchScale = -1.2f;
                prim->switchScaleSpeed = 0.0f;
                prim->fadeOutFrame = prim->duration - 10;
            }
}

void CVelEffect::LeaveBlurCopies(int every, int red, int green, int blue)
{
    // The colour goes to the master and to each copy; the launcher itself stays where the
    // master is.
    if (m_master)
        m_master->SetArgb(-1, red, green, blue);
    if (m_frame == sprite_particles::kBlurRestartFrame)
        m_frame = 0;
    if (m_frame % every != 0)
        return;
    const CGameActor* actor = m_master ? m_master->AsActor() : nullptr;
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!actor || !world)
        return;
    auto* copy = new CBlurPC(*actor);
    copy->SendMsg(this, 0, red, green, blue);
    // Into the object list only: no lookup by id may find a copy.
    if (!world->AddGameObject(copy))
        delete copy;
}

void CVelEffect::ProcessEffect617()
{
    LeaveBlurCopies(20, 155, 155, 255);
}

void CVelEffect::ProcessEffect752()
{
    LeaveBlurCopies(10, 225, 225, 255);
}

void CVelEffect::ProcessSageMagicRod()
{
    if (m_frame != 0)
        return;
    FollowMaster();
    PlayEffectSound("effect\\sage_magic rod.wav");
}
