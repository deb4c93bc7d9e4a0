#include "skill/SkillActions_HN.h"

#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "effect/CEffect.h"
#include "effect/EffectUtility.h"
#include "game/mode/CGameMode.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

using namespace SkillActionMoves;

namespace
{

const RegisteredSkillAction<CSkillAction_HN_DOUBLEBOWLINGBASH> kDoubleBowlingBash(5451);
const RegisteredSkillAction<CSkillAction_HN_MEGA_SONIC_BLOW> kMegaSonicBlow(5452);
const RegisteredSkillAction<CSkillAction_HN_SHIELD_CHAIN_RUSH> kShieldChainRush(5453);
const RegisteredSkillAction<CSkillAction_HN_SPIRAL_PIERCE_MAX> kSpiralPierceMax(5454);
const RegisteredSkillAction<CSkillAction_HN_METEOR_STORM_BUSTER> kMeteorStormBuster(5455);
const RegisteredSkillAction<CSkillAction_HN_JUPITEL_THUNDER_STORM> kJupitelThunderStorm(5456);
const RegisteredSkillAction<CSkillAction_HN_JACK_FROST_NOVA> kJackFrostNova(5457);
const RegisteredSkillAction<CSkillAction_HN_HELLS_DRIVE> kHellsDrive(5458);
const RegisteredSkillAction<CSkillAction_HN_GROUND_GRAVITATION> kGroundGravitation(5459);
const RegisteredSkillAction<CSkillAction_HN_NAPALM_VULCAN_STRIKE> kNapalmVulcanStrike(5460);
const RegisteredSkillAction<CSkillAction_HN_BREAKINGLIMIT> kBreakingLimit(5461);
const RegisteredSkillAction<CSkillAction_HN_RULEBREAK> kRuleBreak(5462);
const RegisteredSkillAction<CSkillAction_DK_DRAGONIC_BREATH> kDragonicBreath(6001);
const RegisteredSkillAction<CSkillAction_MT_SPARK_BLASTER> kSparkBlaster(6002);
const RegisteredSkillAction<CSkillAction_MT_TRIPLE_LASER> kTripleLaser(6003);
const RegisteredSkillAction<CSkillAction_MT_MIGHTY_SMASH> kMightySmash(6004);
const RegisteredSkillAction<CSkillAction_BO_EXPLOSIVE_POWDER> kExplosivePowder(6005);
const RegisteredSkillAction<CSkillAction_BO_MAYHEMIC_THORNS> kMayhemicThorns(6006);

void NamedOn(CGameActor* actor, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        NamedEffectOn(actor, name);
}

} // namespace

void CSkillAction_HN_DOUBLEBOWLINGBASH::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 12, castTimeMs);
}

void CSkillAction_HN_DOUBLEBOWLINGBASH::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedOn(source, {"double_bowlingbash"});
}

void CSkillAction_HN_DOUBLEBOWLINGBASH::OnHit(CGameActor*, CGameActor* target)
{
    if (target)
        LaunchLauncherEffect(73, *target);
}

void CSkillAction_HN_MEGA_SONIC_BLOW::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    if (!source)
        return;
    LaunchLauncherEffect(121, *source);
    LaunchNamedEffect("mega_sonic_blow", *source);
}

void CSkillAction_HN_SHIELD_CHAIN_RUSH::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_HN_SHIELD_CHAIN_RUSH::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedOn(target, {"shield_chain_rush"});
}

void CSkillAction_HN_SPIRAL_PIERCE_MAX::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 502, castTimeMs);
}

void CSkillAction_HN_SPIRAL_PIERCE_MAX::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    if (!source || !target)
        return;
    if (!IsMinEffect())
        LaunchNamedEffect("spiral_pierce_max_aura_bottom", *source);
    LaunchNamedEffect("spiral_pierce_max_aura", *source);
    const float angle = ScreenAngle(source->position, target->position);
    if (CEffect* e = PlaceNamedEffect("spiral_pierce_max", source->position))
        e->SetAngle(angle);
}

void CSkillAction_HN_METEOR_STORM_BUSTER::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 55, castTimeMs);
}

void CSkillAction_HN_METEOR_STORM_BUSTER::OnGroundSkill(Vec3f position, int, CGameActor*)
{
    for (const char* name : {"meteor_storm_buster_meteor_bottom", "meteor_storm_buster_meteor",
                             "meteor_storm_buster_bottom", "meteor_storm_buster"})
        PlaceNamedEffect(name, position);
}

void CSkillAction_HN_JUPITEL_THUNDER_STORM::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 57, castTimeMs);
}

void CSkillAction_HN_JUPITEL_THUNDER_STORM::OnSkillEffect(int level, CGameActor* source, CGameActor* target)
{
    if (!source || !target)
        return;
    LaunchLauncherEffect(12, *source);
    LaunchActorEffect(2366, *source, source->position, target->aid, level);
}

void CSkillAction_HN_JACK_FROST_NOVA::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    if (!caster)
        return;
    LaunchCastEffect(1449, castTimeMs, *caster);
    CastLongEffectOn(caster, IsMinEffect() ? 1543 : 1446, castTimeMs);
}

void CSkillAction_HN_JACK_FROST_NOVA::OnCastAt(int castTimeMs, CGameActor*, Vec3f position)
{
    // The launcher lives as many frames as the cast in 24 ms steps; none for a shorter cast.
    if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        mode->SpawnEffectLauncher(position, 1448, castTimeMs / 24, 0);
}

void CSkillAction_HN_HELLS_DRIVE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 1709, castTimeMs);
}

void CSkillAction_HN_HELLS_DRIVE::OnSkillEffect(int level, CGameActor* source, CGameActor*)
{
    if (!source)
        return;
    // The server's level is taken as 1..10: beyond it the burst count would grow without bound.
    const int clamped = std::clamp(level, 1, 10);
    const int n = (clamped - 1) / 3 * 2 + 3;
    const std::vector<int> a = MakeShuffledIndices(n);
    const std::vector<int> b = MakeShuffledIndices(n);
    const Vec3f at = source->position;
    for (int i = 0; i < n; ++i)
    {
        const int delay = 32 * i;
        const float dx = static_cast<float>(a[static_cast<size_t>(i)] - n / 2) * 5.0f;
        const float dz = static_cast<float>(b[static_cast<size_t>(i)] - n / 2) * 5.0f;
        const Vec3f placed{at.x + dx, at.y, at.z + dz};
        if (CEffect* e = PlaceNamedEffect("hells_drive_bottom", at))
        {
            e->m_position = placed;
            e->SetStartDelay(delay);
        }
        char name[32];
        std::snprintf(name, sizeof name, "hells_drive_%02d", RandomModulo(3));
        if (CEffect* e = PlaceNamedEffect(name, at))
        {
            e->m_position = placed;
            e->SetStartDelay(delay);
        }
    }
}

void CSkillAction_HN_GROUND_GRAVITATION::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 9, castTimeMs);
    CastEffectOn(caster, 12, castTimeMs);
}

void CSkillAction_HN_NAPALM_VULCAN_STRIKE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_HN_NAPALM_VULCAN_STRIKE::OnSkillUse(CGameActor*, CGameActor* target, CSkill*)
{
    NamedOn(target, {"napalm_vulcan_strike"});
}

void CSkillAction_HN_BREAKINGLIMIT::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2369, castTimeMs);
}

void CSkillAction_HN_BREAKINGLIMIT::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedOn(source, {"breakinglimit"});
}

void CSkillAction_HN_RULEBREAK::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2369, castTimeMs);
}

void CSkillAction_HN_RULEBREAK::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedOn(source, {"rulebreak"});
}

void CSkillAction_DK_DRAGONIC_BREATH::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 12, castTimeMs);
}

void CSkillAction_DK_DRAGONIC_BREATH::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedOn(target, {"dragonic_breath_bottom", "dragonic_breath"});
}

void CSkillAction_DK_DRAGONIC_BREATH::OnSkillUse(CGameActor*, CGameActor* target, CSkill*)
{
    if (!target)
        return;
    const Vec3f at = target->position;
    for (int i = 0; i < 4; ++i)
    {
        CEffect* e = PlaceNamedEffect("dragonic_breath_hit", at);
        if (!e)
            break;
        const auto [first, second] = ScatterPattern(i, 10);
        e->m_position = {at.x + static_cast<float>(first), at.y + static_cast<float>(second), at.z};
    }
}

void CSkillAction_MT_SPARK_BLASTER::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 1938, castTimeMs);
}

void CSkillAction_MT_SPARK_BLASTER::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedOn(target, {"spark_blaster", "spark_blaster_bottom"});
}

void CSkillAction_MT_TRIPLE_LASER::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 1938, castTimeMs);
}

void CSkillAction_MT_TRIPLE_LASER::OnSkillUse(CGameActor*, CGameActor* target, CSkill*)
{
    NamedOn(target, {"triple_laser"});
}

void CSkillAction_MT_MIGHTY_SMASH::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedOn(source, {"mighty_smash"});
}

void CSkillAction_BO_EXPLOSIVE_POWDER::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedOn(source, {"explosive_powder"});
}

void CSkillAction_BO_MAYHEMIC_THORNS::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastLongEffectOn(caster, 2228, castTimeMs);
    CastLongEffectOn(caster, 2229, castTimeMs);
}

void CSkillAction_BO_MAYHEMIC_THORNS::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedOn(target, {"mayhemic_thorns", "mayhemic_thorns_bottom"});
}
