// Skills used on an object or on a cell: the user is told, the skill's visual action runs,
// the user announces the skill, the effects of the skill id start, and a monster user
// takes the action its monster table gives for the skill.
#include "actor/CGameActor.h"
#include "actor/SGroundSkillInfo.h"
#include "actor/SSkillUseInfo.h"
#include "app/net/PacketReader.h"
#include "game/handlers/CSkillRuleTable.h"
#include "game/mode/CGameMode.h"
#include "game/handlers/SkillActionHooks.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

namespace GameModeSkillUse
{

// A skill the target gets no report of when it is the player.
constexpr int kUnreportedOnPlayerSkill = 2242;
// The skill that puts its user into actor state 7.
constexpr int kStateSevenSkill = 2203;
constexpr int kStateSeven = 7;
// Monster kinds that announce their skills like players do.
bool AnnouncesSkills(int objectKind)
{
    return objectKind == 10 || objectKind == 13 || objectKind == 14;
}

bool IsMonster(const CGameActor* actor)
{
    return actor && CSessionMgr::IsMonsterJob(actor->GetSpriteJob(-1));
}

// The fields up to offset 23 that every object version shares.
SSkillUseInfo ReadUseHead(const PacketReader& p)
{
    SSkillUseInfo info;
    info.skillId = static_cast<int32_t>(p.U16(2));
    info.targetId = static_cast<int32_t>(p.U32(8));
    info.startTime = static_cast<int32_t>(p.U32(12));
    info.attackMotionTime = static_cast<int32_t>(p.U32(16));
    info.damageMotionTime = static_cast<int32_t>(p.U32(20));
    return info;
}

} // namespace GameModeSkillUse

CGameActor* CGameMode::FindSkillActor(int id) const
{
    if (!m_world)
        return nullptr;
    CGameObject* player = m_world->GetPlayer();
    if (player && id == g_sessionMgr.m_accountId)
        return player->AsActor();
    // Skill units share the actor list but are never the user or the target here.
    CGameActor* actor = m_world->GetActorByAID(id);
    return actor && m_world->GetSkill(id) != actor ? actor : nullptr;
}

bool CGameMode::ApplyMonsterSkillAction(CGameActor* actor, int skillId, bool apply)
{
    const int spriteJob = actor ? actor->GetSpriteJob(-1) : -1;
    const char* name = g_sessionMgr.GetJobName(spriteJob, -1);
    int action = -1, loopType = 0;
    g_sessionMgr.GetMonsterSkillInfo(name ? name : "", skillId, &action, &loopType);
    if (action == -1 || !actor)
        return false;
    if (apply)
        actor->SetAction(action * 8 - 8, 1, loopType == 0 ? 1 : 0);
    return true;
}

namespace GameModeSkillUse
{

// Tells the user of a skill on an object: the player or an actor in view, else a skill
// unit of that id. Answers the actor found (a skill unit does not count).
CGameActor* TellUser(CGameMode& mode, int sourceId, const SSkillUseInfo& info)
{
    CGameActor* source = mode.FindSkillActor(sourceId);
    if (source)
        source->SendMsg(nullptr, CGameActor::MSG_SKILL_USED, 0, 0, 0, 0, &info);
    else if (CGameActor* unit = mode.GetWorld() ? mode.GetWorld()->GetSkill(sourceId) : nullptr)
        unit->SendMsg(nullptr, CGameActor::MSG_SKILL_USED, 0, 0, 0, 0, &info);
    return source;
}

CSkillRuleTable::Context UseContext(CGameMode& mode, const SSkillUseInfo& info, int sourceId, CGameActor* source,
                                    CGameActor* target)
{
    CSkillRuleTable::Context c;
    c.skillId = info.skillId;
    c.level = info.level;
    c.clampedLevel = CSkillRuleTable::ClampLevel(info.skillId, info.level);
    c.sourceId = sourceId;
    c.targetId = info.targetId;
    c.source = source;
    c.target = target;
    c.sourceIsPlayer = sourceId == g_sessionMgr.m_accountId;
    CGameObject* player = mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr;
    c.player = player ? player->AsActor() : nullptr;
    return c;
}

// The two older versions: the user is told and announces the skill, or a monster user
// looks up its action (0x0114 applies it to a monster in view).
void OlderSkillUse(CGameMode& mode, const SSkillUseInfo& info, int sourceId, bool applyMonsterAction)
{
    CGameActor* source = TellUser(mode, sourceId, info);
    if (!IsMonster(source))
    {
        mode.SendMsg(CGameMode::MSG_SKILL_SHOUT, info.skillId, reinterpret_cast<intptr_t>(source), info.level, 0);
        return;
    }
    const bool inWorld = source != mode.FindSkillActor(g_sessionMgr.m_accountId);
    mode.ApplyMonsterSkillAction(source, info.skillId, applyMonsterAction && inWorld);
}

} // namespace GameModeSkillUse

void CGameMode::RecvSkillUse2(const PacketReader& p)
{
    using namespace GameModeSkillUse;
    SSkillUseInfo info = ReadUseHead(p);
    info.damage = p.I16(24);
    info.level = p.I16(26);
    info.count = p.I16(28);
    info.hitType = static_cast<int32_t>(p.U8(30));
    OlderSkillUse(*this, info, static_cast<int32_t>(p.U32(4)), true);
}

void CGameMode::RecvSkillUse3(const PacketReader& p)
{
    using namespace GameModeSkillUse;
    SSkillUseInfo info = ReadUseHead(p);
    info.cellX = p.I16(24);
    info.cellY = p.I16(26);
    info.damage = p.I16(28);
    info.level = p.I16(30);
    info.count = p.I16(32);
    info.hitType = static_cast<int32_t>(p.U8(34));
    OlderSkillUse(*this, info, static_cast<int32_t>(p.U32(4)), false);
}

void CGameMode::RecvSkillUse(const PacketReader& p)
{
    using namespace GameModeSkillUse;
    SSkillUseInfo info = ReadUseHead(p);
    info.damage = p.I32(24);
    info.level = p.I16(28);
    info.count = p.I16(30);
    info.hitType = static_cast<int32_t>(p.U8(32));
    const auto sourceId = static_cast<int32_t>(p.U32(4));
    if (info.skillId == kUnreportedOnPlayerSkill && info.targetId == g_sessionMgr.m_accountId)
        return;

    CGameActor* target = FindSkillActor(info.targetId);
    CGameActor* source = TellUser(*this, sourceId, info);
    const bool inWorld = source && source != FindSkillActor(g_sessionMgr.m_accountId);
    CGameActor* unit = !target && m_world ? m_world->GetSkill(info.targetId) : nullptr;
    if (g_skillActionHooks.onSkillUsed)
        g_skillActionHooks.onSkillUsed(info.skillId, source, target, unit);

    CSkillRuleTable::Context context = UseContext(*this, info, sourceId, source, target);
    context.unit = unit;
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    if (source && target)
        CSkillRuleTable::UseBoth().Run(info.skillId, context, *this, host);
    if (source && info.skillId == kStateSevenSkill)
        source->ChangeState(kStateSeven, 1);
    if (target)
        CSkillRuleTable::UseTarget().Run(info.skillId, context, *this, host);

    if (source && !IsMonster(source))
    {
        SendMsg(MSG_SKILL_SHOUT, info.skillId, reinterpret_cast<intptr_t>(source), info.level, 0);
        return;
    }
    if (source && AnnouncesSkills(source->objectType))
        SendMsg(MSG_SKILL_SHOUT, info.skillId, reinterpret_cast<intptr_t>(source), info.level, 0);
    ApplyMonsterSkillAction(source, info.skillId, inWorld);
}

void CGameMode::RecvGroundSkillUse(const PacketReader& p)
{
    using namespace GameModeSkillUse;
    SGroundSkillInfo info;
    info.skillId = static_cast<int32_t>(p.U16(2));
    const auto sourceId = static_cast<int32_t>(p.U32(4));
    info.level = p.I16(8);
    info.cellX = p.I16(10);
    info.cellY = p.I16(12);
    info.startTime = static_cast<int32_t>(p.U32(14));

    CGameActor* source = FindSkillActor(sourceId);
    if (source)
        source->SendMsg(nullptr, CGameActor::MSG_GROUND_SKILL_USED, 0, 0, 0, 0, &info);

    CSkillRuleTable::Context context;
    context.skillId = info.skillId;
    context.level = info.level;
    context.clampedLevel = CSkillRuleTable::ClampLevel(info.skillId, info.level);
    context.sourceId = sourceId;
    context.source = source;
    context.sourceIsPlayer = sourceId == g_sessionMgr.m_accountId;
    context.cellX = info.cellX;
    context.cellY = info.cellY;
    if (m_world)
    {
        CellToWorld(info.cellX, info.cellY, &context.ground.x, &context.ground.z);
        context.ground.y = m_world->GetHeight(context.ground.x, context.ground.z);
        CGameObject* player = m_world->GetPlayer();
        context.player = player ? player->AsActor() : nullptr;
    }
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    if (!IsMonster(source))
    {
        SendMsg(MSG_SKILL_SHOUT, info.skillId, reinterpret_cast<intptr_t>(source), info.level, 0);
        if (!CSkillRuleTable::Ground().Run(info.skillId, context, *this, host) && g_skillActionHooks.onGroundSkillUsed)
            g_skillActionHooks.onGroundSkillUsed(info.skillId, info.cellX, info.cellY, info.level, source);
        return;
    }
    ApplyMonsterSkillAction(source, info.skillId, false);
    CSkillRuleTable::GroundMonster().Run(info.skillId, context, *this, host);
}
