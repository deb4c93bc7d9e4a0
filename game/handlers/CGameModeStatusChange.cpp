// Status changes of the player and of actors in view: the plain change (0x0196) and the
// timed one (0x0983, 0x0984 and the packets that forward to ApplyTimedStatus).
#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "app/net/PacketReader.h"
#include "foundation/math/ClampToInt.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/handlers/StatusTexts.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CTimerClock.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <string>

namespace status_change
{

using status_texts::Family;

// The end time of a status that does not end, and the remaining time that asks for it.
constexpr uint32_t kEndless = 999999;
constexpr int kEndlessRemaining = 9999;
// Texts of the chat line are cut to this many bytes.
constexpr size_t kMaxStatusText = 255;
// "Remove while the actor carries it" loops stop after this many rounds, so an actor that
// keeps the effect cannot hang the client.
constexpr int kMaxRemoveRounds = 256;

// What one change is about, shared by the steps of both handlers.
struct Change
{
    CGameMode* mode = nullptr;
    CWorld* world = nullptr;
    int objectId = 0;
    int statusId = 0;
    int flag = 0;
    bool on = false;
    bool isPlayer = false;
    int value1 = 0, value2 = 0, value3 = 0;
    int listFlag = 0;
    CGameActor* PlayerActor() const
    {
        CGameObject* p = world ? world->GetPlayer() : nullptr;
        return p ? p->AsActor() : nullptr;
    }
    // The player actor, or an actor in view by id.
    CGameActor* Actor() const
    {
        if (isPlayer)
            return PlayerActor();
        return world ? world->GetActorByAID(objectId) : nullptr;
    }
};

CSkillEffectHost* StatusEffectHost()
{
    return g_sessionMgr.HasSkillEffectHost() ? &g_sessionMgr.SkillEffectHost() : nullptr;
}

void RemoveActorEffect(CGameActor* actor, int effectId)
{
    if (actor)
        actor->SendMsg(nullptr, CGameActor::MSG_REMOVE_EFFECT, effectId);
}

void RemoveWhileCarried(CGameActor* actor, int effectId)
{
    for (int round = 0; actor && round < kMaxRemoveRounds && actor->HasEffect(effectId); ++round)
        RemoveActorEffect(actor, effectId);
}

void LaunchOnActor(CGameActor* actor, int effectId)
{
    if (!actor)
        return;
    if (CSkillEffectHost* host = StatusEffectHost())
        host->LaunchActorEffect(actor, effectId, Vec3f{}, 0);
    else
        actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
}

void LaunchManaged(int ownerId, int effectId)
{
    if (CSkillEffectHost* host = StatusEffectHost())
        host->LaunchManagedEffect(ownerId, effectId, Vec3f{}, 0, -1, false, 0);
}

// Finds the owner's running effect of the id and ends it; true when there was one.
bool KillManaged(int ownerId, int effectId)
{
    CSkillEffectHost* host = StatusEffectHost();
    CEffect* effect = host ? host->FindManagedEffect(ownerId, effectId) : nullptr;
    if (!effect)
        return false;
    host->KillManagedEffect(effect);
    return true;
}

void RemoveManaged(int ownerId, int effectId)
{
    if (CSkillEffectHost* host = StatusEffectHost())
        host->RemoveManagedEffect(ownerId, effectId);
}

void PlayStatusWave(const char* utf8Name)
{
    if (CSkillEffectHost* host = StatusEffectHost())
        host->PlayWave(platform::AcpLiteral(utf8Name).c_str(), Vec3f{}, 250, 40, 1.0f, 0);
}

// The ten effect pairs of status 339 end for the player.
void RemoveStatus339Effects(int playerId)
{
    for (int i = 0; i < 10; ++i)
    {
        RemoveManaged(playerId, 1300 + i);
        RemoveManaged(playerId, 1467 + i);
    }
}

// Status 432 shows its effects by the low byte of value 3.
void LaunchStatus432Effects(int ownerId, int value3)
{
    switch (value3 & 0xFF)
    {
    case 19:
        LaunchManaged(ownerId, 1665);
        LaunchManaged(ownerId, 1666);
        break;
    case 20:
        LaunchManaged(ownerId, 1669);
        break;
    case 14:
        LaunchManaged(ownerId, 1667);
        LaunchManaged(ownerId, 1668);
        break;
    default:
        break;
    }
}

// Every icon entry of the status leaves the list; a filter narrows the entries.
template <typename Filter> void RemoveIcons(int statusId, Filter keep)
{
    auto& list = g_sessionMgr.m_playerStatusList;
    for (auto it = list.begin(); it != list.end();)
        if (it->statusId == statusId && !keep(*it))
            it = list.erase(it);
        else
            ++it;
}

void RemoveIcons(int statusId)
{
    RemoveIcons(statusId, [](const CSessionMgr::PlayerStatus&) { return false; });
}

void SendStatusMessage(CGameActor* actor, const Change& c, int value1, int value2)
{
    if (actor)
        actor->SendMsg(nullptr, CGameActor::MSG_STATUS_CHANGE, c.statusId, c.flag, value1, value2);
}

// A message text read as a format without arguments, or taken as it stands.
std::string StatusText(const status_texts::Text& text)
{
    const char* raw = MsgStr(text.msgId);
    const std::string s = raw ? raw : "";
    return text.copied ? s : FormatMsgText(s, {});
}

// The end of every known change: the status display, the chat line and, for the player,
// the status message to the player actor.
void StatusChangeTail(const Change& c, const std::string& prefix, const std::string& text, uint32_t colour)
{
    c.mode->RefreshStatusDisplay(c.objectId);
    const std::string cut = CutTextAtChar(text, kMaxStatusText);
    if (cut.size() >= 2)
    {
        const std::string line = prefix + cut;
        g_windowMgr.SendMsg(3, 0, 0);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), static_cast<intptr_t>(colour),
                            prefix.size() >= 2 ? 9 : 7);
    }
    if (c.isPlayer)
        SendStatusMessage(c.PlayerActor(), c, c.value1, c.value2);
}

// The prefix of a party member's line; empty for the player.
std::string StatusLinePrefix(const Change& c, const PARTY_MEMBER& member)
{
    if (c.isPlayer)
        return std::string();
    const char* format = MsgStr(1275);
    return CutTextAtChar(FormatMsgText(format ? format : "", {member.name}), kMaxStatusText);
}

// Steps 1 to 3 of both handlers: the actor in view hears of the change; false when the
// change goes no further (a stranger, an offline member). The member found is kept.
bool StatusReachesParty(const Change& c, PARTY_MEMBER* member)
{
    *member = g_sessionMgr.GetPartyMember(c.objectId);
    return c.isPlayer || (member->accountId == c.objectId && c.objectId != 0 && member->state == 0);
}

bool HasStatusAction(int statusId)
{
    return g_skillActionHooks.hasEfstAction && g_skillActionHooks.hasEfstAction(statusId);
}

// The side effects the two families share; false when the status has none of these.
bool SharedSideEffect(const Change& c)
{
    CGameActor* player = c.isPlayer ? c.PlayerActor() : nullptr;
    switch (c.statusId)
    {
    case 29:
        if (player && c.on)
        {
            player->SetAction(64, 4, 1);
            player->frameFreeze = 1;
        }
        else if (player)
        {
            player->ChangeState(0, 1);
            player->frameFreeze = 0;
        }
        return true;
    case 182:
        if (c.isPlayer && c.on)
            PlayStatusWave("lava_golem_move.wav");
        return true;
    case 253:
        if (c.isPlayer)
            c.mode->m_bossShown = c.on ? 1 : 0;
        return true;
    case 260:
        if (c.isPlayer)
            g_disguiseFlag = c.on ? 1 : 0;
        return true;
    case 933:
        if (player)
        {
            player->ChangeState(c.on ? 48 : 0, 1);
            player->frameFreeze = c.on ? 1 : 0;
        }
        return true;
    default:
        return false;
    }
}

// The side effects of the plain change that the timed one does not share.
void PlainSideEffect(const Change& c)
{
    if (SharedSideEffect(c))
        return;
    CGameActor* player = c.isPlayer ? c.PlayerActor() : nullptr;
    const int id = c.objectId;
    if (c.on)
    {
        if (c.statusId == 893 && player)
            player->ChangeState(47, 1);
        return;
    }
    switch (c.statusId)
    {
    case 64:
        if (c.isPlayer)
        {
            auto& list = g_sessionMgr.m_playerStatusList;
            for (auto it = list.begin(); it != list.end();)
                it = it->statusId >= 897 && it->statusId <= 906 ? list.erase(it) : std::next(it);
        }
        break;
    case 339:
        if (c.isPlayer)
            RemoveStatus339Effects(id);
        break;
    case 358: RemoveWhileCarried(player, 752); break;
    case 433: RemoveActorEffect(player, 453); break;
    case 434: RemoveActorEffect(player, 879); break;
    case 435:
        if (player)
            player->SendMsg(nullptr, 70);
        break;
    case 673:
        if (c.isPlayer)
            g_sessionMgr.SetEquipWindowValue(0);
        break;
    case 710:
        if (player)
            player->SendMsg(nullptr, CGameActor::MSG_TINT_OFF);
        break;
    case 730: RemoveWhileCarried(player, 1040); break;
    case 755: RemoveWhileCarried(player, 1061); break;
    case 893:
        if (player && !player->holdFlag)
            player->ChangeState(0, 1);
        break;
    case 1125: KillManaged(id, 1362); break;
    case 1149:
        if (CGameActor* actor = c.Actor())
        {
            if (auto* pc = dynamic_cast<CPc*>(actor))
                pc->SetSpriteVariant(0);
            if (c.isPlayer)
                g_spriteVariantFlag = 0;
            actor->SendMsg(nullptr, 106);
        }
        break;
    case 1152: KillManaged(id, 1800); break;
    case 1165: RemoveActorEffect(c.Actor(), 1610); break;
    case 1166: KillManaged(id, 1599); break;
    case 1167: RemoveActorEffect(c.Actor(), 1601); break;
    case 1172: KillManaged(id, 1694); break;
    case 1176:
        KillManaged(id, 1726);
        KillManaged(id, 1727);
        break;
    case 1192:
        if (c.isPlayer)
        {
            RemoveWhileCarried(player, 1004);
            RemoveManaged(id, 1867);
        }
        break;
    case 1237:
        if (KillManaged(id, 1817))
            LaunchManaged(id, 1821);
        break;
    case 1252: KillManaged(id, 1962); break;
    default: break;
    }
}

// What a timed side effect asks of the rest of the handling.
enum class TimedNext
{
    TAIL, // go on with the text and the tail
    STOP, // nothing more
};

TimedNext TimedSideEffect(const Change& c)
{
    if (SharedSideEffect(c))
        return TimedNext::TAIL;
    CGameActor* player = c.isPlayer ? c.PlayerActor() : nullptr;
    const int id = c.objectId;
    // The timed change takes effect 453 off in both directions, the plain one only when
    // the status ends.
    if (c.statusId == 433)
    {
        RemoveActorEffect(player, 453);
        return TimedNext::TAIL;
    }
    if (!c.on)
    {
        switch (c.statusId)
        {
        case 339:
            if (c.isPlayer)
                RemoveStatus339Effects(id);
            break;
        case 358: RemoveWhileCarried(player, 752); break;
        case 363: case 364: case 365: case 366: case 367:
            RemoveActorEffect(player, 735 + (c.value1 & 3));
            break;
        case 434: RemoveActorEffect(player, 879); break;
        case 435:
            if (player)
                player->SendMsg(nullptr, 70);
            break;
        case 893:
            if (player)
                player->ChangeState(0, 1);
            break;
        case 1125: KillManaged(id, 1362); break;
        default: break;
        }
        return TimedNext::TAIL;
    }
    switch (c.statusId)
    {
    case 339:
        if (c.isPlayer)
        {
            RemoveStatus339Effects(id);
            LaunchManaged(id, ClampToInt(int64_t{c.value1} + (g_sessionMgr.m_isMinEffect == 1 ? 1466 : 1299)));
        }
        break;
    case 354: LaunchOnActor(player, 729); break;
    case 358: LaunchOnActor(player, 752); break;
    case 373:
        g_status373Start = platform::Clock::Milliseconds();
        g_status373Value = c.value2 != 0 ? 0 : c.value1;
        if (c.value1 == 0)
            RemoveIcons(373);
        break;
    case 432:
        if (c.world && c.world->GetGameActorByAID(id))
            LaunchStatus432Effects(id, c.value3);
        break;
    case 434:
        RemoveActorEffect(player, 879);
        LaunchOnActor(player, 879);
        break;
    case 435:
        if (player)
            player->SendMsg(nullptr, 69);
        break;
    case 439: case 441: case 451:
    {
        const int effect = c.statusId == 439 ? 865 : c.statusId == 441 ? 867 : 871;
        RemoveActorEffect(player, effect);
        LaunchOnActor(player, effect);
        break;
    }
    case 621: case 651: case 665: case 675:
        if (c.isPlayer)
        {
            SendStatusMessage(player, c, c.value1, 0);
            c.mode->RefreshStatusDisplay(id);
        }
        return TimedNext::STOP;
    case 676: case 710:
        if (c.isPlayer)
        {
            SendStatusMessage(player, c, c.value1, 0);
            c.mode->RefreshStatusDisplay(id);
        }
        break;
    case 673:
        if (c.isPlayer)
            g_sessionMgr.SetEquipWindowValue(c.value1);
        break;
    case 893:
        if (player)
            player->ChangeState(47, 1);
        break;
    case 1125:
        LaunchManaged(id, 1362);
        PlayStatusWave("effect\\s포이즌버스터.wav");
        break;
    case 1149:
        if (CGameActor* actor = c.Actor())
        {
            const int variant = c.value1 == 2 ? 2 : 1;
            if (auto* pc = dynamic_cast<CPc*>(actor))
                pc->SetSpriteVariant(variant);
            if (c.isPlayer)
                g_spriteVariantFlag = variant;
            actor->SendMsg(nullptr, 105);
        }
        break;
    case 1192:
        if (c.isPlayer)
        {
            RemoveManaged(id, 1867);
            if (c.flag == 1)
            {
                if (c.listFlag == 1)
                    LaunchOnActor(player, 1004);
                else
                    LaunchManaged(id, 1867);
            }
        }
        break;
    default: break;
    }
    return TimedNext::TAIL;
}

// The texts of the timed family computed from the remaining time (empty: none).
std::string TimedComputedText(int statusId, int remaining, int value1, int value2)
{
    const int minutes = remaining / 60000;
    const auto text = [](int msgId, std::initializer_list<std::string> args) {
        const char* format = MsgStr(msgId);
        return FormatMsgText(format ? format : "", args);
    };
    const std::string v1 = std::to_string(value1);
    switch (statusId)
    {
    case 250:
        return minutes ? text(2031, {std::to_string(minutes), v1}) : std::string();
    case 252:
        if (!minutes)
            return std::string();
        if (minutes / 60 > 0)
            return text(2472, {std::to_string(minutes / 60), std::to_string(minutes % 60), v1});
        return text(2471, {std::to_string(minutes), v1});
    case 312:
        return minutes ? text(2462, {std::to_string(minutes), v1}) : std::string();
    case 636:
    {
        // The rate is a whole number handed to a floating conversion of the text.
        return text(1924, {std::to_string(value2), std::to_string(int64_t{value1} / 100 + 1)});
    }
    default:
        return std::string();
    }
}

} // namespace status_change

void CGameMode::RefreshStatusDisplay(int objectId)
{
    if (objectId != g_sessionMgr.m_accountId)
        return;
    if (g_gameModeHooks.refreshStatusEffect)
        g_gameModeHooks.refreshStatusEffect();
}

void CGameMode::RecvStatusChange(const PacketReader& p)
{
    using namespace status_change;
    Change c;
    c.mode = this;
    c.world = m_world;
    c.statusId = p.I16(2);
    c.objectId = p.I32(4);
    c.flag = static_cast<int>(p.U8(8));
    c.on = c.flag != 0;
    c.isPlayer = c.objectId == g_sessionMgr.m_accountId;
    if (!c.isPlayer)
        SendStatusMessage(c.Actor(), c, 0, 0);
    PARTY_MEMBER member;
    if (!StatusReachesParty(c, &member))
        return;
    const std::string prefix = StatusLinePrefix(c, member);
    if (c.isPlayer)
    {
        if (c.on)
        {
            if (!IsUntrackedStatus(c.statusId))
                RemoveIcons(c.statusId);
            g_sessionMgr.m_playerStatusList.push_back({c.statusId, kEndless, 0, 0, 0});
        }
        else
            RemoveIcons(c.statusId);
    }
    status_texts::Text text;
    const bool hasText = status_texts::FindText(Family::PLAIN, c.statusId, c.on, &text);
    const bool known = hasText || status_texts::IsKnownWithoutText(Family::PLAIN, c.statusId, c.on) ||
                       (!c.on && HasStatusAction(c.statusId));
    if (!known)
    {
        RefreshStatusDisplay(c.objectId);
        return;
    }
    PlainSideEffect(c);
    const uint32_t colour = hasText ? text.colour : (c.on ? status_texts::kOnColour : status_texts::kOffColour);
    StatusChangeTail(c, prefix, hasText ? StatusText(text) : std::string(), colour);
}

void CGameMode::ApplyTimedStatus(int objectId, int flag, int statusId, int remaining, int value1, int value2,
                                 int value3, int listFlag, int total)
{
    using namespace status_change;
    // The receive time: the playback position while a replay plays, so that the time left
    // follows the playback.
    const uint32_t now = CTimerClock::Now();
    if (statusId == 64)
        statusId = ClampToInt(int64_t{value1} + 897);
    Change c;
    c.mode = this;
    c.world = m_world;
    c.objectId = objectId;
    c.statusId = statusId;
    c.flag = flag;
    c.on = flag != 0;
    c.isPlayer = objectId == g_sessionMgr.m_accountId;
    c.value1 = value1, c.value2 = value2, c.value3 = value3;
    c.listFlag = listFlag;
    if (!c.isPlayer)
        if (CGameActor* actor = c.Actor())
        {
            SendStatusMessage(actor, c, value1, value2);
            if (statusId == 432)
                LaunchStatus432Effects(objectId, value3);
        }
    PARTY_MEMBER member;
    if (!StatusReachesParty(c, &member))
        return;
    const std::string prefix = StatusLinePrefix(c, member);
    const uint32_t endTime = remaining == kEndlessRemaining ? kEndless : now + static_cast<uint32_t>(remaining);
    CCooltimerMgr* timers = CCooltimerMgr::GetInstance();
    if (c.on && c.isPlayer)
    {
        bool keepIcons = true;
        switch (statusId)
        {
        case 696:
            if (CGameActor* player = c.PlayerActor())
                player->SetStatusMark(1, value2);
            break;
        case 46:
        case 684:
            if (timers)
                timers->SetCooldown(statusId == 46 ? 577 : 9999, endTime, total);
            break;
        case 175:
            // A cooldown already running takes the new end and keeps its own length.
            for (int skill = 10000; timers && skill <= 10019; ++skill)
                if (CCooltimerMgr::Cooldown* running = timers->FindCooldown(skill))
                    running->endTime = endTime;
                else
                    timers->SetCooldown(skill, endTime, total);
            break;
        case 824:
            g_mailStatusValue = value2;
            keepIcons = false;
            break;
        default:
            break;
        }
        if (keepIcons)
        {
            int value = 0;
            if (statusId == 1244)
                value = value2;
            else if (statusId == 1152 || statusId == 1196 || HasStatusAction(statusId))
                value = value1;
            else if (statusId >= 363 && statusId <= 367)
                value = value1 & 3;
            else if (statusId == 339 || statusId == 895 || statusId == 1149)
                value = value1;
            RemoveIcons(statusId, [statusId, value](const CSessionMgr::PlayerStatus& s) {
                return statusId == 895 && s.value != value;
            });
            if (timers)
            {
                timers->RemoveGauge(static_cast<unsigned>(statusId));
                if (endTime != kEndless)
                    timers->AddGauge(static_cast<unsigned>(statusId), static_cast<uint32_t>(total), now, ClampToInt(int64_t{total} - remaining));
            }
            g_sessionMgr.m_playerStatusList.push_back({statusId, endTime, value, total, remaining});
        }
    }
    else if (!c.on && c.isPlayer)
        RemoveIcons(statusId, [statusId, value1](const CSessionMgr::PlayerStatus& s) {
            return statusId == 895 && s.value != value1;
        });

    status_texts::Text text;
    const bool hasText = status_texts::FindText(Family::TIMED, statusId, c.on, &text);
    const bool known = hasText || status_texts::IsKnownWithoutText(Family::TIMED, statusId, c.on) ||
                       (c.on && HasStatusAction(statusId));
    if (!known)
    {
        RefreshStatusDisplay(objectId);
        return;
    }
    if (TimedSideEffect(c) == TimedNext::STOP)
        return;
    std::string shown = hasText ? StatusText(text) : std::string();
    const uint32_t colour = hasText ? text.colour : (c.on ? status_texts::kOnColour : status_texts::kOffColour);
    if (c.on && !hasText)
        shown = TimedComputedText(statusId, remaining, value1, value2);
    StatusChangeTail(c, prefix, shown, colour);
}

void CGameMode::RecvPacket0983(const PacketReader& p)
{
    ApplyTimedStatus(p.I32(4), static_cast<int>(p.U8(8)), p.I16(2), p.I32(13), p.I32(17), p.I32(21), p.I32(25), 0,
                     p.I32(9));
}

void CGameMode::RecvPacket0984(const PacketReader& p)
{
    ApplyTimedStatus(p.I32(2), 1, p.I16(6), p.I32(12), p.I32(16), p.I32(20), p.I32(24), 1, p.I32(8));
}
