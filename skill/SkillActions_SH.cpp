#include "skill/SkillActions_SH.h"

#include "actor/CGameActor.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

#include <cstdio>

using namespace SkillActionMoves;

namespace
{

const RegisteredSkillAction<CSkillAction_SH_CHUL_HO_SONIC_CLAW> kChulHoSonicClaw(5435);
const RegisteredSkillAction<CSkillAction_SH_HOWLING_OF_CHUL_HO> kHowlingOfChulHo(5436);
const RegisteredSkillAction<CSkillAction_SH_HOGOGONG_STRIKE> kHogogongStrike(5437);
const RegisteredSkillAction<CSkillAction_SH_KI_SUL_WATER_SPRAYING> kKiSulWaterSpraying(5439);
const RegisteredSkillAction<CSkillAction_SH_MARINE_FESTIVAL_OF_KI_SUL> kMarineFestivalOfKiSul(5440);
const RegisteredSkillAction<CSkillAction_SH_SANDY_FESTIVAL_OF_KI_SUL> kSandyFestivalOfKiSul(5441);
const RegisteredSkillAction<CSkillAction_SH_KI_SUL_RAMPAGE> kKiSulRampage(5442);
const RegisteredSkillAction<CSkillAction_SH_COLORS_OF_HYUN_ROK> kColorsOfHyunRok(5444);
const RegisteredSkillAction<CSkillAction_SH_HYUN_ROKS_BREEZE> kHyunRoksBreeze(5445);
const RegisteredSkillAction<CSkillAction_SH_HYUN_ROK_CANNON> kHyunRokCannon(5446);
const RegisteredSkillAction<CSkillAction_SH_TEMPORARY_COMMUNION> kTemporaryCommunion(5447);
const RegisteredSkillAction<CSkillAction_SH_BLESSING_OF_MYSTICAL_CREATURES> kBlessingOfMysticalCreatures(5448);

} // namespace

void CSkillAction_SH_HOWLING_OF_CHUL_HO::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 840, castTimeMs);
}

void CSkillAction_SH_HOWLING_OF_CHUL_HO::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "howling_of_chul_ho");
}

void CSkillAction_SH_HOGOGONG_STRIKE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 840, castTimeMs);
}

void CSkillAction_SH_HOGOGONG_STRIKE::OnSkillUse(CGameActor*, CGameActor* target, CSkill*)
{
    NamedEffectOn(target, "hogogong_strike");
}

void CSkillAction_SH_KI_SUL_WATER_SPRAYING::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_SH_KI_SUL_WATER_SPRAYING::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "ki_sul_water_spraying");
}

void CSkillAction_SH_MARINE_FESTIVAL_OF_KI_SUL::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 845, castTimeMs);
}

void CSkillAction_SH_MARINE_FESTIVAL_OF_KI_SUL::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "marine_festival_of_ki_sul_bottom");
}

void CSkillAction_SH_SANDY_FESTIVAL_OF_KI_SUL::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 842, castTimeMs);
}

void CSkillAction_SH_SANDY_FESTIVAL_OF_KI_SUL::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "sandy_festival_of_ki_sul_bottom");
}

void CSkillAction_SH_KI_SUL_RAMPAGE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 831, castTimeMs);
}

void CSkillAction_SH_KI_SUL_RAMPAGE::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "ki_sul_rampage_bottom");
    NamedEffectOn(source, "ki_sul_rampage");
}

void CSkillAction_SH_COLORS_OF_HYUN_ROK::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_SH_HYUN_ROKS_BREEZE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 841, castTimeMs);
}

void CSkillAction_SH_HYUN_ROK_CANNON::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 841, castTimeMs);
}

void CSkillAction_SH_TEMPORARY_COMMUNION::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_SH_TEMPORARY_COMMUNION::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "temporary_communion");
}

void CSkillAction_SH_BLESSING_OF_MYSTICAL_CREATURES::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_SH_BLESSING_OF_MYSTICAL_CREATURES::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "blessing_of_mystical_creatures");
}

int CSkillAction_SH_CHUL_HO_SONIC_CLAW::WaveAt(int screenAngle)
{
    // Twelve sectors of 30 degrees, the first beginning 105 degrees before screen angle 0,
    // pick the wave that runs towards the target.
    static constexpr int kWaveBySector[12] = {12, 1, 1, 3, 5, 5, 6, 7, 7, 9, 11, 11};
    const int sector = ((screenAngle + 105) % 360) / 30;
    return sector < 0 || sector > 11 ? 0 : kWaveBySector[sector];
}

void CSkillAction_SH_CHUL_HO_SONIC_CLAW::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    if (!source)
        return;
    LaunchNamedEffect("chul_ho_sonic_claw", *source);
    if (!target)
        return;
    const int wave = WaveAt(static_cast<int>(ScreenAngle(source->position, target->position)));
    if (wave == 0)
        return;
    char name[48];
    std::snprintf(name, sizeof name, "chul_ho_sonic_claw_wave_%d", wave);
    LaunchNamedEffect(name, *source);
}

void CSkillAction_SH_COLORS_OF_HYUN_ROK::OnSkillEffect(int level, CGameActor* source, CGameActor*)
{
    static const char* const kByLevel[] = {"colors_of_hyun_rok_water",    "colors_of_hyun_rok_wind",
                                           "colors_of_hyun_rok_earth",    "colors_of_hyun_rok_fire",
                                           "colors_of_hyun_rok_darkness", "colors_of_hyun_rok_saint",
                                           "colors_of_hyun_rok_reset"};
    if (level >= 1 && level <= 7)
        NamedEffectOn(source, kByLevel[level - 1]);
}

void CSkillAction_SH_HYUN_ROK_CANNON::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    if (source && target)
        PlaceTurnedEffect("hyun_rok_cannon", source->position, ScreenAngle(source->position, target->position));
}
