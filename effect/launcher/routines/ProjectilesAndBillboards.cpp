// Things sent from the master to the target point or falling onto the effect's spot: ice
// bolts, spiralling soul bolts and a water ball, a spear thrown four times, electric balls,
// and billboards facing the camera at the master (a thunder ball, a water spout).

#include "actor/CRenderObject.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"

#include <cmath>

namespace projectiles_and_billboards
{

using recipe::F;
using recipe::R;

constexpr const char* kWaterSound = "effect\\wizard_waterball_chulung.wav";

// The bolts, roll step and base roll of the soul bolts by level.
struct SoulBolts
{
    int count, step, base;
};
SoulBolts SoulBoltsFor(int level)
{
    static constexpr SoulBolts kByLevel[] = {{1, 1, 0},   {2, 180, -90}, {3, 90, -90}, {4, 60, -90},
                                             {5, 45, -90}, {6, 30, -90},  {7, 25, -90}};
    return level >= 1 && level <= 7 ? kByLevel[level - 1] : SoulBolts{0, 0, 0};
}

// The facing that looks back along the flight: 180 less the facing, within 0..359.
void MirrorFacing(CEffectPrim& p)
{
    CRenderObject& facing = p;
    facing.angle = 180.0f - facing.angle;
    if (facing.angle < 0.0f)
        facing.angle += 360.0f;
}

} // namespace projectiles_and_billboards

float CVelEffect::AimAtTarget(CEffectPrim& prim)
{
    prim.FaceTo(m_targetPos.x, m_targetPos.z);
    prim.angle = -static_cast<CRenderObject&>(prim).angle;
    return prim.GetDistanceTo(m_targetPos.x, m_targetPos.z);
}

void CVelEffect::LaunchSpiralBolt(const char* sprite, float roll, float size, bool spriteFirst)
{
    using namespace projectiles_and_billboards;
    CEffectPrim* p = LaunchKind(8);
    if (!p)
        return;
    if (spriteFirst)
        recipe::Sprite(*p, sprite);
    p->duration = 40;
    p->relPos.y = -10.0f;
    p->radius = AimAtTarget(*p);
    p->scale = p->radius / F(p->duration);
    p->riseSpeed = 3.5f;
    p->riseAccel = p->riseSpeed / F(p->duration) * -2.0f;
    p->tiltSpeed = -2.0f;
    p->tiltAccel = p->tiltSpeed / F(p->duration) * -2.0f;
    p->spin = roll;
    recipe::Turned(*p, p->angle);
    p->destPos = recipe::M(*p, 0.0f, 0.0f, 1.0f);
    p->auxPos = p->destPos;
    p->height = size;
    if (!spriteFirst)
        recipe::Sprite(*p, sprite);
    p->trailLength = 12;
    p->ResetSegments();
}

void CVelEffect::ProcessEffect26()
{
    RunBoltVolley(false);
}

void CVelEffect::ProcessEffect15(int8_t variant)
{
    using namespace projectiles_and_billboards;
    if ((m_frame + 5) % 11 != 0)
        return;
    const int k = (m_frame + 5) / 11;
    const SoulBolts bolts = SoulBoltsFor(m_level);
    if (k < 1 || k > bolts.count)
        return;
    PlayEffectSound("effect\\EF_SoulStrike.wav");
    LaunchSpiralBolt(variant == 1 ? "이팩트\\particle5" : "이팩트\\particle1", F(k * bolts.step + bolts.base), 2.75f,
                     false);
}

void CVelEffect::ProcessEffect117()
{
    if (m_frame != 0)
        return;
    PlayEffectSound(projectiles_and_billboards::kWaterSound);
    LaunchSpiralBolt("이팩트\\Waterball", 0.0f, 0.75f, true);
}

void CVelEffect::ProcessEffect80()
{
    using namespace projectiles_and_billboards;
    if (m_frame != 0 && m_frame != 4 && m_frame != 8 && m_frame != 12)
        return;
    PlayEffectSound("effect\\EF_FireBall.wav");
    CEffectPrim* p = LaunchKind(5);
    if (!p)
        return;
    p->duration = 15;
    p->flags |= 0x120;
    p->relPos.y = -15.0f;
    const float distance = AimAtTarget(*p);
    MirrorFacing(*p);
    p->scale = -(distance / F(p->duration));
    recipe::Turned(*p, p->angle);
    p->height = 1.0f;
    p->frameInterval = 1;
    if (m_frame > 0)
        p->alpha = F(230 - 50 * (m_frame / 4));
    if (m_master)
        SetAction(AngleToScreenDir(m_master->angle, 1), 1, 1);
    recipe::Sprite(*p, "이팩트\\창");
    p->ResetSegments();
}

void CVelEffect::ProcessEffect93(int8_t /*variant*/)
{
    using namespace projectiles_and_billboards;
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\hunter_shockwavetrap.wav");
    for (int ball = 0; ball < 2; ++ball)
    {
        CEffectPrim* p = LaunchKind(15);
        if (!p)
            continue;
        p->duration = 20;
        p->flags |= 0x40 | 0x400;
        p->renderFlags |= 0x2;
        const float distance = AimAtTarget(*p);
        MirrorFacing(*p);
        p->scale = -(distance / F(p->duration));
        recipe::Turned(*p, p->angle);
        p->relPos.y = -5.0f;
        if (ball == 0)
        {
            p->width = 3.5f;
            p->size = 3.5f;
            p->alpha = 170.0f;
            recipe::Textures(*p, {"effect\\thunder_center.bmp"});
        }
        else
        {
            p->flags = 0x40 | 0x400;
            p->loopFrames = 1;
            p->width = 4.5f;
            p->size = 4.5f;
            p->frameInterval = 1;
            recipe::Textures(*p, {"effect\\thunder_ball_a.bmp", "effect\\thunder_ball_b.bmp",
                                  "effect\\thunder_ball_c.bmp", "effect\\thunder_ball_d.bmp",
                                  "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"});
        }
    }
}

void CVelEffect::ProcessEffect94(int8_t variant)
{
    FollowMaster();
    if (m_frame % 20 == 0)
        if (CEffectPrim* p = LaunchKind(15))
        {
            p->duration = 10;
            p->flags |= 0x40;
            p->renderFlags |= 0x2 | 0x200;
            p->relPos.y = -5.0f;
            p->widthSpeed = 2.5f;
            p->sizeSpeed = 2.5f;
            p->switchFrame = 10;
            p->switchWidthSpeed = 0.0f;
            p->switchSizeSpeed = 0.0f;
            p->switchWidthAccel = p->switchWidthSpeed / -50.0f;
            p->switchSizeAccel = p->switchSizeSpeed / -50.0f;
            p->fadeOutFrame = 1;
            recipe::Textures(*p, {variant == 1 ? "effect\\pokjuk_d.bmp" : "effect\\thunder_pang.bmp"});
        }
    if (m_frame != 10)
        return;
    CEffectPrim* p = LaunchKind(15);
    if (!p)
        return;
    p->duration = 300;
    p->flags |= 0x40;
    p->renderFlags |= 0x200 | 0x2;
    p->relPos.y = -5.0f;
    p->loopFrames = 1;
    p->width = 7.5f;
    p->size = 7.5f;
    p->frameInterval = 1;
    if (variant == 1)
        recipe::Textures(*p, {"effect\\twirl_soft.bmp", "effect\\thunder_ball_b.bmp", "effect\\twirl_soft.bmp",
                              "effect\\thunder_ball_c.bmp", "effect\\twirl_soft.bmp"});
    else
        recipe::Textures(*p, {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                              "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"});
}

void CVelEffect::ProcessEffect116()
{
    if (m_frame != 0)
        return;
    PlayEffectSound(projectiles_and_billboards::kWaterSound);
    CEffectPrim* p = LaunchKind(15);
    if (!p)
        return;
    p->duration = m_duration;
    p->flags = 0x40 | 0x100;
    p->renderFlags |= 0x2;
    p->loopFrames = 1;
    p->width = 3.5f;
    p->size = 3.5f;
    p->velocity.y = -(25.0f / recipe::DivisorF(p->duration));
    p->relPos.y = -5.0f;
    p->frameInterval = 5;
    recipe::Textures(*p, {"effect\\water_out_a.bmp", "effect\\water_out_b.bmp", "effect\\water_out_c.bmp"});
}
