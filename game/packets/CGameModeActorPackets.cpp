// The game mode's receive operations for what actors in view do: walks, turns, names, HP,
// states, signs and slides (handled in the dispatch itself), actions and the lines they
// say.
#include "game/mode/CGameMode.h"

#include "actor/ACTSTRUCT.h"
#include "actor/CGameActor.h"
#include "actor/SActorStateInfo.h"
#include "actor/SMoveInfo.h"
#include "actor/STextInfo.h"
#include "app/CClientConfig.h"
#include "app/net/PacketReader.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHandlers.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/packets/PacketUnpackRules.h"
#include "platform/text/Random.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CGameModeActorPackets
{

// A damage value that marks an action packet without an action.
constexpr int kNoAction = -30000;
// Motion times of the cell action, and of actions that give none.
constexpr int kCellActionSourceMotion = 432;
constexpr int kCellActionTargetMotion = 288;
constexpr int kDefaultMotion = 1440;
// Actor messages of this file that the actor core does not name.
constexpr int kMsgEmotion = 21;
constexpr int kMsgMvpMark = 36;
constexpr int kMsgTargetOutOfReach = 60;
constexpr int kMsgProgressDone = 83;
// Game-mode messages.
constexpr int kMsgRemoveActorCell = 13;
constexpr int kMsgMemberPosition = 63;
constexpr int kMsgPetTalk = 148;
constexpr int kMsgResurrected = 307;
// Pet talk on attack: a quarter of the attacks, at most once a minute.
constexpr int kPetTalkChance = 25;
constexpr int64_t kPetTalkIntervalMs = 60000;
// Chat packets carry 1 to 361 bytes of text after their 8-byte head.
constexpr int kChatHead = 8;
constexpr int kChatMaxLength = 369;
constexpr int kChatRoomWindow = 28;
constexpr int kMessengerWindow = 34;

// The actor of an id: the player for the player's own id, else an actor in view.
CGameActor* FindActor(CGameMode& mode, int aid)
{
    CWorld* world = mode.GetWorld();
    if (!world)
        return nullptr;
    if (aid == g_sessionMgr.m_accountId)
    {
        CGameObject* player = world->GetPlayer();
        return player ? player->AsActor() : nullptr;
    }
    return world->GetActorByAID(aid);
}

CGameActor* Player(CGameMode& mode)
{
    CGameObject* player = mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

void SendTo(CGameActor* actor, int msg, int64_t a = 0, int64_t b = 0, const CMsgPayload* payload = nullptr)
{
    if (actor)
        actor->SendMsg(nullptr, msg, a, b, 0, 0, payload);
}

void ChatLine(const std::string& text, uint32_t colour, int kind)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind, 0);
}

bool ChatSilenced()
{
    return g_chatSilence[0] == 1 || g_chatSilence[1] == 1;
}

SMoveInfo MoveRecord(const PacketReader& p, size_t moveAt, int tick)
{
    uint8_t bytes[6] = {};
    for (size_t i = 0; i < 6; ++i)
        bytes[i] = static_cast<uint8_t>(p.U8(moveAt + i));
    const PackedMove m = UnpackMoveData(bytes);
    SMoveInfo r;
    r.serverTick = tick;
    r.srcX = m.srcX;
    r.srcY = m.srcY;
    r.subX = m.subX;
    r.subY = m.subY;
    r.dstX = m.dstX;
    r.dstY = m.dstY;
    return r;
}

void ActorMoves(CGameMode& mode, const PacketReader& p)
{
    const int tick = p.I32(12);
    const SMoveInfo move = MoveRecord(p, 6, tick);
    g_sessionMgr.AdjustServerTime(tick);
    SendTo(FindActor(mode, p.I32(2)), CGameActor::MSG_MOVE, 0, 0, &move);
}

void PlayerMoves(CGameMode& mode, const PacketReader& p)
{
    const int tick = p.I32(2);
    const SMoveInfo move = MoveRecord(p, 6, tick);
    g_sessionMgr.AdjustServerTime(tick);
    SendTo(Player(mode), CGameActor::MSG_MOVE, 0, 0, &move);
}

void CellAction(CGameMode& mode, const PacketReader& p)
{
    const int damage = p.I16(18);
    if (damage == kNoAction)
        return;
    ACTSTRUCT act;
    act.damage = damage;
    act.action = static_cast<int>(p.U8(22));
    act.targetId = p.I32(6);
    act.startTime = p.I32(10);
    act.hitCount = p.I16(20);
    act.targetCellX = p.I16(14);
    act.targetCellY = p.I16(16);
    act.sourceMotionTime = kCellActionSourceMotion;
    act.targetMotionTime = kCellActionTargetMotion;
    SendTo(FindActor(mode, p.I32(2)), CGameActor::MSG_ACTION, 0, 0, &act);
}

void NameAnswer(CGameMode& mode, const PacketReader& p)
{
    const int id = p.I32(2);
    const std::string name = p.Text(6, 24);
    mode.GetNameCards().SetName(id, name);
    if (id != g_sessionMgr.m_petId)
        return;
    g_sessionMgr.m_petName = name;
    // The pet window's name field shows the new name.
    if (UIWindow* pet = g_windowMgr.GetWindow(WID_PET_INFO))
        pet->SendMsg(nullptr, 23);
}

void Turn(CGameMode& mode, const PacketReader& p)
{
    CGameActor* actor = FindActor(mode, p.I32(2));
    if (!actor)
        return;
    actor->angle = static_cast<float>((static_cast<int>(p.U8(8)) + 4) * 45);
    SendTo(actor, CGameActor::MSG_HEAD_DIRECTION, p.I16(6));
}

// HP of another player or a party member; the forms differ in width and place.
void MemberHp(CGameMode& mode, const PacketReader& p, int hp, int maxHp, bool mercTest, bool toParty)
{
    const int id = p.I32(2);
    if (mercTest ? g_sessionMgr.IsMyMerc(id) : g_sessionMgr.IsOwnedActor(id))
        return;
    SendTo(FindActor(mode, id), CGameActor::MSG_STATUS_VALUES, hp, maxHp);
    if (!toParty)
        return;
    if (UIWindow* party = g_windowMgr.GetWindow(kMessengerWindow))
        party->SendMsg(nullptr, 6, kMessengerWindow, id, hp, maxHp);
    // The member's own window follows even when the actor is out of view.
    g_windowMgr.UpdatePartyMemberHp(id, hp, maxHp);
}

void MemberPosition(CGameMode& mode, const PacketReader& p, size_t xAt, bool dropOwn)
{
    const int id = p.I32(2);
    if (dropOwn && id == g_sessionMgr.m_accountId)
        return;
    mode.SendMsg(kMsgMemberPosition, id, p.I16(xAt), p.I16(xAt + 2), 0);
}

// The player's body and health states show as status icons: the previous body state's icon
// goes off, the new one's on, and each health bit but the three the server sends on their own
// follows its bit. The icons have no end time. Body states 0 and 5 have no icon (0 in the table).
void PlayerStateIcons(CGameMode& mode, int bodyState, int healthState)
{
    static constexpr int kBodyStatus[] = {0, 875, 876, 877, 878, 0, 880, 881, 882};
    static constexpr int kHealthStatus[] = {883, 884, 885, 886, 887, 888, 889, 890, 891};
    constexpr int kEndless = 9999;
    const int own = g_sessionMgr.m_accountId;
    const auto apply = [&](int statusId, bool on) {
        mode.ApplyTimedStatus(own, on ? 1 : 0, statusId, kEndless, 0, 0, 0, 0, kEndless);
    };
    for (int bit = 0; bit < 9; ++bit)
    {
        const int statusId = kHealthStatus[bit];
        if (statusId < 887 || statusId > 889)
            apply(statusId, (healthState & (1 << bit)) != 0);
    }
    const auto bodyStatus = [](int state) {
        return state >= 0 && state < 9 ? kBodyStatus[state] : 0;
    };
    if (bodyStatus(g_playerBodyState) != 0)
        apply(bodyStatus(g_playerBodyState), false);
    if (bodyStatus(bodyState) != 0)
        apply(bodyStatus(bodyState), true);
}

void StateChange(CGameMode& mode, const PacketReader& p, bool wideOption)
{
    const int id = p.I32(2);
    SActorStateInfo state;
    state.bodyState = p.I16(6);
    state.healthState = p.I16(8);
    state.option = wideOption ? p.I32(10) : p.I16(10);
    state.flag = static_cast<int>(p.U8(wideOption ? 14 : 12));
    if (id == g_sessionMgr.m_accountId)
    {
        if (wideOption)
            PlayerStateIcons(mode, state.bodyState, state.healthState);
        g_playerBodyState = state.bodyState;
        g_playerHealthState = state.healthState;
        g_sessionMgr.m_playerOption = static_cast<uint32_t>(state.option);
        if (UIWindow* equipment = g_windowMgr.GetWindow(10))
            equipment->SendMsg(nullptr, 60, 0, 0, 0, 0);
        // Without a cart (status 673 ended or never came) the cart's list and window go.
        if (g_sessionMgr.m_equipWindowValue <= 0)
        {
            g_sessionMgr.ClearCart();
            g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM);
        }
    }
    SendTo(FindActor(mode, id), CGameActor::MSG_STATE, 0, 0, &state);
}

void ObjectRemoved(CGameMode& mode, const PacketReader& p)
{
    const int id = p.I32(2);
    CWorld* world = mode.GetWorld();
    // A look-alike of the player is an actor; any other id names skill units.
    auto& lookAlikes = mode.m_lookAlikeIds;
    const auto it = std::find(lookAlikes.begin(), lookAlikes.end(), id);
    if (it == lookAlikes.end())
    {
        mode.DeleteSkillUnits(id);
        return;
    }
    // Once gone it no longer follows the player's look changes.
    if (world && world->DeleteActor(id))
    {
        mode.SendMsg(kMsgRemoveActorCell, id);
        lookAlikes.erase(it);
    }
}

void ShopTitle(CGameMode& mode, const PacketReader& p)
{
    STextInfo title;
    title.text = p.Text(6, 80);
    SendTo(FindActor(mode, p.I32(2)), CGameActor::MSG_SHOP_TITLE, 0, 0, &title);
}

void OutOfReach(CGameMode& mode, const PacketReader& p)
{
    const int target = p.I32(2);
    g_attackRange = p.I16(14);
    SendTo(FindActor(mode, target), CGameActor::MSG_PLACE_AT_CELL, p.I16(6), p.I16(8));
    CGameActor* player = Player(mode);
    SendTo(player, CGameActor::MSG_PLACE_AT_CELL, p.I16(10), p.I16(12));
    SendTo(player, kMsgTargetOutOfReach, target);
}

void Resurrected(CGameMode& mode, const PacketReader& p)
{
    const int id = p.I32(2);
    if (id == g_sessionMgr.m_accountId)
    {
        SendTo(Player(mode), CGameActor::MSG_STAND_UP);
        mode.m_npcDialogActive = 0;
        mode.m_playerDead = 0;
        const std::string map = mode.GetMapName();
        mode.SendMsg(kMsgResurrected, reinterpret_cast<intptr_t>(map.c_str()));
    }
    else
        SendTo(FindActor(mode, id), CGameActor::MSG_STAND_UP);
    if (g_sessionMgr.GetPartyMember(id).accountId == id && id != 0)
    {
        g_sessionMgr.SetPartyMemberField(id, 0);
        g_sessionMgr.RefreshPartyWindows();
    }
}

void Slide(CGameMode& mode, const PacketReader& p)
{
    CGameActor* actor = FindActor(mode, p.I32(2));
    CWorld* world = mode.GetWorld();
    if (!actor || !world)
        return;
    const int cellX = p.I16(6), cellY = p.I16(8);
    float x = 0.0f, z = 0.0f;
    mode.CellToWorld(cellX, cellY, &x, &z);
    actor->PlaceAtCell(cellX, cellY);
    actor->position = Vec3f{x, world->GetHeight(x, z), z};
}

void Team(CGameMode& mode, const PacketReader& p)
{
    const int id = p.I32(2);
    const int team = static_cast<int>(p.U8(30));
    if (id == g_sessionMgr.m_accountId)
    {
        g_playerTeam = team;
        return;
    }
    CGameActor* actor = FindActor(mode, id);
    if (!actor)
        return;
    actor->team = team;
    if (team != g_playerTeam)
        mode.MakeWordDisplayWnd(actor);
    else if (actor->wordDisplayWnd)
    {
        g_windowMgr.RemoveWindow(actor->wordDisplayWnd);
        actor->wordDisplayWnd = nullptr;
    }
}

void Font(CGameMode& mode, const PacketReader& p)
{
    const int id = p.I32(2);
    if (id == g_sessionMgr.m_accountId)
    {
        g_playerFontByte = static_cast<uint8_t>(p.U16(6));
        return;
    }
    if (CGameActor* actor = FindActor(mode, id))
        actor->font = static_cast<uint16_t>(p.U16(6));
}

void ProgressDone(CGameMode& mode)
{
    CGameActor* player = Player(mode);
    if (!player)
        return;
    SendTo(player, kMsgProgressDone);
    if (player->GetStateKind() == 8)
        player->ChangeState(CGameActor::STATE_STAND, 1);
}

} // namespace CGameModeActorPackets

void InstallActorPacketCases(CPacketDispatch& d)
{
    namespace A = CGameModeActorPackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x0086, [](M m, P p) { A::ActorMoves(m, p); });
    d.SetHandler(0x0087, [](M m, P p) { A::PlayerMoves(m, p); });
    d.SetHandler(0x008B, [](M m, P p) { A::CellAction(m, p); });
    d.SetHandler(0x0095, [](M m, P p) { A::NameAnswer(m, p); });
    d.SetHandler(0x009C, [](M m, P p) { A::Turn(m, p); });
    d.SetHandler(0x00A1, [](M m, P p) {
        if (m.GetWorld())
            m.GetWorld()->DeleteItem(p.I32(2));
        m.RemoveGroundItemId(p.I32(2));
    });
    d.SetHandler(0x00C0, [](M m, P p) { A::SendTo(A::FindActor(m, p.I32(2)), A::kMsgEmotion, p.U8(6)); });
    d.SetHandler(0x0106, [](M m, P p) { A::MemberHp(m, p, p.I16(6), p.I16(8), true, true); });
    d.SetHandler(0x080E, [](M m, P p) { A::MemberHp(m, p, p.I32(6), p.I32(10), false, true); });
    d.SetHandler(0x0A0E, [](M m, P p) { A::MemberHp(m, p, p.I32(6), p.I32(10), false, false); });
    d.SetHandler(0x02E0, [](M m, P p) { A::MemberHp(m, p, p.I16(30), p.I16(32), false, false); });
    d.SetHandler(0x0107, [](M m, P p) { A::MemberPosition(m, p, 6, false); });
    d.SetHandler(0x02DF, [](M m, P p) { A::MemberPosition(m, p, 32, true); });
    d.SetHandler(0x010C, [](M m, P p) { A::SendTo(A::FindActor(m, p.I32(2)), A::kMsgMvpMark); });
    d.SetHandler(0x0119, [](M m, P p) { A::StateChange(m, p, false); });
    d.SetHandler(0x0229, [](M m, P p) { A::StateChange(m, p, true); });
    d.SetHandler(0x0120, [](M m, P p) { A::ObjectRemoved(m, p); });
    d.SetHandler(0x0131, [](M m, P p) { A::ShopTitle(m, p); });
    d.SetHandler(0x0132,
                 [](M m, P p) { A::SendTo(A::FindActor(m, p.I32(2)), CGameActor::MSG_SHOP_TITLE_OFF); });
    d.SetHandler(0x0139, [](M m, P p) { A::OutOfReach(m, p); });
    d.SetHandler(0x013A, [](M, P p) { g_attackRange = p.I16(2); });
    d.SetHandler(0x0148, [](M m, P p) { A::Resurrected(m, p); });
    d.SetHandler(0x01FF, [](M m, P p) { A::Slide(m, p); });
    d.SetHandler(0x02DD, [](M m, P p) { A::Team(m, p); });
    d.SetHandler(0x02DE, [](M, P p) {
        g_sessionMgr.m_battlefieldScoreA = p.I16(2);
        g_sessionMgr.m_battlefieldScoreB = p.I16(4);
    });
    d.SetHandler(0x02EF, [](M m, P p) { A::Font(m, p); });
    d.SetHandler(0x02F0, [](M m, P p) {
        A::SendTo(A::Player(m), CGameActor::MSG_SHOW_CAST_GAUGE, static_cast<int64_t>(p.U32(6)) * 1000);
        g_progressBarActive = 1;
    });
    d.SetHandler(0x09D1, [](M m, P p) {
        A::SendTo(A::FindActor(m, p.I32(2)), CGameActor::MSG_SHOW_CAST_GAUGE, static_cast<int64_t>(p.U32(10)) * 1000);
    });
    d.SetHandler(0x02F2, [](M m, P) { A::ProgressDone(m); });

    // The action forms: the dispatch reads their fields in one order for all three.
    for (const uint16_t id : {uint16_t{0x008A}, uint16_t{0x02E1}, uint16_t{0x08C8}})
        d.SetHandler(id, [id](M m, P p) {
            const PacketUnpackRule* rule = FindPacketUnpackRule(id);
            if (!rule)
                return;
            const std::vector<UnpackedField> f = UnpackPacketFields(*rule, p);
            const auto v = [&f](size_t i) { return i < f.size() ? static_cast<int>(f[i].value) : 0; };
            m.RecvActorAction(v(0), v(1), v(2), v(3), v(4), v(5), static_cast<int16_t>(v(6)), v(7), v(8), v(9));
        });
    d.SetHandler(0x008D, [](M m, P p) { m.RecvActorChat(p); });
    d.SetHandler(0x0109, [](M m, P p) { m.RecvActorChat2(p); });
}

void CGameMode::RecvActorAction(int sourceId, int targetId, int startTime, int sourceMotion, int targetMotion,
                                int damage, int hitCount, int action, int damage2, int flag)
{
    namespace A = CGameModeActorPackets;
    if (damage == A::kNoAction || !m_world)
        return;
    ACTSTRUCT act;
    act.damage = damage;
    act.damage2 = damage2;
    act.action = action;
    act.targetId = targetId;
    act.startTime = startTime;
    act.hitCount = hitCount;
    act.sourceMotionTime = sourceMotion == 0 ? A::kDefaultMotion : sourceMotion;
    act.targetMotionTime = targetMotion != 0 || action == 0 || action == 4 ? targetMotion : A::kDefaultMotion;
    act.flag = flag != 0 ? 1 : 0;

    CSessionMgr& session = g_sessionMgr;
    const bool fromPlayer = sourceId == session.m_accountId;
    CGameActor* actor = A::FindActor(*this, sourceId);
    if (!actor && !fromPlayer)
        actor = m_world->GetSkill(sourceId);
    if (!actor)
        return;

    // The target of the action the actor is in, as the last action packet gave it.
    const auto last = m_actionTargets.find(sourceId);
    const bool newTarget = last == m_actionTargets.end() || last->second != targetId;
    m_actionTargets[sourceId] = targetId;
    const bool speaks = actor->GetStateKind() == CGameActor::STATE_STAND && newTarget &&
                        action != ACTSTRUCT::kPickUp &&
                        action != ACTSTRUCT::kSitDown && action != ACTSTRUCT::kStandUp;
    if (speaks && fromPlayer)
    {
        if (session.m_petId != -1 && m_world->GetActorByAID(session.m_petId))
        {
            const int hunger = CSessionMgr::GetHungerLevel(session.m_petHunger);
            const int intimacy = CSessionMgr::GetIntimacyLevel(session.m_petIntimacy);
            const int emotion = session.GetPetEmotionValue(hunger, intimacy, 1);
            if (platform::Random::Next() % 100 < A::kPetTalkChance &&
                session.CheckPetTalkInterval(A::kPetTalkIntervalMs))
            {
                SendMsg(A::kMsgPetTalk, session.GetPetTalkKey(session.m_petClass, 1, hunger));
                SendMsg(A::kMsgPetTalk, emotion);
            }
        }
    }
    else if (speaks)
    {
        const std::string line = session.GetMonsterTalk(actor->GetSpriteJob(), 0, 0, sourceId);
        if (!line.empty())
        {
            STextInfo said;
            said.text = line;
            A::SendTo(actor, CGameActor::MSG_SAY, 0, 0, &said);
            if (!A::ChatSilenced())
                A::ChatLine(line, 0xFAFAFA, 0);
        }
    }
    A::SendTo(actor, CGameActor::MSG_ACTION, 0, 0, &act);
}

namespace CGameModeActorPackets
{

// The text of a chat packet of total length L (its head checked by the caller).
std::string ChatText(const PacketReader& p)
{
    const size_t length = p.Size() < p.U16(2) ? p.Size() : p.U16(2);
    return length > kChatHead ? p.Text(kChatHead, length - kChatHead) : std::string();
}

bool ChatLengthAccepted(const PacketReader& p)
{
    const int length = static_cast<int>(p.U16(2));
    return length > kChatHead && length <= kChatMaxLength && static_cast<size_t>(length) <= p.Size();
}

void Mask(std::string& text)
{
    MaskForbiddenWords(text);
}

void Say(CGameActor* actor, const std::string& text)
{
    STextInfo said;
    said.text = text;
    SendTo(actor, CGameActor::MSG_SAY, 0, 0, &said);
}

void LogChat(const std::string& text)
{
    LogChatLine(text);
}

} // namespace CGameModeActorPackets

void CGameMode::RecvActorChat(const PacketReader& p)
{
    namespace A = CGameModeActorPackets;
    if (!A::ChatLengthAccepted(p))
        return;
    std::string text = A::ChatText(p);
    const int speakerId = p.I32(4);
    CGameActor* speaker = m_world ? m_world->GetActorByAID(speakerId) : nullptr;
    if (speaker && speaker->objectType == 0)
        A::Mask(text);
    if (g_windowMgr.GetWindow(A::kChatRoomWindow))
        g_windowMgr.SendMsg(5, reinterpret_cast<intptr_t>(text.c_str()), 0x222222, 0, 0);
    else
    {
        if (g_clientConfig.IsYellowAid(speakerId))
        {
            const uint32_t colour = g_serviceType == 5 ? 0xFFFF00 : g_serviceType == 10 ? 0x1D8DFF : 0x00FFFF;
            A::ChatLine(text, colour, 1);
        }
        else if (!A::ChatSilenced())
            A::ChatLine(text, 0xFFFFFF, 1);
        A::Say(speaker, text);
    }
    A::LogChat(text);
}

void CGameMode::RecvActorChat2(const PacketReader& p)
{
    namespace A = CGameModeActorPackets;
    if (!A::ChatLengthAccepted(p))
        return;
    std::string text = A::ChatText(p);
    A::Mask(text);
    const int speakerId = p.I32(4);
    if (speakerId == g_sessionMgr.m_accountId)
    {
        A::ChatLine(text, 0x00C8FF, 3);
        A::Say(A::Player(*this), text);
    }
    else
    {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        A::ChatLine(text, 0xC8C8FF, 3);
        A::Say(m_world ? m_world->GetActorByAID(speakerId) : nullptr, text);
    }
    A::LogChat(text);
}
