#include "skill/SkillActions_SOA.h"

#include "actor/CGameActor.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

using namespace SkillActionMoves;

namespace
{

const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_PROTECTION> kTalismanOfProtection(5418);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_WARRIOR> kTalismanOfWarrior(5419);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_MAGICIAN> kTalismanOfMagician(5420);
const RegisteredSkillAction<CSkillAction_SOA_SOUL_GATHERING> kSoulGathering(5421);
const RegisteredSkillAction<CSkillAction_SOA_TOTEM_OF_TUTELARY> kTotemOfTutelary(5422);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_FIVE_ELEMENTS> kTalismanOfFiveElements(5423);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_SOUL_STEALING> kTalismanOfSoulStealing(5424);
const RegisteredSkillAction<CSkillAction_SOA_EXORCISM_OF_MALICIOUS_SOUL> kExorcismOfMaliciousSoul(5425);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_BLUE_DRAGON> kTalismanOfBlueDragon(5426);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_WHITE_TIGER> kTalismanOfWhiteTiger(5427);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_RED_PHOENIX> kTalismanOfRedPhoenix(5428);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_BLACK_TORTOISE> kTalismanOfBlackTortoise(5429);
const RegisteredSkillAction<CSkillAction_SOA_TALISMAN_OF_FOUR_BEARING_GOD> kTalismanOfFourBearingGod(5430);
const RegisteredSkillAction<CSkillAction_SOA_CIRCLE_OF_DIRECTIONS_AND_ELEMENTALS> kCircleOfDirectionsAndElementals(5431);
const RegisteredSkillAction<CSkillAction_SOA_SOUL_OF_HEAVEN_AND_EARTH> kSoulOfHeavenAndEarth(5432);

} // namespace

void CSkillAction_SOA_TALISMAN_OF_PROTECTION::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_PROTECTION::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_protection");
}

void CSkillAction_SOA_TALISMAN_OF_WARRIOR::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_WARRIOR::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_warrior");
}

void CSkillAction_SOA_TALISMAN_OF_MAGICIAN::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_MAGICIAN::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_magician");
    NamedEffectOn(target, "talisman_of_magician_bottom");
}

void CSkillAction_SOA_SOUL_GATHERING::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 454, castTimeMs);
}

void CSkillAction_SOA_SOUL_GATHERING::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "soul_gathering");
}

void CSkillAction_SOA_TOTEM_OF_TUTELARY::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 911, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_FIVE_ELEMENTS::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 830, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_FIVE_ELEMENTS::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_the_five_elements");
}

void CSkillAction_SOA_TALISMAN_OF_SOUL_STEALING::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 441, castTimeMs);
}

void CSkillAction_SOA_EXORCISM_OF_MALICIOUS_SOUL::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2367, castTimeMs);
}

void CSkillAction_SOA_EXORCISM_OF_MALICIOUS_SOUL::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "exorcism_of_malicuous_soul");
}

void CSkillAction_SOA_TALISMAN_OF_BLUE_DRAGON::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 845, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_BLUE_DRAGON::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_blue_dragon");
}

void CSkillAction_SOA_TALISMAN_OF_WHITE_TIGER::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 843, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_WHITE_TIGER::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_white_tiger");
}

void CSkillAction_SOA_TALISMAN_OF_RED_PHOENIX::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 840, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_RED_PHOENIX::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_red_phoenix_bottom");
    NamedEffectOn(target, "talisman_of_red_phoenix");
}

void CSkillAction_SOA_TALISMAN_OF_BLACK_TORTOISE::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2368, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_BLACK_TORTOISE::OnGroundSkill(Vec3f position, int, CGameActor*)
{
    PlaceNamedEffect("talisman_of_black_tortoise_bottom", position);
    PlaceNamedEffect("talisman_of_black_tortoise", position);
}

void CSkillAction_SOA_TALISMAN_OF_FOUR_BEARING_GOD::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2369, castTimeMs);
}

void CSkillAction_SOA_TALISMAN_OF_FOUR_BEARING_GOD::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "talisman_of_four_bearing_god");
}

void CSkillAction_SOA_CIRCLE_OF_DIRECTIONS_AND_ELEMENTALS::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 1565, castTimeMs);
}

void CSkillAction_SOA_CIRCLE_OF_DIRECTIONS_AND_ELEMENTALS::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "circle_directions_elements");
}

void CSkillAction_SOA_SOUL_OF_HEAVEN_AND_EARTH::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 1556, castTimeMs);
}

void CSkillAction_SOA_SOUL_OF_HEAVEN_AND_EARTH::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "soul_of_heaven_and_earth");
}

void CSkillAction_SOA_TALISMAN_OF_SOUL_STEALING::OnSkillEffect(int level, CGameActor*, CGameActor* target)
{
    if (!target)
        return;
    // The stolen amount floats over the target in red.
    constexpr int64_t kColour = 0xFF0000FF;
    constexpr int64_t kKind = 114;
    LaunchLauncherEffect(253, *target);
    target->SendMsg(nullptr, CGameActor::MSG_SHOW_NUMBER, static_cast<int64_t>(level), kColour, kKind, 0);
}

void CSkillAction_SOA_TALISMAN_OF_SOUL_STEALING::OnSkillUse(CGameActor* source, CGameActor* target, CSkill*)
{
    NamedEffectOn(source, "talisman_of_soul_stealing");
    NamedEffectOn(target, "talisman_of_magician");
}
