#include "skill/SkillActions_NW.h"

#include "actor/CGameActor.h"
#include "effect/CEffect.h"
#include "effect/EffectUtility.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

#include <cstdio>

using namespace SkillActionMoves;

namespace
{

const RegisteredSkillAction<CSkillAction_NW_INTENSIVE_AIM> kIntensiveAim(5403);
const RegisteredSkillAction<CSkillAction_NW_GRENADE_FRAGMENT> kGrenadeFragment(5404);
const RegisteredSkillAction<CSkillAction_NW_THE_VIGILANTE_AT_NIGHT> kVigilante(5405);
const RegisteredSkillAction<CSkillAction_NW_ONLY_ONE_BULLET> kOnlyOneBullet(5406);
const RegisteredSkillAction<CSkillAction_NW_SPIRAL_SHOOTING> kSpiralShooting(5407);
const RegisteredSkillAction<CSkillAction_NW_MAGAZINE_FOR_ONE> kMagazineForOne(5408);
const RegisteredSkillAction<CSkillAction_NW_WILD_FIRE> kWildFire(5409);
const RegisteredSkillAction<CSkillAction_NW_BASIC_GRENADE> kBasicGrenade(5410);
const RegisteredSkillAction<CSkillAction_NW_HASTY_FIRE_IN_THE_HOLE> kHastyFire(5411);
const RegisteredSkillAction<CSkillAction_NW_GRENADES_DROPPING> kGrenadesDropping(5412);
const RegisteredSkillAction<CSkillAction_NW_AUTO_FIRING_LAUNCHER> kAutoFiringLauncher(5413);
const RegisteredSkillAction<CSkillAction_NW_HIDDEN_CARD> kHiddenCard(5414);
const RegisteredSkillAction<CSkillAction_NW_MISSION_BOMBARD> kMissionBombard(5415);
const RegisteredSkillAction<CSkillAction_NW_THE_VIGILANTE_AT_NIGHT_GUN_GATLING> kGatling(5496);
const RegisteredSkillAction<CSkillAction_NW_THE_VIGILANTE_AT_NIGHT_GUN_SHOTGUN> kShotgun(5497);

// The gun's flash under the source and a series of cracks scattered around the target,
// each 32 ms after the last and of a random size from minPercent to 100 %.
void GunShots(CGameActor* source, CGameActor* target, int spacing, int cracks, int minPercent)
{
    if (source)
        LaunchNamedEffect("the_vigilante_at_night_bottom", *source);
    if (!target)
        return;
    const Vec3f at = target->position;
    for (int i = 0; i < cracks; ++i)
    {
        CEffect* e = PlaceNamedEffect("the_vigilante_at_night_crack", at);
        if (!e)
            break;
        const auto [first, second] = ScatterPattern(i, spacing);
        e->m_position = {at.x + static_cast<float>(first), at.y + static_cast<float>(second), at.z};
        e->SetStartDelay(32 * i);
        e->SetScale(static_cast<float>(RandomModulo(101 - minPercent) + minPercent) * 0.01f);
    }
}

} // namespace

void CSkillAction_NW_INTENSIVE_AIM::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "intensiveaim_helix");
}

void CSkillAction_NW_GRENADE_FRAGMENT::OnSkillEffect(int level, CGameActor* source, CGameActor*)
{
    static const char* const kByLevel[] = {"grenade_fragment_water",    "grenade_fragment_wind",
                                           "grenade_fragment_earth",    "grenade_fragment_fire",
                                           "grenade_fragment_darkness", "grenade_fragment_saint",
                                           "grenade_fragment_reset"};
    if (level >= 1 && level <= 7)
        NamedEffectOn(source, kByLevel[level - 1]);
}

void CSkillAction_NW_THE_VIGILANTE_AT_NIGHT::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_NW_ONLY_ONE_BULLET::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_NW_ONLY_ONE_BULLET::OnCastTarget(CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "only_one_bullet");
}

void CSkillAction_NW_ONLY_ONE_BULLET::OnHit(CGameActor* attacker, CGameActor* target)
{
    if (!attacker || !target)
        return;
    const float angle = ScreenAngle(attacker->position, target->position);
    if (CEffect* e = LaunchNamedEffect("only_one_bullet_hit", *target))
        e->SetAngle(angle);
}

void CSkillAction_NW_SPIRAL_SHOOTING::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_NW_SPIRAL_SHOOTING::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "spiral_shooting");
}

void CSkillAction_NW_MAGAZINE_FOR_ONE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_NW_MAGAZINE_FOR_ONE::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "magazine_for_one");
}

void CSkillAction_NW_WILD_FIRE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_NW_WILD_FIRE::OnGroundSkill(Vec3f position, int, CGameActor*)
{
    PlaceNamedEffect("wild_fire", position);
    PlaceNamedEffect("wild_fire_bottom", position);
}

void CSkillAction_NW_BASIC_GRENADE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_NW_BASIC_GRENADE::OnGroundSkill(Vec3f position, int, CGameActor*)
{
    PlaceNamedEffect("basic_grenade", position);
    PlaceNamedEffect("basic_grenade_bottom", position);
}

void CSkillAction_NW_HASTY_FIRE_IN_THE_HOLE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_NW_HASTY_FIRE_IN_THE_HOLE::OnGroundSkill(Vec3f position, int, CGameActor*)
{
    for (int k = 0; k < 3; ++k)
    {
        const int delay = 288 * k;
        char name[48];
        std::snprintf(name, sizeof name, "hasty_fire_in_the_hole_%d", k);
        if (CEffect* e = PlaceNamedEffect(name, position))
            e->SetStartDelay(delay);
        std::snprintf(name, sizeof name, "hasty_fire_in_the_hole_bottom_%d", k);
        if (CEffect* e = PlaceNamedEffect(name, position))
            e->SetStartDelay(delay);
    }
}

void CSkillAction_NW_GRENADES_DROPPING::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_NW_AUTO_FIRING_LAUNCHER::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_NW_AUTO_FIRING_LAUNCHER::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "auto_firing_launcher");
    NamedEffectOn(target, "auto_firing_launcher_bottom");
}

void CSkillAction_NW_HIDDEN_CARD::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 840, castTimeMs);
}

void CSkillAction_NW_HIDDEN_CARD::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "hiddencard");
}

void CSkillAction_NW_MISSION_BOMBARD::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 840, castTimeMs);
}

void CSkillAction_NW_THE_VIGILANTE_AT_NIGHT_GUN_GATLING::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    GunShots(source, target, 15, 7, 50);
}

void CSkillAction_NW_THE_VIGILANTE_AT_NIGHT_GUN_SHOTGUN::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    GunShots(source, target, 10, 4, 70);
}
