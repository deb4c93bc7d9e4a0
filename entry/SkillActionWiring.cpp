#include "entry/SkillActionWiring.h"

#include "actor/ActorEffectHooks.h"
#include "actor/CSkill.h"
#include "actor/ObjectHooks.h"
#include "app/CModeMgr.h"
#include "app/ManagerSingletons.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/CGameMode.h"
#include "skill/CSkillActionMgr.h"
#include "skill/SkillTargeting.h"
#include "world/CWorld.h"

namespace
{

CSkillActionMgr& Mgr()
{
    return *CSkillActionMgr::GetInstance();
}

// The actor that made a ground unit, when the world holds it.
CGameActor* UnitOwner(const CSkill& unit)
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    const CWorld* world = mode ? mode->GetWorld() : nullptr;
    return world && unit.ownerId != 0 ? world->GetGameActorByAID(unit.ownerId) : nullptr;
}

} // namespace

void WireSkillActions()
{
    SetManagerDestroy("CSkillActionMgr", [] { CSkillActionMgr::DestroyInstance(); });
    SkillActionHooks& skills = g_skillActionHooks;
    skills.onSkillUsed = [](int skillId, CGameActor* source, CGameActor* target, CGameActor* unit) {
        Mgr().OnSkillUse(skillId, source, target, dynamic_cast<CSkill*>(unit));
    };
    skills.onGroundSkillUsed = [](int skillId, int cellX, int cellY, int level, CGameActor* source) {
        Mgr().OnGroundSkill(skillId, cellX, cellY, level, source);
    };
    skills.onSkillEffect = [](int skillId, int level, CGameActor* source, CGameActor* target) {
        Mgr().OnSkillEffect(skillId, level, source, target);
    };
    skills.startCast = [](int skillId, CGameActor* caster, CGameActor* target) {
        Mgr().OnCastTarget(skillId, caster, target);
    };
    skills.playCastVisual = [](int skillId, uint32_t castTime, CGameActor* caster) {
        return Mgr().OnCastBegin(skillId, static_cast<int>(castTime), caster);
    };
    skills.castOnGround = [](int skillId, uint32_t castTime, CGameActor* target, int cellX, int cellY) {
        Mgr().OnCastAt(skillId, static_cast<int>(castTime), target, cellX, cellY);
    };
    skills.isPlayerTargetSkill = &SkillTargeting::IsPlayerTargetSkill;
    skills.isShiftTargetSkill = &SkillTargeting::IsShiftTargetSkill;
    skills.hasEfstAction = [](int statusId) { return Mgr().HasEfstAction(statusId); };

    ObjectHooks& objects = g_objectHooks;
    objects.onUnitAppear = [](CGameActor& unit, int kind) {
        if (auto* skillUnit = dynamic_cast<CSkill*>(&unit))
            Mgr().OnUnitAppear(kind, skillUnit->GetLevel(), skillUnit, UnitOwner(*skillUnit));
    };
    objects.onUnitRemove = [](CGameActor& unit, int kind) {
        if (auto* skillUnit = dynamic_cast<CSkill*>(&unit))
            Mgr().OnUnitRemove(kind, skillUnit);
    };
    objects.groundScopeSize = [](int skillId) { return Mgr().GetGroundScopeSize(skillId); };

    ActorEffectHooks& actors = g_actorEffectHooks;
    actors.onStatus = [](int statusId, bool on, int value, CGameActor& actor) {
        if (on)
            Mgr().OnStatusOn(statusId, value, &actor);
        else
            Mgr().OnStatusOff(statusId, value, &actor);
    };
    actors.onStatusRestore = [](int statusId, int value, CGameActor& player) {
        Mgr().OnStatusRestore(statusId, value, &player);
    };
    actors.keepsUserState = [](int skillId, int actionType) { return Mgr().KeepsUserState(skillId, actionType); };
    actors.keepsMotionSpeed = [](int skillId) { return Mgr().KeepsMotionSpeed(skillId); };
    actors.keepsFacingOnGround = [](int skillId) { return Mgr().KeepsFacingOnGround(skillId); };
    actors.showsSkillUseEffect = &SkillTargeting::ShowsSkillUseEffect;
    actors.onHit = [](CGameActor* attacker, CGameActor& target, int skillId) {
        return Mgr().OnHit(skillId, attacker, &target);
    };
    actors.skillActionMotions = [](int skillId, int* castMotion, int* useMotion) {
        const CSkillActionMgr::StateAnswer cast = Mgr().GetCastState(skillId);
        if (!cast.found)
            return false;
        if (castMotion)
            *castMotion = cast.value;
        if (useMotion)
            *useMotion = Mgr().GetUseState(skillId).value;
        return true;
    };
}
