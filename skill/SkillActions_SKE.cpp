#include "skill/SkillActions_SKE.h"

#include "actor/CGameActor.h"
#include "effect/CEffect.h"
#include "effect/EffectUtility.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

using namespace SkillActionMoves;

namespace
{

const RegisteredSkillAction<CSkillAction_SKE_RISING_SUN> kRisingSun(5465);
const RegisteredSkillAction<CSkillAction_SKE_NOON_BLAST> kNoonBlast(5466);
const RegisteredSkillAction<CSkillAction_SKE_SUNSET_BLAST> kSunsetBlast(5467);
const RegisteredSkillAction<CSkillAction_SKE_RISING_MOON> kRisingMoon(5468);
const RegisteredSkillAction<CSkillAction_SKE_MIDNIGHT_KICK> kMidnightKick(5469);
const RegisteredSkillAction<CSkillAction_SKE_DAWN_BREAK> kDawnBreak(5470);
const RegisteredSkillAction<CSkillAction_SKE_TWINKLING_GALAXY> kTwinklingGalaxy(5471);
const RegisteredSkillAction<CSkillAction_SKE_STAR_BURST> kStarBurst(5472);
const RegisteredSkillAction<CSkillAction_SKE_STAR_CANNON> kStarCannon(5473);
const RegisteredSkillAction<CSkillAction_SKE_ALL_IN_THE_SKY> kAllInTheSky(5474);
const RegisteredSkillAction<CSkillAction_SKE_ENCHANTING_SKY> kEnchantingSky(5475);

} // namespace

void CSkillAction_SKE_NOON_BLAST::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "ske_noon_blast");
}

void CSkillAction_SKE_SUNSET_BLAST::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    if (!target)
        return;
    LaunchNamedEffect("sunset_blast", *target);
    const Vec3f at = target->position;
    for (int delay = 0; delay <= 160; delay += 32)
    {
        CEffect* e = PlaceNamedEffect("sunset_blast_small", at);
        if (!e)
            break;
        e->m_position.x = at.x + static_cast<float>(15 - RandomModulo(30));
        e->m_position.z = at.z + static_cast<float>(15 - RandomModulo(30));
        e->SetStartDelay(delay);
    }
}

void CSkillAction_SKE_MIDNIGHT_KICK::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_SKE_MIDNIGHT_KICK::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "ske_midnight_kick");
}

void CSkillAction_SKE_DAWN_BREAK::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_SKE_DAWN_BREAK::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "ske_dawn_break");
}

void CSkillAction_SKE_TWINKLING_GALAXY::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 441, castTimeMs);
}

void CSkillAction_SKE_STAR_BURST::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 441, castTimeMs);
}

void CSkillAction_SKE_STAR_CANNON::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 441, castTimeMs);
}

void CSkillAction_SKE_ALL_IN_THE_SKY::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 845, castTimeMs);
}

void CSkillAction_SKE_ALL_IN_THE_SKY::OnCastTarget(CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "ske_all_in_the_sky");
}

void CSkillAction_SKE_ENCHANTING_SKY::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 831, castTimeMs);
}
