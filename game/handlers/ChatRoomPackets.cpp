// The chat rooms: the player's own room made, rooms changing and closing, members entering, leaving and changing roles; and the requests
// to join the leader's party.
#include "game/handlers/ChatRoomPackets.h"

#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIRequestJoinPartyMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <string>

namespace ChatRoomPackets
{

constexpr int kRoomWindow = 28;
constexpr int kRoomSettingsWindow = 30;
constexpr int kMsgSetRoom = 34;
constexpr int kMsgClearMembers = 43;
constexpr int kMsgAddMember = 44;
constexpr int kMsgRemoveMember = 45;
constexpr int kMsgMemberRole = 46;
constexpr size_t kTitleLimit = 60;
constexpr size_t kNameField = 24;
constexpr size_t kMembersAt = 8;
constexpr size_t kMemberSize = 28;

// A room as 0x00D7 and 0x00DF carry it.
struct SRoomPacket
{
    int owner = 0;
    ChatRoomInfo room;
};

SRoomPacket ReadRoom(const PacketReader& p)
{
    const size_t length = party_packets::HeldLength(p);
    SRoomPacket out;
    out.owner = p.I32(4);
    out.room.roomId = p.I32(8);
    out.room.memberLimit = p.I16(12);
    out.room.memberCount = p.I16(14);
    out.room.type = static_cast<int>(p.U8(16));
    if (length > 17)
        out.room.title = CutTextAtChar(p.Text(17, length - 17), kTitleLimit);
    return out;
}

CGameActor* ActorInView(CGameMode& mode, int id)
{
    CWorld* world = mode.GetWorld();
    return world ? world->GetActorByAID(id) : nullptr;
}

// Window 28, made when it is not open, takes the room; the game keeps what it was given.
UIWindow* ShowRoom(const ChatRoomInfo& room)
{
    g_windowSession.shownChatRoom = room;
    UIWindow* window = g_windowMgr.MakeWindow(kRoomWindow);
    if (window)
        window->SendMsg(nullptr, kMsgSetRoom, reinterpret_cast<intptr_t>(&g_windowSession.shownChatRoom));
    return window;
}

void CloseRoomWindows(CGameMode& mode)
{
    g_windowMgr.DeleteWindow(kRoomWindow);
    g_windowMgr.DeleteWindow(kRoomSettingsWindow);
    mode.m_inChatRoom = 0;
}

void RoomLine(int msgId, const std::string& name, uint32_t colour)
{
    const std::string line = FormatMsgText(MsgStr(msgId), {name});
    g_windowMgr.SendMsg(5, reinterpret_cast<intptr_t>(line.c_str()), colour, 0, 0);
}

// 0x00D6: the room the player asked for is made (0) or refused.
void RecvRoomCreated(CGameMode& mode, int result)
{
    mode.m_chatRoomCreatePending = 0;
    if (result == 1 || result == 2)
    {
        g_windowMgr.SendMsg(3, 0, 0, 0, 0);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(result == 1 ? 65 : 66)), 0x0000FF, 0, 0);
        return;
    }
    if (result != 0)
        return;
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(64)), 0xFFFF00, 0, 0);
    // The player is the room's one member so far.
    mode.m_chatRoomValues[1] = 1;
    UIWindow* window = ShowRoom(mode.CurrentChatRoom());
    mode.m_inChatRoom = 1;
    if (!window)
        return;
    const std::string name = g_sessionMgr.GetCharName();
    window->SendMsg(nullptr, kMsgClearMembers);
    window->SendMsg(nullptr, kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()), 0);
}

// 0x00D8: the room is gone.
void RecvRoomGone(CGameMode& mode, int roomId)
{
    // The room is forgotten too: a closed room must not show again at the next map entry.
    const auto kept = g_windowSession.chatRooms.find(roomId);
    const int owner = kept != g_windowSession.chatRooms.end() ? kept->second.owner : 0;
    if (kept != g_windowSession.chatRooms.end())
        g_windowSession.chatRooms.erase(kept);
    if (CGameActor* actor = ActorInView(mode, owner))
        actor->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM_CLOSED);
    if (g_windowMgr.GetWindow(kRoomWindow) && g_windowSession.shownChatRoom.roomId == roomId)
        CloseRoomWindows(mode);
}

// 0x00DC and 0x00DD: the window's room with the new member count.
UIWindow* ShowMemberCount(int count)
{
    ChatRoomInfo room = g_windowSession.shownChatRoom;
    room.memberCount = count;
    return ShowRoom(room);
}

void RecvMemberEntered(const PacketReader& p)
{
    const std::string name = p.Text(4, kNameField);
    if (UIWindow* window = ShowMemberCount(p.I16(2)))
        window->SendMsg(nullptr, kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()), 1);
    RoomLine(179, name, 0x808000);
}

void RecvMemberLeft(CGameMode& mode, const PacketReader& p)
{
    const std::string name = p.Text(4, kNameField);
    if (name == g_sessionMgr.GetCharName())
    {
        CloseRoomWindows(mode);
        return;
    }
    if (UIWindow* window = ShowMemberCount(p.I16(2)))
        window->SendMsg(nullptr, kMsgRemoveMember, reinterpret_cast<intptr_t>(name.c_str()));
    const int kind = static_cast<int>(p.U8(28));
    if (kind == 0 || kind == 1)
        RoomLine(kind == 0 ? 180 : 181, name, 0x000080);
}

// 0x00DB: the members of the room the player joined, read only while the owner's sign
// in view names this room.
void RecvMembers(CGameMode& mode, const PacketReader& p)
{
    mode.m_chatRoomCreatePending = 0;
    const int roomId = p.I32(4);
    const auto kept = g_windowSession.chatRooms.find(roomId);
    CGameActor* owner = ActorInView(mode, kept != g_windowSession.chatRooms.end() ? kept->second.owner : 0);
    if (!owner)
        return;
    // The sign goes with the closing message, so its record is copied first.
    const SChatRoomInfo* sign = owner->GetChatRoom();
    const bool listed = sign && sign->roomId == roomId;
    const SChatRoomInfo record = listed ? *sign : SChatRoomInfo();
    owner->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM_CLOSED);
    if (!listed)
        return;
    UIWindow* window = g_windowMgr.MakeWindow(kRoomWindow);
    if (!window)
        return;
    window->SendMsg(nullptr, kMsgClearMembers);
    ShowRoom({record.title, std::string(), record.type, record.currentUsers, record.maxUsers, record.roomId});
    const size_t length = party_packets::HeldLength(p);
    for (size_t at = kMembersAt; at <= length && length - at >= kMemberSize; at += kMemberSize)
    {
        const std::string name = p.Text(at + 4, kNameField);
        window->SendMsg(nullptr, kMsgAddMember, reinterpret_cast<intptr_t>(name.c_str()), p.I32(at));
    }
    mode.m_chatRoomTitle = record.title;
    // A sign carries no password, so the kept one is emptied.
    mode.m_chatRoomPassword.clear();
    mode.m_chatRoomValues = {record.type, record.currentUsers, record.maxUsers, record.roomId};
}

} // namespace ChatRoomPackets

void InstallChatRoomPackets(CPacketDispatch& d)
{
    namespace C = ChatRoomPackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x00D6, [](M m, P p) { C::RecvRoomCreated(m, static_cast<int>(p.U8(2))); });
    d.SetHandler(0x00DF, [](M, P p) {
        const C::SRoomPacket packet = C::ReadRoom(p);
        g_windowSession.chatRooms[packet.room.roomId].owner = packet.owner;
        C::ShowRoom(packet.room);
    });
    d.SetHandler(0x00DB, [](M m, P p) { C::RecvMembers(m, p); });
    d.SetHandler(0x00D8, [](M m, P p) { C::RecvRoomGone(m, p.I32(2)); });
    d.SetHandler(0x00DC, [](M, P p) { C::RecvMemberEntered(p); });
    d.SetHandler(0x00DD, [](M m, P p) { C::RecvMemberLeft(m, p); });
    d.SetHandler(0x00E1, [](M, P p) {
        const std::string name = p.Text(6, C::kNameField);
        if (UIWindow* room = g_windowMgr.MakeWindow(C::kRoomWindow))
            room->SendMsg(nullptr, C::kMsgMemberRole, reinterpret_cast<intptr_t>(name.c_str()), p.I32(2));
    });
    d.SetHandler(0x0AE7, [](M, P p) {
        const std::string name = p.Text(10, C::kNameField);
        g_requestJoinPartyMgr.AddRequest(p.I32(6), p.I32(2), name.c_str(), static_cast<int>(p.U16(34)),
                                         static_cast<int>(p.U16(36)));
    });
}
