// A skill-effect report (0x011A, 0x09CB): the user announces the skill, takes its use
// motion and turns to its target; a success starts the effects of the skill id, or the
// data-driven effect and the skill's visual action for a skill without rules.
#include "actor/CGameActor.h"
#include "game/handlers/CSkillRuleTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/handlers/SkillActionHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>

namespace GameModeSkillEffect
{

// Skills that put their user into actor state 2 before anything else.
constexpr int kStateTwoSkills[] = {249, 8220};
// The skill a player's monster-style action comes from; it is never announced.
constexpr int kUnannouncedSkill = 9;
// Skills whose announcement carries the target id instead of the level.
constexpr int kTargetShoutSkills[] = {334, 335};
// Skills that keep the user's motion.
constexpr int kKeepsMotionSkills[] = {263, 272, 273, 371, 2327, 2328, 2329, 2579, 5203, 5316, 5322, 5327};
// Skills aimed at a cell: the target id carries x in its high and y in its low 16 bits.
constexpr int kCellSkills[] = {12, 18, 21, 70, 79, 83, 85, 89, 110, 478, 723, 733, 769, 5006, 5028, 5042};
// Skills aimed at a skill unit.
constexpr int kUnitSkills[] = {124, 131};
// The homunculus skill that, used by the player, closes its homunculus windows.
constexpr int kHomunVanishSkill = 244;
constexpr int kHomunInfoWindow = 113;
constexpr int kHomunSkillWindow = 114;
constexpr int kWalkState = 1;
constexpr int kDefaultUseState = 7;

template <size_t N> bool IsOneOf(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace GameModeSkillEffect

void CGameMode::RecvSkillEffect(int skillId, int level, int sourceId, int targetId, int result)
{
    using namespace GameModeSkillEffect;
    CGameActor* source = FindSkillActor(sourceId);
    if (source)
    {
        if (IsOneOf(kStateTwoSkills, skillId))
            source->ChangeState(2, 1);
        const bool monster = CSessionMgr::IsMonsterJob(source->GetSpriteJob(-1));
        if (!monster && skillId != kUnannouncedSkill)
            SendMsg(MSG_SKILL_SHOUT, skillId, reinterpret_cast<intptr_t>(source),
                    IsOneOf(kTargetShoutSkills, skillId) ? targetId : level, 0);
        bool applied = false;
        if (monster || skillId == kUnannouncedSkill)
            applied = ApplyMonsterSkillAction(source, skillId, true);
        if (monster)
            SendMsg(MSG_SKILL_SHOUT, skillId, reinterpret_cast<intptr_t>(source), level, 0);
        if (!applied && !IsOneOf(kKeepsMotionSkills, skillId))
        {
            int effect = -1, state = -1;
            g_sessionMgr.GetSkillUseEffect(skillId, &effect, &state);
            if (state == -1)
                state = kDefaultUseState;
            if (state == kWalkState && source->GetStateKind() != kWalkState)
                state = kDefaultUseState;
            source->ChangeState(state, 1);
        }
    }

    CGameActor* target = FindSkillActor(targetId);
    CGameActor* unit = m_world ? m_world->GetSkill(targetId) : nullptr;
    if (source)
    {
        if (IsOneOf(kCellSkills, skillId))
        {
            const auto cell = static_cast<uint32_t>(targetId);
            float x = 0.0f, z = 0.0f;
            CellToWorld(static_cast<int>(cell >> 16), static_cast<int>(cell & 0xFFFF), &x, &z);
            source->FaceTo(x, z);
        }
        else if (IsOneOf(kUnitSkills, skillId))
        {
            if (unit)
                source->FaceTo(unit->position.x, unit->position.z);
        }
        else
        {
            if (skillId == kHomunVanishSkill && sourceId == g_sessionMgr.m_accountId)
            {
                g_windowMgr.DeleteWindow(kHomunInfoWindow);
                g_windowMgr.DeleteWindow(kHomunSkillWindow);
                g_sessionMgr.ResetHomunInfo();
                g_ownHomunInView = 0;
            }
            if (target && target != source)
                source->FaceTo(target->position.x, target->position.z);
        }
    }
    if (result == 0)
        return;

    CSkillRuleTable::Context context;
    context.skillId = skillId;
    context.level = level;
    context.clampedLevel = CSkillRuleTable::ClampLevel(skillId, level);
    context.sourceId = sourceId;
    context.targetId = targetId;
    context.source = source;
    context.target = target;
    context.unit = unit;
    context.sourceIsPlayer = sourceId == g_sessionMgr.m_accountId;
    CGameObject* player = m_world ? m_world->GetPlayer() : nullptr;
    context.player = player ? player->AsActor() : nullptr;
    if (CSkillRuleTable::Success().Run(skillId, context, *this, g_sessionMgr.SkillEffectHost()))
        return;
    g_sessionMgr.LaunchSkillEffectInfo(skillId, source, target);
    if (g_skillActionHooks.onSkillEffect)
        g_skillActionHooks.onSkillEffect(skillId, level, source, target);
}
