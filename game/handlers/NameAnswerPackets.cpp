// Names the client asked for (characters, actors with their party and guild, titles), a
// party member's entry, and the answers to party invitations and friend requests.
#include "game/handlers/NameAnswerPackets.h"

#include "app/net/PacketReader.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <string>

namespace NameAnswerPackets
{

constexpr size_t kNameField = 24;
// The pet window takes the session's pet name into its name field on this message.
constexpr int kPetWindowRefreshMsg = 23;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kCyan = 0xFFFF00;

void AnswerLine(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

// 0x0ADF: the actor's name with its title; the player's pet also takes the name, which an
// open pet window shows at once.
void RecvNameWithTitle(CGameMode& mode, const PacketReader& p)
{
    const int actorId = p.I32(2);
    const std::string name = p.Text(10, kNameField);
    // The title text is the card's line of its own (the balloon shows it over the name),
    // the title id its group number.
    mode.GetNameCards().SetNameInfo(actorId, name, "", "", "", "", p.Text(34, kNameField), p.I32(6));
    if (!g_sessionMgr.IsMyPet(actorId))
        return;
    g_sessionMgr.m_petName = name;
    if (UIWindow* pet = g_windowMgr.GetWindow(WID_PET_INFO))
        pet->SendMsg(nullptr, kPetWindowRefreshMsg);
}

// 0x0104: one member's entry.
void RecvPartyMember(CGameMode& mode, const PacketReader& p)
{
    party_packets::SPartyMemberRecord member;
    member.accountId = p.I32(2);
    member.role = p.I32(6);
    member.state = static_cast<int>(p.U8(14));
    member.name = p.Text(39, kNameField);
    member.mapName = p.Text(63, 16);
    // This form carries no item rules: the party keeps the ones it has.
    const auto& options = party_packets::g_partyState.options;
    party_packets::SetPartyMember(mode, member, p.Text(15, kNameField), options[1], options[2]);
    g_sessionMgr.RefreshPartyWindows();
}

// 0x00FD and 0x02C5: what became of an invitation to the party.
void RecvInviteAnswer(const std::string& name, int64_t answer)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    switch (answer)
    {
    case 0: AnswerLine(MsgStr(80), kRed); break;
    case 1: AnswerLine(name + MsgStr(2060), kRed); break;
    case 2: AnswerLine(name + MsgStr(2061), kCyan); break;
    case 3: AnswerLine(MsgStr(83), kRed); break;
    case 4: AnswerLine(MsgStr(608), kRed); break;
    case 5: AnswerLine(MsgStr(1324), kRed); break;
    case 7: AnswerLine(MsgStr(71), kRed); break;
    case 8: AnswerLine(FormatMsgText(MsgStr(1388), {name}), kRed); break;
    case 9: AnswerLine(MsgStr(1871), kRed); break;
    case 10: AnswerLine(MsgStr(3027), kRed); break;
    case 11: AnswerLine(MsgStr(3226), kRed); break;
    case 18: AnswerLine(MsgStr(3634), kRed); break;
    default: break;
    }
}

// 0x0209: the answer to a friend request; 0 adds the friend.
void RecvFriendAnswer(const PacketReader& p)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    const int result = p.I16(2);
    const std::string name = p.Text(12, kNameField);
    struct Row
    {
        int result;
        int msgId;
        bool named;
    };
    static constexpr Row kRows[] = {{1, 822, true},  {2, 819, false}, {3, 820, true},  {4, 2737, true},
                                    {6, 3448, true}, {7, 3449, true}, {8, 3450, true}};
    if (result == 0)
    {
        AnswerLine(FormatMsgText(MsgStr(821), {name}), kCyan);
        PARTY_MEMBER entry;
        entry.name = name;
        entry.accountId = p.I32(4);
        entry.charId = p.I32(8);
        entry.flags = 0;
        g_sessionMgr.AddFriend(entry);
        // The messenger window rebuilds its friend rows from the session.
        g_sessionMgr.RefreshMessengerWindow();
        return;
    }
    for (const Row& row : kRows)
        if (row.result == result)
            AnswerLine(row.named ? FormatMsgText(MsgStr(row.msgId), {name}) : std::string(MsgStr(row.msgId)), kRed);
}

} // namespace NameAnswerPackets

void InstallNameAnswerPackets(CPacketDispatch& d)
{
    namespace N = NameAnswerPackets;
    using P = const PacketReader&;
    using M = CGameMode&;
    d.SetHandler(0x0195, [](M m, P p) {
        m.GetNameCards().SetNameInfo(p.I32(2), p.Text(6, N::kNameField), p.Text(30, N::kNameField),
                                     p.Text(54, N::kNameField), p.Text(78, N::kNameField), "", "", 0);
    });
    d.SetHandler(0x0ADF, [](M m, P p) { N::RecvNameWithTitle(m, p); });
    d.SetHandler(0x0104, [](M m, P p) { N::RecvPartyMember(m, p); });
    d.SetHandler(0x00FD, [](M, P p) { N::RecvInviteAnswer(p.Text(2, N::kNameField), p.U8(26)); });
    d.SetHandler(0x02C5, [](M, P p) { N::RecvInviteAnswer(p.Text(2, N::kNameField), p.U32(26)); });
    d.SetHandler(0x0209, [](M, P p) { N::RecvFriendAnswer(p); });
}
