// The start of a skill cast (0x013E, 0x07FB, 0x0B1A): the battle-log line, the caster's
// announcement, its casting action and gauge, the effects around it, its pose and what
// the cast does to its target or its cell.
#include "actor/CGameActor.h"
#include "actor/CGroundScope.h"
#include "app/net/PacketReader.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/CSkillRuleTable.h"
#include "game/mode/CGameMode.h"
#include "game/handlers/SkillActionHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace GameModeSkillCast
{

// Skills whose casts show no announcement, gauge, effect or monster motion.
bool IsQuietCast(int skillId)
{
    return skillId == 62 || skillId == 57;
}

constexpr int kRestartedSkill = 2564;
constexpr int kRestartedEffect = 1140;
constexpr int kServantSkill = 5203;
constexpr int kServantEffect = 1694;
constexpr int kFacingShoutSkill = 73;
constexpr int kBeginEffectSkill = 5241;
constexpr int kSlowedCastSkill = 193;
constexpr int kTargetOnlySkill = 5284;
// The battle-log line: yellow, kind 15 for the player's casts and 16 for a party member's.
constexpr uint32_t kLogColour = 0x00FFFF;
constexpr int kLogKindSelf = 15;
constexpr int kLogKindParty = 16;
constexpr size_t kLogPieceBytes = 255;
constexpr int kTargetEffectId = 60;

// The effects a cast of a skill without a row shows on its caster.
struct CastEffectPair
{
    int skillId, first, second; // -1: none
};
constexpr CastEffectPair kCastEffectPairs[] = {
    {5255, 2170, 2171}, {5257, 2198, 2199}, {5260, 2173, 2174}, {5262, 2180, -1},   {5263, 2178, 2179},
    {5264, 2193, 2194}, {5266, 2159, -1},   {5267, 2167, 2168}, {5315, 2155, -1},   {5319, 2089, 2090},
    {5321, 2155, -1},   {5338, 2187, -1},   {5339, 2163, 2164}, {5340, 2212, 2213}, {5341, 2228, 2229},
    {5342, 2220, 2221}, {5343, 2204, 2205}, {5344, 2247, 2248}, {5345, 2254, 2256}, {5346, 2247, 2248},
    {5348, 2236, 2237}, {5353, 2046, 2047}, {5355, 2071, 2072}, {5357, 2061, 2062}, {5358, 2117, 2118},
    {5359, 2120, 2121}, {5360, 2125, -1},   {5362, 2066, 2067}, {5364, 2069, 2070}, {5369, 2028, 2029},
    {5370, 2043, 2044}, {5371, 2032, 2033}, {5372, 2057, 2058}, {5373, 2135, 2136}, {5375, 2037, 2038},
    {5377, 2100, 2101}, {5378, 2105, 2106}, {5380, 2138, -1},
};

bool IsMonster(const CGameActor* actor)
{
    return actor && CSessionMgr::IsMonsterJob(actor->GetSpriteJob(-1));
}

std::string Piece(const std::string& text)
{
    return text.size() > kLogPieceBytes ? text.substr(0, kLogPieceBytes) : text;
}

void WriteSkillCastLog(CGameMode& mode, CGameActor* caster, CGameActor* target, int skillId, int noAnnounce)
{
    if (noAnnounce == 1)
        return;
    const bool self = caster->aid == g_sessionMgr.m_accountId;
    const bool party = !self && g_sessionMgr.IsPartyMember(caster->aid, true);
    if (!self && !party)
        return;
    std::string line;
    if (party)
        line += Piece(FormatMsgText(MsgStr(1612), {MsgStr(1604)}));
    if (target)
    {
        std::string name;
        mode.GetNameCardName(name, target->aid);
        name = name.substr(0, name.find('#'));
        if (name.empty())
        {
            const std::string& sixth = mode.GetNameCard(target->aid).sixthText;
            name = sixth.empty() ? std::string(MsgStr(1604)) : sixth;
        }
        line += Piece(FormatMsgText(MsgStr(1624), {name}));
    }
    const std::string skillName = g_skillActionHooks.skillName ? g_skillActionHooks.skillName(skillId) : std::string();
    line += Piece(FormatMsgText(MsgStr(1625), {skillName}));
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kLogColour, self ? kLogKindSelf : kLogKindParty,
                        0);
}

void StartCast(int skillId, CGameActor* caster, CGameActor* target)
{
    if (g_skillActionHooks.startCast)
        g_skillActionHooks.startCast(skillId, caster, target);
}

// True when the cast stops here.
bool PrepareSkillCast(CGameMode& mode, CGameActor* caster, CGameActor* target, int skillId, uint32_t castTime,
                      int motionValue)
{
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    switch (skillId)
    {
    case 271:
        return false;
    case kServantSkill:
        if (CEffect* servant = host.FindManagedEffect(caster->aid, kServantEffect))
            host.HandEffectSkill(servant, kServantSkill);
        if (target)
            for (int effect : {1711, 1712})
                if (CEffect* made = host.LaunchManagedEffect(target->aid, effect, Vec3f{}, 0, -1, false, 0))
                    host.SetEffectStartDelay(made, 600);
        caster->SetMotionSpeed(motionValue);
        return false;
    case kFacingShoutSkill:
        if (target && target != caster)
            caster->FaceTo(target->position.x, target->position.z);
        mode.SendMsg(CGameMode::MSG_SKILL_SHOUT, kFacingShoutSkill, reinterpret_cast<intptr_t>(caster), 0, 0);
        break;
    case kBeginEffectSkill:
        host.LaunchManagedEffect(caster->aid, 1988, Vec3f{}, 0, -1, false, 0);
        break;
    default:
        break;
    }
    StartCast(skillId, caster, target);
    return castTime == 0;
}

CSkillRuleTable::Context CastContext(CGameMode& mode, CGameActor* caster, CGameActor* target, int targetId,
                                     int skillId, int cellX, int cellY, uint32_t castTime)
{
    CSkillRuleTable::Context c;
    c.skillId = skillId;
    c.source = caster;
    c.sourceId = caster->aid;
    c.target = target;
    c.targetId = targetId;
    c.sourceIsPlayer = caster->aid == g_sessionMgr.m_accountId;
    c.cellX = cellX;
    c.cellY = cellY;
    c.castTime = static_cast<int>(std::min<uint32_t>(castTime, INT32_MAX));
    if (CWorld* world = mode.GetWorld())
    {
        mode.CellToWorld(cellX, cellY, &c.ground.x, &c.ground.z);
        c.ground.y = world->GetHeight(c.ground.x, c.ground.z);
        CGameObject* player = world->GetPlayer();
        c.player = player ? player->AsActor() : nullptr;
    }
    return c;
}

void PlaySkillCastEffects(CGameMode& mode, const CSkillRuleTable::Context& context, int castingEffect)
{
    CGameActor* caster = context.source;
    const int skillId = context.skillId;
    if (IsQuietCast(skillId))
        return;
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    if (host.IsRegisteredEffect(castingEffect))
        host.LaunchManagedEffect(caster->aid, castingEffect, caster->position, 0, -1, false, 0);
    else
        caster->SendMsg(nullptr, CGameActor::MSG_CAST_EFFECT, castingEffect, context.castTime / 16);
    if (CSkillRuleTable::Cast().Run(skillId, context, mode, host))
        return;
    if (g_skillActionHooks.playCastVisual &&
        g_skillActionHooks.playCastVisual(skillId, static_cast<uint32_t>(context.castTime), caster))
        return;
    for (const CastEffectPair& pair : kCastEffectPairs)
    {
        if (pair.skillId != skillId)
            continue;
        for (int effect : {pair.first, pair.second})
            if (effect != -1)
                if (CEffect* made = host.LaunchManagedEffect(caster->aid, effect, Vec3f{}, 0, -1, false, 0))
                    host.SetEffectPlayTime(made, context.castTime);
    }
}

void ApplySkillCastPose(CGameActor* caster, int skillId, uint32_t castTime)
{
    switch (skillId)
    {
    case 57:
    case 62:
    case 5451:
        caster->holdFlag = 1;
        caster->holdEndTime = platform::Clock::Milliseconds() + castTime;
        break;
    case 261:
    case 1015:
        caster->SetActionParams(96, 0, 0, 96, 0, 0, 0, 0);
        break;
    case 268:
        caster->SetActionParams(96, 0, 0, 96, 0, 1, static_cast<int>(std::min<uint32_t>(castTime, INT32_MAX - 1000)) + 1000,
                                0);
        break;
    case 401:
        caster->SetActionParams(96, 0, 0, 96, 0, 0, 0, 0);
        g_sessionMgr.SkillEffectHost().LaunchActorEffect(caster, 402, Vec3f{}, 0);
        break;
    case 2217:
        for (int effect : {735, 737, 736, 738})
            caster->SendMsg(nullptr, CGameActor::MSG_SPHERE_POSE, effect, 1);
        break;
    case 5316:
        caster->SetActionParams(88, 0, 0, 88, 0, 0, 0, 0);
        break;
    default:
        break;
    }
}

void ApplySkillCastTarget(CGameMode& mode, const CSkillRuleTable::Context& context)
{
    CGameActor* caster = context.source;
    CGameActor* target = context.target;
    if (g_skillActionHooks.castOnGround)
        g_skillActionHooks.castOnGround(context.skillId, static_cast<uint32_t>(context.castTime), target, context.cellX,
                                     context.cellY);
    if (context.targetId == 0)
    {
        caster->FaceTo(context.ground.x, context.ground.z);
        mode.AddGroundScope(caster->aid, context.cellX, context.cellY, static_cast<uint32_t>(context.castTime),
                            context.skillId);
        return;
    }
    if (!target || target == caster)
        return;
    const int spriteJob = target->GetSpriteJob(-1);
    if ((spriteJob >= 6018 && spriteJob <= 6052) || target->objectType == 9)
    {
        CWorld* world = mode.GetWorld();
        const bool plainMap = world && world->pvpFlag == 0 && world->siegeFlag == 0;
        const bool playerSkill = g_skillActionHooks.isPlayerTargetSkill && g_skillActionHooks.isPlayerTargetSkill(context.skillId);
        if (!(plainMap && playerSkill))
            caster->SendMsg(nullptr, CGameActor::MSG_SET_CAST_TARGET, context.targetId);
    }
    caster->FaceTo(target->position.x, target->position.z);
    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    if (context.skillId == kTargetOnlySkill)
    {
        if (CEffect* made = host.LaunchManagedEffect(target->aid, 1930, Vec3f{}, 0, -1, false, 0))
            host.SetEffectPlayTime(made, context.castTime);
        return;
    }
    target->SendMsg(nullptr, CGameActor::MSG_TARGET_EFFECT, kTargetEffectId, context.castTime / 16);
    CSkillRuleTable::CastTarget().Run(context.skillId, context, mode, host);
}

} // namespace GameModeSkillCast

void CGameMode::RecvPacket013E(const PacketReader& p, int version)
{
    ProcessSkillCast(p.I32(2), p.I32(6), p.I16(10), p.I16(12), static_cast<int>(p.U16(14)), p.I32(16), p.U32(20),
                     version == 1 ? static_cast<int>(p.U8(24)) : 0, 0);
}

void CGameMode::RecvPacket0B1A(const PacketReader& p)
{
    ProcessSkillCast(p.I32(2), p.I32(6), p.I16(10), p.I16(12), static_cast<int>(p.U16(14)), p.I32(16), p.U32(20),
                     static_cast<int>(p.U8(24)), p.I32(25));
}

void CGameMode::AddGroundScope(int casterId, int cellX, int cellY, uint32_t castTime, int skillId)
{
    if (!m_world)
        return;
    auto* scope = new CGroundScope;
    scope->SendMsg(nullptr, CGroundScope::MSG_OWNER, casterId);
    scope->SendMsg(nullptr, CGroundScope::MSG_CELL, cellX, cellY);
    scope->SendMsg(nullptr, CGroundScope::MSG_END_TIME, int64_t{platform::Clock::Milliseconds()} + castTime);
    scope->SendMsg(nullptr, CGroundScope::MSG_SKILL, skillId);
    if (!m_world->AddGameObject(scope))
        delete scope;
}

void CGameMode::ProcessSkillCast(int casterId, int targetId, int cellX, int cellY, int skillId, int element,
                                 uint32_t castTime, int noAnnounce, int motionValue)
{
    using namespace GameModeSkillCast;
    CGameActor* caster = m_world ? m_world->GetGameActorByAID(casterId) : nullptr;
    if (!caster)
        return;
    CGameActor* target = m_world->GetGameActorByAID(targetId);
    WriteSkillCastLog(*this, caster, target, skillId, noAnnounce);

    CSkillEffectHost& host = g_sessionMgr.SkillEffectHost();
    if (castTime == 0 && skillId == kRestartedSkill)
    {
        if (CEffect* running = host.FindManagedEffect(caster->aid, kRestartedEffect))
            host.RestartEffect(running);
        else
            host.LaunchManagedEffect(caster->aid, kRestartedEffect, caster->position, 0, -1, false, 0);
    }
    if (noAnnounce == 0 && !IsQuietCast(skillId) && !IsMonster(caster))
        SendMsg(MSG_SKILL_SHOUT, skillId, reinterpret_cast<intptr_t>(caster),
                skillId == 334 || skillId == 335 ? targetId : 0, 0);
    if (PrepareSkillCast(*this, caster, target, skillId, castTime, motionValue))
        return;

    int castingEffect = -1, action = -1;
    g_sessionMgr.GetSkillCastEffect(skillId, &castingEffect, &action, element);
    if (action != -1)
        caster->ChangeState(action, 1);
    if (!IsQuietCast(skillId) && castTime != 0)
        caster->SendMsg(nullptr, CGameActor::MSG_SHOW_CAST_GAUGE, castTime);
    const CSkillRuleTable::Context context =
        CastContext(*this, caster, target, targetId, skillId, cellX, cellY, castTime);
    PlaySkillCastEffects(*this, context, castingEffect);
    if (!IsQuietCast(skillId) && IsMonster(caster) && ApplyMonsterSkillAction(caster, skillId, true) &&
        skillId == kSlowedCastSkill)
        caster->SetActionSpeed(static_cast<float>(castTime / 300));
    ApplySkillCastPose(caster, skillId, castTime);
    ApplySkillCastTarget(*this, context);
}
