// Party lists and members, name cards and the clan, request prompts, party options,
// reputation and the equipment-swap tables.
#include "game/handlers/PartyGuildPackets.h"

#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "app/CClientConfig.h"
#include "app/net/PacketReader.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "data/repute/CReputeMgr.h"
#include "data/social/CClanInfo.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace party_packets
{

SPartyState g_partyState;

namespace
{

constexpr int kPartyMsgRemovePosition = 64;
constexpr int kPartyMsgTradeAnswer = 50;
constexpr int kPartyMsgRefuseFriend = 175;
constexpr int kPartyMsgSend0437 = 137;
constexpr size_t kPartyNameField = 24;
constexpr int kPartySwapSlots = 10;

// A map name without its last three characters when it is longer than four, so that
// "x.gat" and "x.rsw" compare equal.
std::string PartyMapStem(const std::string& name)
{
    return name.size() > 4 ? name.substr(0, name.size() - 3) : name;
}

CGameActor* PartyActor(CGameMode& mode, int aid)
{
    return mode.GetWorld() ? mode.GetWorld()->GetActorByAID(aid) : nullptr;
}

void PartySetTracked(CGameMode& mode, int aid, bool tracked)
{
    if (CGameActor* actor = PartyActor(mode, aid))
        actor->SetTracked(tracked);
}

PARTY_MEMBER PartyEntry(const SPartyMemberRecord& r)
{
    PARTY_MEMBER e;
    e.flags = 1;
    e.accountId = r.accountId;
    e.charId = r.charId;
    e.name = r.name;
    e.mapName = r.mapName;
    e.state = r.state;
    return e;
}

void PartyKeepLook(const SPartyMemberRecord& r)
{
    SPartyMemberLook& look = g_partyState.looks[r.accountId];
    look.role = r.role;
    look.job = r.job;
    look.level = r.level;
}

void PartyStoreName(const std::string& partyName)
{
    std::string name = partyName;
    MaskForbiddenWords(name);
    g_sessionMgr.m_partyName = name;
}

// Makes the window (when it can be made) and sends it the message.
void PartyToWindow(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
{
    if (UIWindow* w = g_windowMgr.MakeWindow(windowId))
        w->SendMsg(nullptr, msg, a, b, c);
}

void PartyToOpenWindow(int windowId, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0)
{
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->SendMsg(nullptr, msg, a, b, c, d);
}

SPartyMemberRecord PartyRecordAt(const PacketReader& p, size_t at, bool withCharId)
{
    // The two forms differ only in the character id before the name.
    const size_t name = withCharId ? at + 8 : at + 4;
    SPartyMemberRecord r;
    r.accountId = p.I32(at);
    r.charId = withCharId ? p.I32(at + 4) : 0;
    r.name = p.Text(name, 24);
    r.mapName = p.Text(name + 24, 16);
    r.role = static_cast<int>(p.U8(name + 40));
    r.state = static_cast<int>(p.U8(name + 41));
    r.job = static_cast<int>(p.U16(name + 42));
    r.level = static_cast<int>(p.U16(name + 44));
    return r;
}

// 0x0AE5 (54-byte records with the character id) and 0x0A44 (50-byte records without).
void RecvPartyList(CGameMode& mode, const PacketReader& p, size_t recordSize)
{
    const size_t length = HeldLength(p);
    if (length < 28)
        return;
    std::vector<SPartyMemberRecord> members;
    for (size_t at = 28; at + recordSize <= length; at += recordSize)
        members.push_back(PartyRecordAt(p, at, recordSize == 54));
    SetPartyList(mode, p.Text(4, kPartyNameField), members);
}

void RecvPacket0AE4(CGameMode& mode, const PacketReader& p)
{
    SPartyMemberRecord r;
    r.accountId = p.I32(2);
    r.charId = p.I32(6);
    r.role = p.I32(10);
    r.job = static_cast<int>(p.U16(14));
    r.level = static_cast<int>(p.U16(16));
    r.state = static_cast<int>(p.U8(22));
    r.name = p.Text(47, 24);
    r.mapName = p.Text(71, 16);
    SetPartyMember(mode, r, p.Text(23, kPartyNameField), static_cast<int>(p.U8(87)), static_cast<int>(p.U8(88)));
}

void RecvPacket0A43(CGameMode& mode, const PacketReader& p)
{
    SPartyMemberRecord r;
    r.accountId = p.I32(2);
    r.role = p.I32(6);
    r.job = static_cast<int>(p.U16(10));
    r.level = static_cast<int>(p.U16(12));
    r.state = static_cast<int>(p.U8(18));
    r.name = p.Text(43, 24);
    r.mapName = p.Text(67, 16);
    SetPartyMember(mode, r, p.Text(19, kPartyNameField), static_cast<int>(p.U8(83)), static_cast<int>(p.U8(84)));
}

// 0x0BAB: a party member's HP and SP for its actor, the messenger and the mini party.
void RecvPacket0BAB(CGameMode& mode, int aid, int hp, int maxHp, int sp, int maxSp)
{
    if (g_sessionMgr.IsOwnedActor(aid))
        return;
    if (CGameActor* actor = PartyActor(mode, aid))
        actor->SendMsg(nullptr, 34, int64_t{hp}, int64_t{maxHp}, int64_t{sp}, int64_t{maxSp});
    if (aid == -1)
        return;
    PartyToOpenWindow(WID_MESSENGER_GROUP, 6, 34, aid, hp, maxHp);
    PartyToOpenWindow(WID_MESSENGER_GROUP, 6, 158, aid, sp, maxSp);
    g_windowMgr.UpdateMiniPartyGauges(aid, hp, maxHp, sp, maxSp);
}

// 0x0B67: a party member obtained an item; only an online member (state 0) is announced.
void RecvPacket0B67(const PacketReader& p)
{
    const int aid = p.I32(2);
    if (aid == g_sessionMgr.m_accountId)
        return;
    const PARTY_MEMBER member = g_sessionMgr.GetPartyMember(aid);
    if (member.flags == 0 || member.state != 0)
        return;
    ITEM_RECORD item;
    item.typeCode = static_cast<int>(p.U8(30));
    item.locationBits = static_cast<int>(p.U16(28));
    item.SetItemId(p.I32(6));
    item.index = p.I32(6);
    item.wearState = 0;
    for (size_t i = 0; i < item.cards.size(); ++i)
        item.cards[i] = p.I32(12 + 4 * i);
    item.identified = p.U8(10) != 0;
    item.damaged = static_cast<uint8_t>(p.U8(11));
    item.refineLevel = static_cast<int>(p.U8(31));
    item.grade = static_cast<int16_t>(p.U8(32));
    WriteChatLine(FormatMsgText(MsgStr(1276), {member.name, CSessionMgr::GetItemDisplayName(item)}), 0x00FFFF00, 8);
}

// 0x0AB2 and 0x0ABD: a member's state word, or its job and level (the two 16-bit values
// of the party entry), then the party windows.
void RecvPacket0AB2(int aid, int state)
{
    PARTY_MEMBER member = g_sessionMgr.GetPartyMember(aid);
    if (member.flags == 0)
        return;
    member.state = state;
    g_sessionMgr.AddPartyMember(member); // replaces the entry of the same name in place
    g_sessionMgr.RefreshPartyWindows();
}

void RecvPacket0ABD(int aid, int job, int level)
{
    if (g_sessionMgr.GetPartyMember(aid).flags == 0)
        return;
    SPartyMemberLook& look = g_partyState.looks[aid];
    look.job = job;
    look.level = level;
    g_sessionMgr.RefreshPartyWindows();
}

// ---- The party list, departures and the leader -----------------------------------------

constexpr int kPartyMsgClearPositions = 65;
constexpr size_t kPartyListHead = 28;
constexpr size_t kPartyListRecord = 46;

// The player leads the party: the session's party flag follows the leader flag, as the
// member packets set them together.
void PartySetLeader(bool leader)
{
    g_partyState.leader = leader ? 1 : 0;
    g_sessionMgr.m_partyFlag = leader ? 1 : 0;
}

// 0x00FB: the whole party in 46-byte records (no character id, job or level).
void RecvPacket00FB(const PacketReader& p)
{
    const size_t length = HeldLength(p);
    if (length < kPartyListHead)
        return;
    g_sessionMgr.ClearParty();
    g_partyState.looks.clear();
    PartyStoreName(p.Text(4, kPartyNameField));
    if (length == kPartyListHead)
        return;
    for (size_t at = kPartyListHead; at + kPartyListRecord <= length; at += kPartyListRecord)
    {
        SPartyMemberRecord r;
        r.accountId = p.I32(at);
        r.name = p.Text(at + 4, 24);
        r.mapName = p.Text(at + 28, 16);
        r.role = static_cast<int>(p.U8(at + 44));
        r.state = static_cast<int>(p.U8(at + 45));
        // The list never takes the lead away: only a departure or a new leader does.
        if (r.accountId == g_sessionMgr.m_accountId && r.role == 0)
            PartySetLeader(true);
        g_partyState.looks[r.accountId].role = r.role;
        g_sessionMgr.AddPartyMember(PartyEntry(r));
    }
    g_sessionMgr.RefreshPartyWindows();
}

// 0x0105: a member left the party (results 0 and 1), or the player did; results 2 and 3
// only say why a departure failed.
void RecvPacket0105(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(2);
    const std::string name = p.Text(6, kPartyNameField);
    const int result = static_cast<int>(p.U8(30));
    if (result == 2 || result == 3)
    {
        g_windowMgr.SendMsg(3);
        WriteChatLine(MsgStr(result == 2 ? 1872 : 1873), 0x0000FF, 0);
        return;
    }
    if (result == 0 || result == 1)
    {
        mode.SendMsg(kPartyMsgRemovePosition, g_sessionMgr.GetPartyMemberAccountId(name.c_str()));
        g_sessionMgr.RemovePartyMemberByName(name.c_str());
    }
    if (name == g_sessionMgr.GetCharName())
    {
        PartySetLeader(false);
        g_sessionMgr.ClearParty();
        g_partyState.looks.clear();
        g_windowMgr.SendMsg(3);
        WriteChatLine(MsgStr(84), 0xFFFF00, 0);
        g_windowMgr.DeleteWindow(WID_PARTY_SETTING);
        mode.SendMsg(kPartyMsgClearPositions);
        g_windowMgr.DeleteWindow(WID_MEMORIAL_DUN);
    }
    g_sessionMgr.RefreshPartyWindows();
    PartySetTracked(mode, aid, false);
}

// 0x07FC: the lead passed from one member to another.
void RecvPacket07FC(const PacketReader& p)
{
    const int previous = p.I32(2), next = p.I32(6);
    const PARTY_MEMBER leader = g_sessionMgr.GetPartyMember(next);
    if (leader.flags == 0)
        return;
    if (g_sessionMgr.GetPartyMember(previous).flags != 0)
        g_partyState.looks[previous].role = 1;
    g_partyState.looks[next].role = 0;
    PartySetLeader(next == g_sessionMgr.m_accountId);
    WriteChatLine(FormatMsgText(MsgStr(1552), {leader.name}), 0x00FFFF, 11);
    g_sessionMgr.RefreshPartyWindows();
    PartyToOpenWindow(WID_MEMORIAL_DUN, 60);
}

// ---- Name cards and the clan -------------------------------------------------------

void RecvPacket0A30(CGameMode& mode, const PacketReader& p)
{
    // Whatever actor it names, the title id is the one the equipment window draws.
    const int titleId = p.I32(102);
    g_windowSession.currentTitleId = titleId;
    std::string title;
    g_sessionMgr.GetTitleString(&title, titleId);
    mode.GetNameCards().SetNameInfo(p.I32(2), p.Text(6, 24), p.Text(30, 24), p.Text(54, 24), p.Text(78, 24), title,
                                    std::string(), 0);
}

void RecvPacket098A(CGameMode& mode, const PacketReader& p)
{
    const size_t length = HeldLength(p);
    if (length < 74)
        return;
    g_clanInfo.Reset();
    g_clanInfo.hasClan = 1;
    g_clanInfo.clanId = p.I32(4);
    // The names fill their fields without a terminator at times: each is cut one byte
    // short of its field, as the client's buffers of the field's size hold them.
    g_clanInfo.clanName = p.Text(8, 23);
    mode.GetNameCards().SetGuildTitle(g_sessionMgr.m_accountId, g_clanInfo.clanName);
    g_clanInfo.masterName = p.Text(32, 23);
    g_clanInfo.mapName = p.Text(56, 15);
    // The counts are checked against the names the packet really holds.
    const size_t first = p.U8(72), second = p.U8(73);
    const size_t held = (length - 74) / 24;
    for (size_t i = 0; i < first + second && i < held; ++i)
        g_clanInfo.relations.push_back({i < first ? 0 : 1, p.Text(74 + 24 * i, 23)});
    g_windowMgr.RefreshClanWindow();
}

void RecvPacket0989(CGameMode& mode)
{
    g_clanInfo.Reset();
    mode.GetNameCards().SetGuildTitle(g_sessionMgr.m_accountId, g_clanInfo.clanName);
    if (CWorld* world = mode.GetWorld())
        if (CGameActor* player = world->GetGameActorByAID(g_sessionMgr.m_accountId))
            player->SetStatusMark(0, 0);
    g_windowMgr.RefreshClanWindow();
}

void RecvPacket0AFD(CGameMode& mode, const PacketReader& p)
{
    const size_t length = HeldLength(p);
    if (length < 8)
        return;
    mode.GetNameCards().SetGuildTitle(p.I32(4), p.Text(8, length - 8));
}

// 0x0220: an actor marked (its name card shows it) or unmarked.
void RecvPacket0220(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(2);
    std::vector<int>& marked = mode.m_markedActors;
    if (p.U32(6) != 0)
    {
        if (!mode.IsMarkedActor(aid))
            marked.push_back(aid);
        return;
    }
    const auto it = std::find(marked.begin(), marked.end(), aid);
    if (it != marked.end())
        marked.erase(it);
}

// ---- Requests --------------------------------------------------------------------------

void RecvTradeRequest(CGameMode& mode, const std::string& name, int requesterId, int level)
{
    if (g_partyState.refuseRequests != 0)
    {
        mode.SendMsg(kPartyMsgTradeAnswer, 4);
        return;
    }
    PartyToWindow(WID_EXCHANGE_ACCEPT, 50, reinterpret_cast<intptr_t>(name.c_str()), requesterId, level);
    // The exchange window takes the partner's name from here once the trade starts.
    mode.m_items.exchangePartner = name;
}

void RecvPartyInvitation(int partyId, const std::string& partyName)
{
    std::string name = partyName;
    MaskForbiddenWords(name);
    g_partyState.invitingPartyName = name;
    PartyToWindow(WID_JOIN_PARTY_ACCEPT, 56, partyId, reinterpret_cast<intptr_t>(name.c_str()));
}

void RecvFriendRequest(CGameMode& mode, const PacketReader& p)
{
    const int aid = p.I32(2), cid = p.I32(6);
    if (g_clientConfig.IsYellowAid(g_sessionMgr.m_accountId) || g_partyState.refuseRequests != 0)
    {
        mode.SendMsg(kPartyMsgRefuseFriend, aid, cid);
        return;
    }
    const std::string name = p.Text(10, kPartyNameField);
    PartyToWindow(109, 95, aid, cid, reinterpret_cast<intptr_t>(name.c_str()));
}

void RecvFamilyRequest(const PacketReader& p, int windowId, int msg)
{
    g_partyState.lastFamilyRequest = {p.I32(2), p.I32(6)};
    const std::string name = p.Text(10, kPartyNameField);
    PartyToWindow(windowId, msg, p.I32(6), reinterpret_cast<intptr_t>(name.c_str()));
}

void RecvFriendRemoved(const PacketReader& p)
{
    // The messenger window redraws its friend list from the session.
    if (g_sessionMgr.RemoveFriend(p.I32(6)) != 0)
        PartyToOpenWindow(WID_MESSENGER_GROUP, 23);
}

constexpr size_t kFriendRecord = 32;

// 0x0201: the whole friend list; the names also fill the name dictionary.
void RecvPacket0201(const PacketReader& p)
{
    g_sessionMgr.ClearFriends();
    const size_t length = HeldLength(p);
    if (length <= 4)
        return;
    for (size_t at = 4; at + kFriendRecord <= length; at += kFriendRecord)
    {
        PARTY_MEMBER entry;
        entry.accountId = p.I32(at);
        entry.charId = p.I32(at + 4);
        entry.name = p.Text(at + 8, kPartyNameField);
        if (!g_playerNameDictionary.HasName(entry.charId))
            CGameMode::ApplyResolvedName(static_cast<uint32_t>(entry.charId), entry.name);
        // Friends start out as logged out until their state arrives.
        entry.flags = 1;
        entry.state = 1;
        g_sessionMgr.AddFriend(entry);
    }
    g_sessionMgr.RefreshMessengerWindow();
}

// 0x0206: a friend's name and whether it is logged in.
void RecvPacket0206(const PacketReader& p)
{
    const int aid = p.I32(2), cid = p.I32(6);
    g_sessionMgr.SetFriendName(cid, p.Text(11, kPartyNameField).c_str());
    if (g_sessionMgr.SetFriendState(aid, cid, static_cast<uint8_t>(p.U8(10))) != 0)
        g_sessionMgr.RefreshMessengerWindow();
}

// The line of one party option, empty for a value without one.
std::string PartyOptionLine(int option, int value)
{
    struct Row
    {
        int option, value;
        int texts[4]; // the fourth is 0 for the three-part form
    };
    static const Row rows[] = {
        {0, 0, {291, 292, 287, 0}},   {0, 1, {291, 292, 288, 0}}, {0, 2, {291, 292, 287, 1535}},
        {1, 0, {291, 293, 287, 0}},   {1, 1, {291, 293, 290, 0}}, {2, 0, {291, 738, 287, 0}},
        {2, 1, {291, 738, 288, 0}},
    };
    for (const Row& r : rows)
        if (r.option == option && r.value == value)
        {
            std::string line = std::string(MsgStr(r.texts[0])) + " - " + MsgStr(r.texts[1]) + " : " + MsgStr(r.texts[2]);
            if (r.texts[3] != 0)
                line += std::string("(") + MsgStr(r.texts[3]) + ")";
            return line;
        }
    return std::string();
}

void RecvPacket07D8(const PacketReader& p)
{
    g_partyState.options = {p.I32(2), static_cast<int>(p.U8(6)), static_cast<int>(p.U8(7))};
    PartyToOpenWindow(WID_PARTY_SETTING, 60);
    g_windowMgr.SendMsg(3);
    for (int option = 0; option < 3; ++option)
    {
        const std::string line = PartyOptionLine(option, g_partyState.options[static_cast<size_t>(option)]);
        if (!line.empty())
            WriteChatLine(line, 0x00FFFF, 11);
    }
}

// ---- Roulette ------------------------------------------------------------------------

// 0x0A22: the prize of a spin, or why there was none.
void RecvPacket0A22(const PacketReader& p)
{
    const int result = static_cast<int>(p.U8(2));
    if (result == 0)
    {
        // The prize is taken: the spin starts again from the lowest stage, the counters
        // and the board stay and the server's prize shows as the reported one.
        if (g_rouletteData)
            g_rouletteData->SelectPrize(p.I32(3));
        g_roulletteMgr.SetResult(0, false, false);
        g_roulletteMgr.ResetSpin();
        g_windowMgr.RefreshRouletteWindow();
    }
    else if (result >= 1 && result <= 3)
    {
        WriteChatLine(MsgStr(2635 + result), 0x6464FF, 0);
    }
}

// 0x0A33: one of the three spin counters; the window redraws whatever the number.
void RecvPacket0A33(const PacketReader& p)
{
    const uint32_t counter = p.U8(2);
    if (g_rouletteData && counter < g_rouletteData->m_counters.size())
        g_rouletteData->m_counters[counter] = p.I32(3);
    g_windowMgr.RefreshRouletteWindow();
}

// ---- Reputation --------------------------------------------------------------------

uint64_t PartyKey64(const PacketReader& p, size_t at)
{
    return uint64_t{p.U32(at)} | (uint64_t{p.U32(at + 4)} << 32);
}

void RecvPacket0B8D(const PacketReader& p)
{
    const size_t length = HeldLength(p);
    if (length < 5)
        return;
    CReputeMgr* repute = CReputeMgr::GetInstance();
    for (size_t at = 5; at + 16 <= length; at += 16)
        repute->SetPoint(static_cast<int64_t>(PartyKey64(p, at)), static_cast<int64_t>(PartyKey64(p, at + 8)));
    repute->SetReceived(p.U8(4));
}

void RecvPacket0B8E(const PacketReader& p)
{
    CReputeMgr::GetInstance()->NotifyChange(static_cast<int64_t>(PartyKey64(p, 2)),
                                            static_cast<int64_t>(PartyKey64(p, 10)));
}

// ---- Equipment swap ----------------------------------------------------------------

// The inventory item of the index with the location; false when the inventory lacks it.
bool PartySwapItem(int index, int location, ITEM_RECORD& item)
{
    item = g_sessionMgr.GetInventoryItem(index);
    if (item.index != index || index == 0)
        return false;
    item.locationBits = location;
    return true;
}

void PartySwapPut(const ITEM_RECORD& item, int location)
{
    if (CSessionMgr::IsCostumeLocation(location))
        g_sessionMgr.SetSwapCostumeItem(item);
    else
        g_sessionMgr.SetSwapEquipItem(item);
}

void PartySwapClear()
{
    g_sessionMgr.ClearSwapEquipment();
    g_sessionMgr.ClearSwapCostume();
}

void RecvPacket0A9B(const PacketReader& p)
{
    PartySwapClear();
    // The tables have ten slots: records past the tenth are refused.
    const size_t length = HeldLength(p);
    int taken = 0;
    for (size_t at = 4; at + 6 <= length && taken < kPartySwapSlots; at += 6, ++taken)
    {
        const int location = p.I32(at + 2);
        ITEM_RECORD item;
        if (PartySwapItem(static_cast<int>(p.U16(at)), location, item))
            PartySwapPut(item, location);
    }
}

void PartySwapLine(const ITEM_RECORD& item, int text)
{
    WriteChatLine(CSessionMgr::GetItemDisplayName(item) + MsgStr(text), 0xC8FF00, 6);
}

void RecvPacket0A98(const PacketReader& p)
{
    const int result = static_cast<int>(p.U16(8));
    if (result != 0)
    {
        WriteChatLine(MsgStr(result == 3 ? 3009 : 3033), 0x0000FF, 0);
        return;
    }
    const int location = p.I32(4);
    ITEM_RECORD item;
    if (!PartySwapItem(static_cast<int>(p.U16(2)), location, item))
        return;
    PartySwapPut(item, location);
    PartySwapLine(item, 3143);
}

void RecvPacket0A9A(const PacketReader& p)
{
    const int result = static_cast<int>(p.U16(8));
    if (result != 0 && result != 1)
        return;
    if (result == 1)
        WriteChatLine(MsgStr(3009), 0x0000FF, 0);
    const int location = p.I32(4);
    ITEM_RECORD item;
    if (!PartySwapItem(static_cast<int>(p.U16(2)), location, item))
        return;
    if (CSessionMgr::IsCostumeLocation(location))
        g_sessionMgr.RemoveSwapCostume(item);
    else
        g_sessionMgr.RemoveSwapEquipment(item);
    if (result == 0)
        PartySwapLine(item, 3144);
}

void RecvPacket0A9D(CGameMode& mode, const PacketReader& p)
{
    const int result = static_cast<int>(p.U16(2));
    if (result == 0)
    {
        // The player, while its state word is set, attacks the actor it last aimed at.
        CWorld* world = mode.GetWorld();
        auto* player = world ? dynamic_cast<CPlayer*>(world->GetPlayer()) : nullptr;
        if (player && player->stateFlag != 0)
            mode.SendMsg(kPartyMsgSend0437, 3, player->rememberedActorId);
        return;
    }
    WriteChatLine(MsgStr(result == 1 ? 3009 : 3040), 0x0000FF, 0);
}

} // namespace

size_t HeldLength(const PacketReader& p)
{
    const size_t stated = p.U16(2);
    return stated < p.Size() ? stated : p.Size();
}

void SetPartyList(CGameMode& mode, const std::string& partyName, const std::vector<SPartyMemberRecord>& members)
{
    (void)mode;
    g_sessionMgr.ClearParty();
    g_partyState.looks.clear();
    // The list makes the player leader but never takes it away: a departure or a new
    // leader (0x0105, 0x07FC) does.
    PartyStoreName(partyName);
    for (const SPartyMemberRecord& r : members)
    {
        if (r.accountId == g_sessionMgr.m_accountId && r.role == 0)
            PartySetLeader(true);
        PartyKeepLook(r);
        g_sessionMgr.AddPartyMember(PartyEntry(r));
    }
    g_sessionMgr.LoadMiniPartyInfo();
    g_windowMgr.RebuildMiniPartyWindows();
    g_sessionMgr.RefreshPartyWindows();
}

void SetPartyMember(CGameMode& mode, const SPartyMemberRecord& r, const std::string& partyName, int firstOption,
                    int secondOption)
{
    PartyStoreName(partyName);
    if (r.accountId != g_sessionMgr.m_accountId)
    {
        const bool sameMap = r.state != 1 && PartyMapStem(r.mapName) == PartyMapStem(mode.GetMapName());
        if (sameMap)
        {
            PartySetTracked(mode, r.accountId, true);
        }
        else
        {
            mode.SendMsg(kPartyMsgRemovePosition, r.accountId);
            PartySetTracked(mode, r.accountId, false);
        }
    }
    else if (r.role == 0)
    {
        PartySetLeader(true);
    }
    // The member packet's two item options are the party's item pickup and distribution
    // rules: the settings window shows them as the server last said.
    g_partyState.options[1] = firstOption != 0 ? 1 : 0;
    g_partyState.options[2] = secondOption != 0 ? 1 : 0;
    PartyKeepLook(r);
    g_sessionMgr.AddPartyMember(PartyEntry(r));
    const PARTY_MEMBER stored = g_sessionMgr.GetPartyMember(r.accountId);
    g_windowMgr.UpdateMiniPartyMember(&stored);
    PartySetTracked(mode, r.accountId, true);
}

} // namespace party_packets

void InstallPartyGuildPackets(CPacketDispatch& d)
{
    namespace P = party_packets;
    using M = CGameMode&;
    using R = const PacketReader&;
    d.SetHandler(0x0AE5, [](M m, R p) { P::RecvPartyList(m, p, 54); });
    d.SetHandler(0x0A44, [](M m, R p) { P::RecvPartyList(m, p, 50); });
    d.SetHandler(0x0AE4, [](M m, R p) { P::RecvPacket0AE4(m, p); });
    d.SetHandler(0x0A43, [](M m, R p) { P::RecvPacket0A43(m, p); });
    d.SetHandler(0x0BAB, [](M m, R p) {
        P::RecvPacket0BAB(m, p.I32(2), p.I32(6), p.I32(10), p.I32(14), p.I32(18));
    });
    d.SetHandler(0x0B67, [](M, R p) { P::RecvPacket0B67(p); });
    d.SetHandler(0x0AB2, [](M, R p) { P::RecvPacket0AB2(p.I32(2), static_cast<int>(p.U8(6))); });
    d.SetHandler(0x0ABD, [](M, R p) { P::RecvPacket0ABD(p.I32(2), static_cast<int>(p.U16(6)), static_cast<int>(p.U16(8))); });
    d.SetHandler(0x00FB, [](M, R p) { P::RecvPacket00FB(p); });
    d.SetHandler(0x0105, [](M m, R p) { P::RecvPacket0105(m, p); });
    d.SetHandler(0x07FC, [](M, R p) { P::RecvPacket07FC(p); });
    d.SetHandler(0x0201, [](M, R p) { P::RecvPacket0201(p); });
    d.SetHandler(0x0206, [](M, R p) { P::RecvPacket0206(p); });
    d.SetHandler(0x0220, [](M m, R p) { P::RecvPacket0220(m, p); });

    d.SetHandler(0x0A30, [](M m, R p) { P::RecvPacket0A30(m, p); });
    d.SetHandler(0x098A, [](M m, R p) { P::RecvPacket098A(m, p); });
    d.SetHandler(0x0989, [](M m, R) { P::RecvPacket0989(m); });
    d.SetHandler(0x0AFD, [](M m, R p) { P::RecvPacket0AFD(m, p); });
    d.SetHandler(0x0988, [](M, R p) {
        g_clanInfo.onlineMembers = static_cast<int>(p.U16(2));
        g_clanInfo.secondMembers = static_cast<int>(p.U16(4));
    });

    d.SetHandler(0x00E5, [](M m, R p) { P::RecvTradeRequest(m, p.Text(2, P::kPartyNameField), 0, 0); });
    d.SetHandler(0x01F4, [](M m, R p) { P::RecvTradeRequest(m, p.Text(2, P::kPartyNameField), p.I32(26), p.I16(30)); });
    d.SetHandler(0x00FE, [](M, R p) { P::RecvPartyInvitation(p.I32(2), p.Text(6, P::kPartyNameField)); });
    d.SetHandler(0x02C6, [](M, R p) { P::RecvPartyInvitation(p.I32(2), p.Text(6, P::kPartyNameField)); });
    d.SetHandler(0x0207, [](M m, R p) { P::RecvFriendRequest(m, p); });
    d.SetHandler(0x01E2, [](M, R p) { P::RecvFamilyRequest(p, 104, 90); });
    d.SetHandler(0x01F6, [](M, R p) { P::RecvFamilyRequest(p, 105, 91); });
    d.SetHandler(0x0253, [](M, R p) {
        if (UIWindow* w = g_windowMgr.MakeWindow(119))
            w->SendMsg(nullptr, 91, static_cast<int8_t>(p.U8(2)));
    });
    d.SetHandler(0x020A, [](M, R p) { P::RecvFriendRemoved(p); });
    d.SetHandler(0x07D8, [](M, R p) { P::RecvPacket07D8(p); });

    d.SetHandler(0x0A22, [](M, R p) { P::RecvPacket0A22(p); });
    d.SetHandler(0x0A33, [](M, R p) { P::RecvPacket0A33(p); });
    d.SetHandler(0x0B8D, [](M, R p) { P::RecvPacket0B8D(p); });
    d.SetHandler(0x0B8E, [](M, R p) { P::RecvPacket0B8E(p); });
    d.SetHandler(0x0A9B, [](M, R p) { P::RecvPacket0A9B(p); });
    d.SetHandler(0x0A98, [](M, R p) { P::RecvPacket0A98(p); });
    d.SetHandler(0x0A9A, [](M, R p) { P::RecvPacket0A9A(p); });
    d.SetHandler(0x0AC8, [](M, R) { P::PartySwapClear(); });
    d.SetHandler(0x0A9D, [](M m, R p) { P::RecvPacket0A9D(m, p); });

    guild_packets::InstallGuildPackets(d);
}
