// The player's social requests to the map server: chat rooms, parties, guilds, friends
// and mail, with the checks the client makes before it sends them.
#include "game/messages/SocialMessages.h"

#include "actor/CGameActor.h"
#include "app/net/PacketWriter.h"
#include "data/social/CGuildInfo.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/ChatRoomInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace SocialMessages
{

std::string g_pendingPartyName;

constexpr int kChatRoomWindow = 28;
constexpr int kMessengerWindow = 34;
constexpr int kPartySetupWindow = 53;
constexpr int kPartyNameWindow = 207;
constexpr int kPartyInviteWindow = 208;
constexpr int kMailComposeWindow = 264;
constexpr int kNameTooLongBox = 531;
constexpr int kAnswerYes = 182;
constexpr uint32_t kJoinHoldMs = 1000;
constexpr size_t kNameField = 24;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kGuildNoticeColour = 0x6E96FF;
constexpr int kMaxEmblemBytes = 2044;
constexpr size_t kMaxMemberPositions = 170;
constexpr size_t kMaxPositionTitles = 51;
// A chat-room title or a mail text longer than this is cut so that the packet's 16-bit
// length stays true; the windows limit their inputs far below it.
constexpr size_t kMaxRoomTitle = 1024;
constexpr size_t kMaxMailTitle = 255;
constexpr size_t kMaxMailBody = 60000;
// The CP949 full-width space.
constexpr char kWideSpace[] = "\xA1\xA1";

std::string Text(intptr_t a)
{
    return a ? std::string(reinterpret_cast<const char*>(a)) : std::string();
}

void Notice(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

void Box(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 1);
}

bool InParty()
{
    return g_sessionMgr.GetPartyMemberCount() > 0;
}

// A name that does not fit its 24-byte field with its terminator is refused with box 531.
bool RefuseLongName(const std::string& name)
{
    if (name.size() < kNameField)
        return false;
    Box(kNameTooLongBox);
    return true;
}

// The party may not be founded or named on this map.
bool RefusePartyOnMap()
{
    if (!g_sessionMgr.m_mapRefusesPartyRequests)
        return false;
    Notice(MsgStr(1387), kGuildNoticeColour);
    return true;
}

// A text field of the guild packets: in multi-language mode the charset tag first, and
// the text cut on a whole character so that a NUL byte always ends the field.
PacketWriter& TaggedField(PacketWriter& p, const std::string& text, size_t field)
{
    std::string tag;
    if (g_multiLanguage && g_language)
        tag = g_language->GetCharsetTag(false);
    tag = tag.substr(0, 3);
    const size_t room = field - 1 - (tag.empty() ? 0 : 3);
    return p.Text(tag + CutTextAtChar(text, room), field);
}

PacketWriter& OwnIds(PacketWriter& p)
{
    return p.U32(static_cast<uint32_t>(g_sessionMgr.m_accountId)).U32(static_cast<uint32_t>(g_sessionMgr.m_charId));
}

// 43 and 44: the room the player sets up or changes (its type is the public flag).
void SendChatRoomSettings(CGameMode& mode, uint16_t id, const ChatRoomInfo* room)
{
    if (!room)
        return;
    mode.SetCurrentChatRoom(*room);
    const std::string title = CutTextAtChar(room->title, kMaxRoomTitle);
    PacketWriter p(id);
    p.LengthField();
    p.U16(static_cast<uint32_t>(room->memberLimit)).U8(static_cast<uint32_t>(room->type));
    p.Text(room->password, 8);
    p.Text(title, title.size());
    SendWholeRequest(p);
    mode.RecordChatRoomEvent();
}

void JoinChatRoom(CGameMode& mode, uint32_t roomId, const char* password)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - mode.m_chatRoomJoinTime >= kJoinHoldMs)
        mode.m_chatRoomJoinPending = 0;
    if (g_windowMgr.GetWindow(kChatRoomWindow) || mode.m_chatRoomJoinPending)
        return;
    mode.m_chatRoomJoinPending = 1;
    mode.m_chatRoomJoinTime = now;
    PacketWriter p(0x00D9);
    p.U32(roomId).Text(password ? std::string(password) : std::string(), 8);
    SendFixedRequest(p);
}

void PrepareParty(intptr_t a)
{
    if (RefusePartyOnMap() || InParty())
        return;
    const std::string name = Text(a);
    if (name.find('#') != std::string::npos)
    {
        Box(2839);
        return;
    }
    if (RefuseLongName(name))
        return;
    g_windowMgr.DeleteWindow(kPartySetupWindow);
    g_windowMgr.MakeWindow(kPartySetupWindow);
    g_pendingPartyName = name;
}

void InviteToParty(intptr_t a)
{
    const std::string name = Text(a);
    if (RefuseLongName(name))
        return;
    PacketWriter p(0x02C4);
    SendFixedRequest(p.Text(name, kNameField));
    if (InParty())
        Notice(name + MsgStr(2059), kCyan);
}

// Message 61: the lead goes to another member on this map, or the player is asked
// before leaving the others behind.
void LeaveParty(CGameMode& mode)
{
    const int memorial = g_sessionMgr.m_memorial.state;
    if (memorial == 1 || memorial == 2)
        Notice(MsgStr(3027), 0x0000FF);
    const int count = g_sessionMgr.GetPartyMemberCount();
    if (count == 1 && g_gameModeHooks.stopPartyRecruiting)
        g_gameModeHooks.stopPartyRecruiting();
    if (count >= 2)
    {
        bool otherOnline = false;
        bool handedOver = false;
        for (int i = 0; i < count && !handedOver; ++i)
        {
            const PARTY_MEMBER member = g_sessionMgr.GetPartyMemberAt(i);
            if (member.accountId == g_sessionMgr.m_accountId || member.state != 0)
                continue;
            otherOnline = true;
            if (member.mapName == mode.GetWorldNameText())
            {
                mode.SendMsg(260, member.accountId);
                handedOver = true;
            }
        }
        if (!handedOver && otherOnline)
        {
            Notice(MsgStr(3273), 0x0000FF);
            return;
        }
        if (!handedOver && g_windowMgr.ErrorMsg(MsgStr(3257), 2, 1) != kAnswerYes)
            return;
    }
    if (g_windowMgr.GetWindow(kPartyInviteWindow))
        g_windowMgr.DeleteWindow(kPartyInviteWindow);
    SendIdRequest(0x0100);
}

void UploadEmblem(intptr_t a, intptr_t b)
{
    if (!g_guildInfo.playerIsMaster || b < 0 || b > kMaxEmblemBytes || (b > 0 && !a))
        return;
    PacketWriter p(0x0153);
    p.LengthField().Bytes(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
    SendWholeRequest(p);
}

// More changes than one packet holds go out in several packets rather than not at all.
void SendMemberPositions()
{
    auto& pending = g_guildInfo.pendingMemberPositions;
    if (!g_guildInfo.playerIsMaster)
        return;
    for (size_t first = 0; first < pending.size(); first += kMaxMemberPositions)
    {
        PacketWriter p(0x0155);
        p.LengthField();
        const size_t end = std::min(pending.size(), first + kMaxMemberPositions);
        for (size_t i = first; i < end; ++i)
            p.U32(pending[i].accountId).U32(pending[i].charId).U32(pending[i].positionId);
        SendWholeRequest(p);
    }
    pending.clear();
}

void SendPositionTitles()
{
    auto& pending = g_guildInfo.pendingPositionTitles;
    if (!g_guildInfo.playerIsMaster)
        return;
    for (size_t first = 0; first < pending.size(); first += kMaxPositionTitles)
    {
        PacketWriter p(0x0161);
        p.LengthField();
        const size_t end = std::min(pending.size(), first + kMaxPositionTitles);
        for (size_t i = first; i < end; ++i)
        {
            const auto& change = pending[i];
            const uint32_t rights = (change.mayInvite ? 0x01u : 0u) | (change.mayExpel ? 0x10u : 0u) |
                                    (change.mayUseStorage ? 0x100u : 0u);
            p.U32(change.positionId).U32(rights).U32(change.secondValue).U32(change.expShare);
            p.Text(CutTextAtChar(change.title, kNameField - 1), kNameField);
        }
        SendWholeRequest(p);
    }
    pending.clear();
}

void DisbandGuild(intptr_t a)
{
    if (!g_guildInfo.playerIsMaster)
        return;
    if (Text(a) != g_guildInfo.guildName)
    {
        Box(366);
        return;
    }
    PacketWriter p(0x015D);
    SendFixedRequest(p.Text(CutTextAtChar(g_guildInfo.guildName, 39), 40));
}

// Message 112: a full-width space at either end or a space inside is refused first.
void CreateGuild(CGameMode& mode, intptr_t a)
{
    const std::string name = Text(a);
    const bool wideAtEnd =
        name.size() >= 2 && (name.compare(0, 2, kWideSpace) == 0 || name.compare(name.size() - 2, 2, kWideSpace) == 0);
    if (wideAtEnd || name.find(' ') != std::string::npos)
    {
        const char* text = MsgStr(2427);
        Notice(std::strstr(text, "NO MSG") ? "Can NOT use space in Guild Name !!" : text, kGuildNoticeColour);
        return;
    }
    if (g_textFilter.HasForbiddenWord(name.c_str()))
    {
        Notice(MsgStr(3335), kGuildNoticeColour);
        return;
    }
    if (g_serviceType == 12 && name.find('#') != std::string::npos)
    {
        Box(1124);
        return;
    }
    if (RefuseLongName(name))
        return;
    CWorld* world = mode.GetWorld();
    const auto* player = world ? dynamic_cast<const CGameActor*>(world->GetPlayer()) : nullptr;
    if (player && player->inGuild == 1)
    {
        Notice(MsgStr(2605), kGuildNoticeColour);
        return;
    }
    PacketWriter p(0x0165);
    p.U32(static_cast<uint32_t>(g_sessionMgr.m_charId)).Text(name, kNameField);
    SendFixedRequest(p);
}

void InviteToGuild(CGameMode& mode, intptr_t a)
{
    CWorld* world = mode.GetWorld();
    const CGameActor* actor = world ? world->GetActorByAID(static_cast<int>(a)) : nullptr;
    if (!actor || actor->inGuild != 0)
        return;
    PacketWriter p(0x0168);
    SendFixedRequest(OwnIds(p.U32(static_cast<uint32_t>(a))));
}

void InviteToGuildByName(intptr_t a)
{
    if (g_guildInfo.guildId == 0 || !g_guildInfo.flagBit0)
        return;
    const std::string name = Text(a);
    if (RefuseLongName(name))
        return;
    PacketWriter p(0x0916);
    SendFixedRequest(p.Text(name, kNameField));
    Notice(FormatMsgText(MsgStr(382), {name}), kCyan);
}

void SendMail(const SMailRecord* mail)
{
    if (!mail)
        return;
    if (g_textFilter.HasForbiddenWord(mail->title.c_str()) || g_textFilter.HasForbiddenWord(mail->body.c_str()))
    {
        Box(3028);
        return;
    }
    g_sessionMgr.ReturnMailAttachItems();
    g_sessionMgr.ClearMailAttachItems();
    const std::string title = CutTextAtChar(mail->title, kMaxMailTitle);
    const std::string body = CutTextAtChar(mail->body, kMaxMailBody);
    PacketWriter p(0x0A6E);
    p.LengthField();
    p.Text(mail->receiverName, kNameField).Text(g_sessionMgr.GetCharName(), kNameField);
    p.U64(static_cast<uint64_t>(static_cast<int64_t>(mail->money)));
    p.U16(static_cast<uint32_t>(title.size() + 1)).U16(static_cast<uint32_t>(body.size() + 1));
    p.U32(mail->receiverCharId);
    p.Text(title, title.size() + 1).Text(body, body.size() + 1);
    SendWholeRequest(p);
    g_windowMgr.DeleteWindow(kMailComposeWindow);
}

void AnswerFriendRequest(intptr_t a, intptr_t b, intptr_t c)
{
    if (c != 0)
        if (UIWindow* messenger = g_windowMgr.MakeWindow(kMessengerWindow))
            messenger->SendMsg(nullptr, 6, 210, 1);
    PacketWriter p(0x0208);
    SendFixedRequest(p.U32(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(b)).U32(static_cast<uint32_t>(c)));
}

} // namespace SocialMessages

void InstallSocialMessages(CGameMsgHandlers& h)
{
    using namespace SocialMessages;
    using M = CGameMode&;
    using A = intptr_t;
    const auto u32 = [](A v) { return static_cast<uint32_t>(v); };
    // Requests whose whole work is their packet: one or two 32-bit values, or the id alone.
    const auto sendOne = [&h, u32](int msg, uint16_t id) {
        h.SetHandler(msg, [id, u32](M, A a, A, A, A) {
            PacketWriter p(id);
            SendFixedRequest(p.U32(u32(a)));
            return 0;
        });
    };
    const auto sendTwo = [&h, u32](int msg, uint16_t id) {
        h.SetHandler(msg, [id, u32](M, A a, A b, A, A) {
            PacketWriter p(id);
            SendFixedRequest(p.U32(u32(a)).U32(u32(b)));
            return 0;
        });
    };
    const auto sendId = [&h](int msg, uint16_t id) {
        h.SetHandler(msg, [id](M, A, A, A, A) {
            SendIdRequest(id);
            return 0;
        });
    };

    // Chat rooms.
    h.SetHandler(43, [](M mode, A a, A, A, A) {
        SendChatRoomSettings(mode, 0x00D5, reinterpret_cast<const ChatRoomInfo*>(a));
        return 0;
    });
    h.SetHandler(44, [](M mode, A a, A, A, A) {
        if (g_windowMgr.GetWindow(kChatRoomWindow))
            SendChatRoomSettings(mode, 0x00DE, reinterpret_cast<const ChatRoomInfo*>(a));
        return 0;
    });
    h.SetHandler(45, [u32](M mode, A a, A b, A, A) {
        JoinChatRoom(mode, u32(a), reinterpret_cast<const char*>(b));
        return 0;
    });
    h.SetHandler(46, [u32](M, A a, A b, A, A) {
        PacketWriter p(0x00E0);
        SendFixedRequest(p.U32(u32(b)).Text(Text(a), kNameField));
        return 0;
    });
    h.SetHandler(47, [](M, A a, A, A, A) {
        PacketWriter p(0x00E2);
        SendFixedRequest(p.Text(Text(a), kNameField));
        return 0;
    });
    h.SetHandler(48, [](M, A, A, A, A) {
        if (g_windowMgr.GetWindow(kChatRoomWindow))
            SendIdRequest(0x00E3);
        return 0;
    });

    // Parties.
    h.SetHandler(58, [](M, A a, A, A, A) {
        PrepareParty(a);
        return 0;
    });
    h.SetHandler(59, [](M, A a, A, A, A) {
        InviteToParty(a);
        return 0;
    });
    h.SetHandler(60, [u32](M, A a, A b, A, A) {
        if (b != 0)
            g_windowMgr.MakeWindow(kMessengerWindow);
        else
            party_packets::g_partyState.invitingPartyName.clear();
        PacketWriter p(0x02C7);
        SendFixedRequest(p.U32(u32(a)).U8(b != 0 ? 1 : 0));
        return 0;
    });
    h.SetHandler(61, [](M mode, A, A, A, A) {
        LeaveParty(mode);
        return 0;
    });
    h.SetHandler(62, [](M, A a, A, A, A) {
        if (!InParty())
            return 0;
        const std::string name = Text(a);
        PacketWriter p(0x0103);
        p.U32(static_cast<uint32_t>(g_sessionMgr.GetPartyMemberByName(name.c_str()).accountId));
        SendFixedRequest(p.Text(name, kNameField));
        return 0;
    });
    h.SetHandler(63, [](M mode, A a, A b, A c, A) {
        const int id = static_cast<int>(a);
        mode.m_partyMemberCells[id] = {static_cast<int>(b), static_cast<int>(c)};
        mode.m_partyMemberColours[id] = g_sessionMgr.GetPartyMember(id).color;
        return 0;
    });
    h.SetHandler(64, [](M mode, A a, A, A, A) {
        mode.m_partyMemberCells.erase(static_cast<int>(a));
        mode.m_partyMemberColours.erase(static_cast<int>(a));
        return 0;
    });
    h.SetHandler(65, [](M mode, A, A, A, A) {
        mode.m_partyMemberCells.clear();
        mode.m_partyMemberColours.clear();
        return 0;
    });
    sendOne(96, 0x0102);
    h.SetHandler(167, [u32](M, A, A b, A, A) {
        const auto& ids = party_packets::g_partyState.lastFamilyRequest;
        PacketWriter p(0x01E3);
        SendFixedRequest(p.U32(u32(ids[0])).U32(u32(ids[1])).U32(u32(b)));
        return 0;
    });
    h.SetHandler(173, [u32](M, A, A b, A, A) {
        const auto& ids = party_packets::g_partyState.lastFamilyRequest;
        PacketWriter p(0x01F7);
        SendFixedRequest(p.U32(u32(ids[0])).U32(u32(ids[1])).U32(u32(b)));
        return 0;
    });
    h.SetHandler(168, [u32](M, A, A b, A c, A) {
        PacketWriter p(0x01E8);
        SendFixedRequest(p.Text(g_pendingPartyName, kNameField).U8(u32(b)).U8(u32(c)));
        return 0;
    });
    sendId(169, 0x01E7);
    h.SetHandler(259, [u32](M, A a, A b, A c, A) {
        PacketWriter p(0x07D7);
        SendFixedRequest(p.U32(u32(a)).U8(u32(b)).U8(u32(c)));
        return 0;
    });
    h.SetHandler(260, [u32](M, A a, A, A, A) {
        if (g_gameModeHooks.stopPartyRecruiting)
            g_gameModeHooks.stopPartyRecruiting();
        PacketWriter p(0x07DA);
        SendFixedRequest(p.U32(u32(a)));
        return 0;
    });
    h.SetHandler(285, [](M, A a, A, A, A) {
        if (RefusePartyOnMap() || InParty())
            return 0;
        g_windowMgr.DeleteWindow(kPartyNameWindow);
        g_pendingPartyName = Text(a);
        return 0;
    });

    // Guilds.
    h.SetHandler(102, [](M, A a, A b, A, A) {
        UploadEmblem(a, b);
        return 0;
    });
    h.SetHandler(103, [](M, A, A, A, A) {
        SendMemberPositions();
        return 0;
    });
    h.SetHandler(104, [](M, A, A, A, A) {
        SendPositionTitles();
        return 0;
    });
    sendId(105, 0x014D);
    h.SetHandler(106, [](M, A a, A, A, A) {
        DisbandGuild(a);
        return 0;
    });
    sendOne(107, 0x014F);
    sendOne(109, 0x0157);
    h.SetHandler(110, [](M, A a, A, A, A) {
        PacketWriter p(0x0159);
        p.U32(static_cast<uint32_t>(g_guildInfo.guildId));
        SendFixedRequest(TaggedField(OwnIds(p), Text(a), 40));
        return 0;
    });
    h.SetHandler(111, [](M, A a, A b, A, A) {
        const auto* ids = reinterpret_cast<const SGuildMemberIds*>(a);
        if (!ids || !(g_guildInfo.playerIsMaster || g_guildInfo.flagBit4))
            return 0;
        PacketWriter p(0x015B);
        p.U32(ids->guildId).U32(ids->accountId).U32(ids->charId);
        SendFixedRequest(TaggedField(p, Text(b), 40));
        return 0;
    });
    h.SetHandler(112, [](M mode, A a, A, A, A) {
        CreateGuild(mode, a);
        return 0;
    });
    sendTwo(114, 0x016B);
    h.SetHandler(115, [](M mode, A a, A, A, A) {
        InviteToGuild(mode, a);
        return 0;
    });
    h.SetHandler(118, [u32](M, A a, A b, A c, A) {
        PacketWriter p(0x016E);
        p.U32(u32(a));
        TaggedField(p, Text(b), 60);
        SendFixedRequest(TaggedField(p, Text(c), 120));
        return 0;
    });
    h.SetHandler(119, [u32](M, A a, A, A, A) {
        PacketWriter p(0x0170);
        SendFixedRequest(OwnIds(p.U32(u32(a))));
        return 0;
    });
    sendOne(125, 0x0180);
    sendTwo(127, 0x0183);
    h.SetHandler(170, [](M mode, A a, A b, A c, A) {
        mode.m_guildMemberCells[static_cast<int>(a)] = {static_cast<int>(b), static_cast<int>(c)};
        return 0;
    });
    h.SetHandler(171, [](M mode, A a, A, A, A) {
        mode.m_guildMemberCells.erase(static_cast<int>(a));
        return 0;
    });
    h.SetHandler(172, [](M mode, A, A, A, A) {
        mode.m_guildMemberCells.clear();
        return 0;
    });
    h.SetHandler(286, [](M, A a, A, A, A) {
        InviteToGuildByName(a);
        return 0;
    });

    // Friends, mail and the rest.
    h.SetHandler(175, [](M, A a, A b, A c, A) {
        AnswerFriendRequest(a, b, c);
        return 0;
    });
    sendTwo(176, 0x0203);
    sendOne(179, 0x01F9);
    sendOne(182, 0x0222);
    sendId(191, 0x023F);
    h.SetHandler(192, [](M, A a, A, A, A) {
        SendMail(reinterpret_cast<const SMailRecord*>(a));
        return 0;
    });
    h.SetHandler(193, [u32](M, A a, A, A, A) {
        PacketWriter p(0x0246);
        SendFixedRequest(p.U16(u32(a)));
        return 0;
    });
    for (auto [msg, id] : {std::pair<int, uint16_t>{194, 0x09EA}, {196, 0x09F5}})
        h.SetHandler(msg, [id = id, u32](M, A a, A b, A, A) {
            PacketWriter p(id);
            SendFixedRequest(p.U8(u32(b)).U64(static_cast<uint64_t>(static_cast<int64_t>(a))));
            return 0;
        });
    h.SetHandler(197, [u32](M, A a, A b, A, A) {
        PacketWriter p(0x0273);
        SendFixedRequest(p.U32(u32(a)).Text(Text(b), kNameField));
        return 0;
    });
    sendOne(198, 0x0244);
    h.SetHandler(264, [u32](M, A a, A b, A c, A) {
        const auto* value = reinterpret_cast<const uint32_t*>(c);
        PacketWriter p(0x0AF8);
        SendFixedRequest(p.U32(u32(a)).U32(value ? *value : 0).U8(b != 0 ? 1 : 0));
        return 0;
    });
    h.SetHandler(268, [](M, A a, A, A, A) {
        const std::string name = Text(a);
        if (RefuseLongName(name))
            return 0;
        PacketWriter p(0x0A08);
        SendFixedRequest(p.Text(name, kNameField));
        return 0;
    });
    h.SetHandler(293, [](M, A, A, A, A) {
        SendIdRequest(0x0A03);
        g_sessionMgr.ReturnMailAttachItems();
        g_sessionMgr.ClearMailAttachItems();
        return 0;
    });
    for (auto [msg, id] : {std::pair<int, uint16_t>{315, 0x0B28}, {316, 0x0B2C}})
        h.SetHandler(msg, [id = id, u32](M, A a, A, A, A) {
            if (a != 0)
            {
                PacketWriter p(id);
                SendFixedRequest(p.U8(u32(a)));
            }
            return 0;
        });
}
