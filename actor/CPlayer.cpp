#include "actor/CPlayer.h"

#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/SGroundSkillOrder.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"

#include <cmath>

namespace
{

void GameModeMsg(int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0)
{
    if (g_actorHooks.gameModeMsg)
        g_actorHooks.gameModeMsg(msg, a, b, c, d);
}

void CheckArrival(int x, int y)
{
    if (g_actorHooks.checkArrival)
        g_actorHooks.checkArrival(x, y);
}

// The server's direction 0..7 of a facing angle: the inverse of the entry directions.
int ServerDirection(float angle)
{
    const int sector = static_cast<int>(std::lround(angle / 45.0f));
    return ((sector - 4) % 8 + 8) % 8;
}

// Statuses whose effects a map entry starts again, and those effects.
constexpr int kPlayerStatusFullScreen = 1208;
constexpr int kPlayerStatusEternalSlash = 1196;
constexpr int kPlayerStatusAbyss = 1244;
constexpr int kPlayerFullScreenEffect = 2272;
constexpr int kPlayerEternalSlashEffect = 1913;
constexpr int kPlayerAbyssEffect = 2109;

// The kept statuses and the character they belong to.
struct PlayerStatusStore
{
    int charId = 0;
    std::map<int, int32_t> values;
};

PlayerStatusStore& PlayerStatuses()
{
    static PlayerStatusStore store;
    return store;
}

// The shadow balls the player holds: the count kept with the status's icon, which the
// servant-weapon count keeps current; the value the status came with when it has none.
int AbyssBallCount(int keptValue)
{
    for (const CSessionMgr::PlayerStatus& s : g_sessionMgr.m_playerStatusList)
        if (s.statusId == kPlayerStatusAbyss)
            return s.value;
    return keptValue;
}

} // namespace

std::map<int, int32_t>& CPlayer::ActiveStatuses()
{
    return PlayerStatuses().values;
}

void CPlayer::RestoreStatuses()
{
    const auto& restore = g_actorEffectHooks.onStatusRestore;
    if (!restore)
        return;
    // The skill actions may change the list while they restore.
    const std::map<int, int32_t> statuses = ActiveStatuses();
    for (const auto& [statusId, value] : statuses)
        restore(statusId, value, *this);
}

void CPlayer::ReapplyMapEntryStatuses()
{
    const ActorEffectHooks& hooks = g_actorEffectHooks;
    if (!hooks.launchEffect)
        return;
    const auto has = [&](int effectId) { return hooks.hasEffect && hooks.hasEffect(aid, effectId); };
    const std::map<int, int32_t> statuses = ActiveStatuses();
    for (const auto& [statusId, value] : statuses)
    {
        switch (statusId)
        {
        case kPlayerStatusFullScreen:
            if (!has(kPlayerFullScreenEffect))
                hooks.launchEffect(aid, kPlayerFullScreenEffect, position, 0, -1);
            break;
        case kPlayerStatusEternalSlash:
            if (!has(kPlayerEternalSlashEffect))
                hooks.launchEffect(aid, kPlayerEternalSlashEffect, position, 0, value);
            break;
        case kPlayerStatusAbyss:
            if (!has(kPlayerAbyssEffect) && hooks.launchEffect(aid, kPlayerAbyssEffect, position, 0, -1) &&
                hooks.effectCall)
                hooks.effectCall(aid, kPlayerAbyssEffect, ActorEffectCall::SetBallCount, AbyssBallCount(value), 0);
            break;
        default:
            break;
        }
    }
}

void CPlayer::SetupFromSession()
{
    CSessionMgr& session = g_sessionMgr;
    // Statuses kept for another character are none of this one's.
    PlayerStatusStore& statuses = PlayerStatuses();
    if (statuses.charId != session.m_charId)
    {
        statuses.values.clear();
        statuses.charId = session.m_charId;
    }
    aid = session.m_accountId;
    gid = session.m_charId;
    sex = session.GetSex();
    SetJob(session.m_jobId);
    option = session.m_playerOption;
    SetHairStyle(session.m_headStyle);
    SetHairPalette(session.m_headPalette);
    SetBodyPalette(session.m_bodyPalette);
    SetRobe(session.m_robeId, 0);
    RebuildLook();
    // The player stands where the server put it on this map: the session's arrival cell,
    // facing the way the server gave.
    PlaceAtCell(session.m_playerStates[0], session.m_playerStates[1]);
    angle = DirectionToAngle(session.m_playerStates[2]);
    ReapplyMapEntryStatuses();
    // The status icons at the screen's right edge are drawn by the player's own effect 164,
    // which lives as long as the player; the HUD switch drops and relaunches it.
    if (!effect164)
        LaunchEffect164();
}

void CPlayer::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                      const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_MOVE:
        CPc::SendMsg(sender, msg, a, b, c, d, payload);
        CheckArrival(RoundCell(GetCellPosX()), RoundCell(GetCellPosY()));
        return;
    case MSG_WALK_TO_CELL:
        RequestWalk(static_cast<int>(a), static_cast<int>(b));
        return;
    case MSG_TURN_TO_CELL:
        CPc::SendMsg(sender, msg, a, b, c, d, payload);
        GameModeMsg(kGameModeTurn, ServerDirection(angle), headDir);
        return;
    case MSG_ATTACK:
        rememberedActorId = static_cast<int>(a);
        GameModeMsg(kGameModeAction, b ? kActionAttack : kActionAttackRepeat, a);
        return;
    case MSG_ATTACK_UNIT:
        rememberedActorId = static_cast<int>(a);
        GameModeMsg(kGameModeAction, kActionAttack, a);
        return;
    case MSG_PICK_UP:
        rememberedActorId = static_cast<int>(a);
        GameModeMsg(kGameModePickUp, a);
        return;
    case MSG_SKILL_ON_TARGET:
        rememberedActorId = static_cast<int>(a);
        if (c > 0)
            skillLevel = static_cast<int>(c);
        GameModeMsg(kGameModeUseSkill, b, a, skillLevel);
        return;
    case MSG_SKILL_LEVEL:
        skillLevel = static_cast<int>(a);
        return;
    case MSG_GROUND_SKILL:
        if (d > 0)
            skillLevel = static_cast<int>(d);
        OnGroundSkill(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
        return;
    case MSG_SIT:
    case MSG_STAND:
        OnSitOrStand();
        return;
    case MSG_BEFORE_TALK:
    case MSG_RELEASE:
    case MSG_DYING:
        // Nothing is pending on the player that these would end.
        return;
    case MSG_EMOTION:
        // The emotion asked for has come back from the server and shows: the next one
        // may be asked for.
        CPc::SendMsg(sender, msg, a, b, c, d, payload);
        GameModeMsg(kGameModeUnlockEmotion);
        return;
    case MSG_STATUS_CHANGE:
        if (b)
            ActiveStatuses()[static_cast<int>(a)] = static_cast<int32_t>(c);
        else
            ActiveStatuses().erase(static_cast<int>(a));
        CPc::SendMsg(sender, msg, a, b, c, d, payload);
        return;
    default:
        CPc::SendMsg(sender, msg, a, b, c, d, payload);
        return;
    }
}

bool CPlayer::IsBusy() const
{
    return skillLock != 0 || holdFlag != 0;
}

void CPlayer::OnSitOrStand()
{
    if (IsBusy())
        return;
    if (GetActionState() == STATE_STAND)
        GameModeMsg(kGameModeAction, kActionSit);
    else if (GetActionState() == STATE_SIT)
        GameModeMsg(kGameModeAction, kActionStand);
}

void CPlayer::RequestWalk(int x, int y)
{
    GameModeMsg(kGameModeWalk, x, y);
    CheckArrival(RoundCell(GetCellPosX()), RoundCell(GetCellPosY()));
}

void CPlayer::OnGroundSkill(int skillId, int x, int y)
{
    SGroundSkillOrder order;
    order.skillId = skillId;
    order.x = x;
    order.y = y;
    order.level = skillLevel;
    const int window = skillId == kTalkBoxSkill ? kTalkBoxWindow : skillId == kGraffitiSkill ? kGraffitiWindow : 0;
    if (window == 0)
    {
        GameModeMsg(kGameModeGroundSkill, reinterpret_cast<intptr_t>(&order));
        return;
    }
    UIWindow* made = g_actorHooks.makeWindow ? g_actorHooks.makeWindow(window) : nullptr;
    if (made)
        made->SendMsg(nullptr, kWindowGroundSkillMsg, reinterpret_cast<intptr_t>(&order));
}
