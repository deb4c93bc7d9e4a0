#include "windows/party/MessengerCommands.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "app/CMouse.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/PARTY_MEMBER_INFO.h"

#include <algorithm>

namespace
{

constexpr int kCmdAnswerYes = 182;
constexpr int kCmdQuestionBox = 2;
constexpr int kCmdMsgInvite = 59;
constexpr int kCmdMsgMail = 268;
constexpr int kCmdControlWhisper = 227;
constexpr int kCmdControlInfo = 228;
constexpr int kCmdControlExpel = 230;
constexpr int kCmdControlLeave = 231;
constexpr int kCmdMsgLeave = 61;
constexpr int kCmdMsgExpel = 62;
constexpr int kCmdMsgDeleteFriend = 176;
constexpr int kCmdMsgHandOver = 260;
constexpr uint32_t kCmdRed = 255;

} // namespace

int64_t MessengerCommands::SendToGame(int msg, intptr_t a, intptr_t b, intptr_t c)
{
    CMode* mode = g_modeMgr.GetGameMode();
    return mode ? mode->SendMsg(msg, a, b, c) : 0;
}

bool MessengerCommands::Confirm(int msgId)
{
    return g_windowMgr.ErrorMsg(MsgStr(msgId), kCmdQuestionBox, 0, 0, 0, nullptr, 280, 120) == kCmdAnswerYes;
}

bool MessengerCommands::PlayerLeadsParty()
{
    return party_packets::g_partyState.leader != 0;
}

void MessengerCommands::Whisper(const PARTY_MEMBER_INFO& member)
{
    if (!member.valid || member.name.empty() || member.name == g_sessionMgr.GetCharName())
        return;
    const char* label = "";
    if (g_sessionMgr.IsFriendName(member.name.c_str()))
        label = MsgStr(102);
    else if (g_sessionMgr.IsGuildMemberByCharId(member.gid))
        label = "GuildMember";
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, member.gid);
    g_windowMgr.SendMsg(14, reinterpret_cast<intptr_t>(member.name.c_str()), reinterpret_cast<intptr_t>(label),
                        reinterpret_cast<intptr_t>(code.c_str()));
}

void MessengerCommands::Expel(const PARTY_MEMBER_INFO& member)
{
    if (!member.valid || member.IsPlayer())
        return;
    const std::string name = member.name;
    if (Confirm(363))
        SendToGame(kCmdMsgExpel, reinterpret_cast<intptr_t>(name.c_str()));
}

void MessengerCommands::DeleteFriend(const PARTY_MEMBER_INFO& member)
{
    if (!member.valid)
        return;
    const int aid = member.aid, gid = member.gid;
    if (Confirm(356))
        SendToGame(kCmdMsgDeleteFriend, aid, gid);
}

void MessengerCommands::Leave(const PARTY_MEMBER_INFO& member)
{
    if (!member.valid || !member.IsPlayer())
        return;
    if (Confirm(357))
        SendToGame(kCmdMsgLeave);
}

void MessengerCommands::HandOver(const PARTY_MEMBER_INFO& member)
{
    if (member.Online())
    {
        const int aid = member.aid;
        if (Confirm(1533))
            SendToGame(kCmdMsgHandOver, aid);
        return;
    }
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(1534)), kCmdRed);
}

void MessengerCommands::NotSupported(const PARTY_MEMBER_INFO& member)
{
    if (member.valid)
        g_windowMgr.ErrorMsg(MsgStr(191));
}

void MessengerCommands::AddPartyEntries(const PARTY_MEMBER_INFO& member, std::vector<Entry>* entries)
{
    entries->push_back({MsgStr(2808), ACTION_MAIL});
    if (member.IsPlayer())
    {
        entries->push_back({MsgStr(96), ACTION_LEAVE});
        return;
    }
    entries->push_back({MsgStr(360), ACTION_WHISPER});
    if (PlayerLeadsParty())
    {
        entries->push_back({MsgStr(97), ACTION_EXPEL});
        entries->push_back({MsgStr(1532), ACTION_HAND_OVER});
    }
}

void MessengerCommands::OpenMenu(UIWindow* owner, int ownerId, int ownerKey, const std::vector<Entry>& entries)
{
    if (g_windowMgr.GetWindow(WID_MENU))
        g_windowMgr.DeleteWindow(WID_MENU);
    if (entries.empty())
        return;
    UIWindow* menu = g_windowMgr.MakeWindow(WID_MENU);
    if (!menu)
        return;
    menu->SendMsg(owner, 75);
    for (const Entry& e : entries)
        menu->SendMsg(owner, 31, reinterpret_cast<intptr_t>(e.label.c_str()));
    menu->SendMsg(owner, 83, ownerId, ownerKey);
    menu->SendMsg(owner, 30);
    const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
    const int x = std::clamp(g_mouse.GetX() + 1, 1, std::max(1, sw - menu->m_width));
    const int y = std::clamp(g_mouse.GetY() + 1, 1, std::max(1, sh - menu->m_height));
    menu->Move(x, y);
}

bool MessengerCommands::RunSharedAction(int action, const PARTY_MEMBER_INFO& member, UIWindow* owner)
{
    switch (action)
    {
    case ACTION_EXPEL:
    case ACTION_DELETE_FRIEND:
        owner->SendMsg(owner, 6, kCmdControlExpel);
        return true;
    case ACTION_INFO:
        owner->SendMsg(owner, 6, kCmdControlInfo);
        return true;
    case ACTION_WHISPER:
        owner->SendMsg(owner, 6, kCmdControlWhisper);
        return true;
    case ACTION_LEAVE:
        owner->SendMsg(owner, 6, kCmdControlLeave);
        return true;
    case ACTION_INVITE:
        SendToGame(kCmdMsgInvite, reinterpret_cast<intptr_t>(member.name.c_str()));
        return true;
    case ACTION_HAND_OVER:
        HandOver(member);
        return true;
    case ACTION_MAIL:
        SendToGame(kCmdMsgMail, reinterpret_cast<intptr_t>(member.name.c_str()));
        return true;
    case ACTION_REMOVE_CARD:
        g_windowMgr.QueueMiniPartyRemoval(member.aid);
        return true;
    default:
        return false;
    }
}
