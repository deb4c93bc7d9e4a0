#include "skill/SkillActions_SS.h"

#include "actor/CGameActor.h"
#include "actor/CSkill.h"
#include "effect/CEffect.h"
#include "effect/EffectUtility.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillActionMoves.h"

#include <algorithm>
#include <cstdio>

using namespace SkillActionMoves;

namespace
{

const RegisteredSkillAction<CSkillAction_SS_TOKEDASU> kTokedasu(5476);
const RegisteredSkillAction<CSkillAction_SS_AKUMUKESU> kAkumukesu(5478);
const RegisteredSkillAction<CSkillAction_SS_SHINKIROU> kShinkirou(5479);
const RegisteredSkillAction<CSkillAction_SS_KAGEGARI> kKagegari(5480);
const RegisteredSkillAction<CSkillAction_SS_KAGENOMAI> kKagenomai(5481);
const RegisteredSkillAction<CSkillAction_SS_KAGEGISSEN> kKagegissen(5482);
const RegisteredSkillAction<CSkillAction_SS_FUUMASHOUAKU> kFuumashouaku(5483);
const RegisteredSkillAction<CSkillAction_SS_FUUMAKOUCHIKU> kFuumakouchiku(5484);
const RegisteredSkillAction<CSkillAction_SS_FUUMASHOUAKU_HIT> kFuumashouakuHit(5498);
const RegisteredSkillAction<CSkillAction_SS_KUNAIWAIKYOKU> kKunaiwaikyoku(5485);
const RegisteredSkillAction<CSkillAction_SS_KUNAIKAITEN> kKunaikaiten(5486);
const RegisteredSkillAction<CSkillAction_SS_KUNAIKUSSETSU> kKunaikussetsu(5487);
const RegisteredSkillAction<CSkillAction_SS_SEKIENHOU> kSekienhou(5488);
const RegisteredSkillAction<CSkillAction_SS_REIKETSUHOU> kReiketsuhou(5489);
const RegisteredSkillAction<CSkillAction_SS_RAIDENPOU> kRaidenpou(5490);
const RegisteredSkillAction<CSkillAction_SS_KINRYUUHOU> kKinryuuhou(5491);
const RegisteredSkillAction<CSkillAction_SS_ANTENPOU> kAntenpou(5492);
const RegisteredSkillAction<CSkillAction_SS_KAGEAKUMU> kKageakumu(5493);
const RegisteredSkillAction<CSkillAction_SS_HITOUAKUMU> kHitouakumu(5494);
const RegisteredSkillAction<CSkillAction_SS_ANKOKURYUUAKUMU> kAnkokuryuuakumu(5495);
// The shadow-step cast: the caster's smoke, then the cast effect.
void ShadowCast(CGameActor* caster, int castTimeMs)
{
    if (!caster)
        return;
    LaunchActorEffect(986, *caster);
    LaunchCastEffect(454, castTimeMs, *caster);
}

// The nightmare cast: the caster's dark launcher effect, then the cast effect.
void NightmareCast(CGameActor* caster, int castTimeMs)
{
    if (!caster)
        return;
    LaunchLauncherEffect(812, *caster);
    LaunchCastEffect(1656, castTimeMs, *caster);
}

// A named effect placed at the user and turned towards the cell by quarter turns.
void FiredAtCell(const char* name, CGameActor* user, const Vec3f& cell)
{
    if (user)
        PlaceTurnedEffect(name, user->position, QuarterTurnAngle(user->position, cell));
}

} // namespace

void CSkillAction_SS_TOKEDASU::OnGroundSkill(Vec3f position, int, CGameActor* user)
{
    PlaceNamedEffect("tokedasu", position);
    NamedEffectOn(user, "tokedasu_shadow");
}

void CSkillAction_SS_AKUMUKESU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    if (!caster)
        return;
    LaunchLauncherEffect(934, *caster);
    LaunchCastEffect(12, castTimeMs, *caster);
}

void CSkillAction_SS_AKUMUKESU::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "akumukesu");
}

void CSkillAction_SS_SHINKIROU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 2373, castTimeMs);
    CastLongEffectOn(caster, 1774, castTimeMs);
}

void CSkillAction_SS_KAGEGARI::OnGroundSkill(Vec3f position, int, CGameActor*)
{
    PlaceNamedEffect("kagegari", position);
}

void CSkillAction_SS_KAGENOMAI::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 454, castTimeMs);
}

void CSkillAction_SS_KAGENOMAI::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "kagenomai");
}

void CSkillAction_SS_KAGEGISSEN::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 454, castTimeMs);
}

void CSkillAction_SS_KAGEGISSEN::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    if (source && target)
        PlaceTurnedEffect("kagegissen", source->position, QuarterTurnAngle(source->position, target->position));
}

void CSkillAction_SS_FUUMASHOUAKU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    ShadowCast(caster, castTimeMs);
}

void CSkillAction_SS_FUUMAKOUCHIKU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    ShadowCast(caster, castTimeMs);
}

void CSkillAction_SS_FUUMAKOUCHIKU::OnGroundSkill(Vec3f position, int, CGameActor* user)
{
    FiredAtCell("fuumakouchiku", user, position);
}

void CSkillAction_SS_FUUMASHOUAKU_HIT::OnSkillUse(CGameActor*, CGameActor*, CSkill* targetUnit)
{
    if (targetUnit)
        PlaceNamedEffect("fuumakouchiku_blasting", targetUnit->position);
}

void CSkillAction_SS_KUNAIWAIKYOKU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    ShadowCast(caster, castTimeMs);
}

void CSkillAction_SS_KUNAIWAIKYOKU::OnGroundSkill(Vec3f position, int, CGameActor* user)
{
    if (user)
        PlaceTurnedEffect("kunaiwaikyoku", user->position, ScreenAngle(user->position, position));
}

void CSkillAction_SS_KUNAIKAITEN::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    if (!source)
        return;
    for (int wave = 0; wave < 4; ++wave)
        for (const char* name : {"kunaikaiten_bottom", "kunaikaiten_00", "kunaikaiten_01", "kunaikaiten_02"})
            if (CEffect* e = PlaceNamedEffect(name, source->position))
                e->SetStartDelay(480 * wave);
}

void CSkillAction_SS_KUNAIKUSSETSU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    ShadowCast(caster, castTimeMs);
}

void CSkillAction_SS_KUNAIKUSSETSU::OnSkillEffect(int, CGameActor*, CGameActor* target)
{
    if (!target)
        return;
    LaunchNamedEffect("kunaikussetsu", *target);
    LaunchNamedEffect("kunaikussetsu_end", *target);
    if (IsMinEffect())
        return;
    LaunchNamedEffect("kunaikussetsu_bottom", *target);
    LaunchNamedEffect("kunaikussetsu_bottom_end", *target);
}

void CSkillAction_SS_SEKIENHOU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 55, castTimeMs);
}

void CSkillAction_SS_SEKIENHOU::OnGroundSkill(Vec3f position, int, CGameActor* user)
{
    FiredAtCell("sekienhou", user, position);
}

void CSkillAction_SS_REIKETSUHOU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 54, castTimeMs);
}

void CSkillAction_SS_REIKETSUHOU::OnGroundSkill(Vec3f position, int level, CGameActor*)
{
    PlaceNamedEffect("reiketsuhou_bottom", position);
    // Levels beyond 1..10 count as 10 (a negative one too, as the server's unsigned
    // level would); level 0 as 1.
    const int taken = level < 0 || level > 10 ? 10 : std::max(level, 1);
    const int n = taken <= 5 ? 5 : taken <= 8 ? 6 : 7;
    for (int i = 0; i < n; ++i)
    {
        const float x = position.x + static_cast<float>(RandomModulo(50 * n + 1) - 25 * n) * 0.1f;
        const float z = position.z + static_cast<float>(RandomModulo(50 * n + 1) - 25 * n) * 0.1f;
        if (CEffect* e = PlaceNamedEffect("reiketsuhou", {x, position.y, z}))
            e->SetStartDelay(80 * i);
    }
}

void CSkillAction_SS_RAIDENPOU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 57, castTimeMs);
}

void CSkillAction_SS_RAIDENPOU::OnGroundSkill(Vec3f position, int, CGameActor* user)
{
    FiredAtCell("raidenpou", user, position);
}

void CSkillAction_SS_KINRYUUHOU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 58, castTimeMs);
}

void CSkillAction_SS_KINRYUUHOU::OnSkillEffect(int, CGameActor* source, CGameActor* target)
{
    if (source && target)
        PlaceTurnedEffect("kinryuuhou", source->position, ScreenAngle(source->position, target->position));
}

void CSkillAction_SS_KINRYUUHOU::OnHit(CGameActor*, CGameActor* target)
{
    NamedEffectOn(target, "kinryuuhou_hit");
}

void CSkillAction_SS_ANTENPOU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    CastEffectOn(caster, 59, castTimeMs);
}

void CSkillAction_SS_ANTENPOU::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    if (source)
        PlaceNamedEffect("antenpou", source->position);
}

void CSkillAction_SS_KAGEAKUMU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    NightmareCast(caster, castTimeMs);
}

void CSkillAction_SS_KAGEAKUMU::OnSkillUse(CGameActor*, CGameActor* target, CSkill*)
{
    NamedEffectOn(target, "kageakumu");
}

void CSkillAction_SS_HITOUAKUMU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    NightmareCast(caster, castTimeMs);
}

void CSkillAction_SS_HITOUAKUMU::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    if (!source)
        return;
    PlaceNamedEffect("hitouakumu", source->position);
    for (int ring = 0; ring < 3; ++ring)
    {
        const int base = 10 * ring;
        const int m = 15 + RandomModulo(5);
        const float step = 360.0f / static_cast<float>(m);
        const std::vector<int> order = MakeShuffledIndices(m);
        char name[32];
        std::snprintf(name, sizeof name, "hitouakumu_%02d", ring);
        for (int i = 0; i < m; ++i)
            if (CEffect* e = PlaceNamedEffect(name, source->position))
            {
                const int whole = static_cast<int>(step);
                const int jitter = whole > 0 ? RandomModulo(whole) : 0;
                e->SetAngle(static_cast<float>(i) * step + static_cast<float>(jitter));
                e->SetStartDelay((order[static_cast<size_t>(i)] + base) * 32);
            }
    }
}

void CSkillAction_SS_ANKOKURYUUAKUMU::OnCastBegin(int castTimeMs, CGameActor* caster)
{
    NightmareCast(caster, castTimeMs);
}

void CSkillAction_SS_ANKOKURYUUAKUMU::OnSkillEffect(int, CGameActor* source, CGameActor*)
{
    NamedEffectOn(source, "ankokuryuuakumu_00");
}

void CSkillAction_SS_ANKOKURYUUAKUMU::OnSkillUse(CGameActor*, CGameActor* target, CSkill*)
{
    NamedEffectOn(target, "ankokuryuuakumu_01");
}
