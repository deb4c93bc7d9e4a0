#include "game/messages/GameDialogMessages.h"

#include "app/CClientConfig.h"
#include "app/net/PacketWriter.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowPacketHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace GameDialogMessages
{

constexpr int kMenuWindow = 18;
constexpr int kStorageWindow = 33;
constexpr int kReduceBanCommand = 23;
constexpr int kGiveBanCommand = 24;
constexpr int kMsgReduceBan = 151;
constexpr int kMsgGiveBan = 152;
constexpr int kReduceBanLabel = 389;
constexpr int kGiveBanLabel = 390;
constexpr int kMsgSendChatBan = 117;
constexpr int kHiddenServerType = 3;
constexpr int kMaxBanMinutes = 30000;

// A player menu entry was chosen. The moderation entries are offered only to the client's
// listed accounts; the lists change what is offered, the server decides what is allowed.
int MenuChoice(CGameMode& mode, intptr_t entry)
{
    if (g_windowMgr.GetWindow(kMenuWindow))
        g_windowMgr.DeleteWindow(kMenuWindow);
    if (g_windowMgr.GetWindow(kStorageWindow) || entry < 0 ||
        static_cast<size_t>(entry) >= mode.m_menuCommands.size())
        return 0;
    const int self = g_sessionMgr.m_accountId;
    const auto& open = g_windowPacketHooks.openAmountInput;
    switch (mode.m_menuCommands[static_cast<size_t>(entry)])
    {
    case kReduceBanCommand:
        if (open && g_clientConfig.IsYellowAid(self))
            open(kMsgReduceBan, kReduceBanLabel);
        break;
    case kGiveBanCommand:
        if (open && g_clientConfig.IsAdminAid(self))
            open(kMsgGiveBan, kGiveBanLabel);
        break;
    default:
        break;
    }
    return 0;
}

// The chat-ban request for the menu's target (message 117: the kind, 0 lessens and 1
// gives, and minutes within 0..30000; nothing on the hidden server type). The session's
// log of given bans follows what was sent: the minutes as sent, and no change when no
// request went out; a lessening shows in a box what became of the record.
int SendChatBan(CGameMode& mode, int kind, intptr_t minutes)
{
    mode.SendMsg(kMsgSendChatBan, mode.m_menuTarget, kind, minutes);
    if (g_serverType == kHiddenServerType)
        return 0;
    const int sent = static_cast<int>(std::clamp<intptr_t>(minutes, 0, kMaxBanMinutes));
    if (kind == 1)
        g_sessionMgr.AddProhibitionLog(mode.m_menuTarget, sent);
    else
        g_sessionMgr.RemoveProhibitionLog(mode.m_menuTarget, static_cast<unsigned>(sent));
    return 0;
}

} // namespace GameDialogMessages

void InstallGameDialogMessages(CGameMsgHandlers& handlers)
{
    namespace G = GameDialogMessages;
    handlers.SetHandler(24, [](CGameMode& m, intptr_t a, intptr_t, intptr_t, intptr_t) { return G::MenuChoice(m, a); });
    handlers.SetHandler(G::kMsgReduceBan,
                        [](CGameMode& m, intptr_t a, intptr_t, intptr_t, intptr_t) { return G::SendChatBan(m, 0, a); });
    handlers.SetHandler(G::kMsgGiveBan,
                        [](CGameMode& m, intptr_t a, intptr_t, intptr_t, intptr_t) { return G::SendChatBan(m, 1, a); });
    handlers.SetHandler(25, [](CGameMode&, intptr_t a, intptr_t, intptr_t, intptr_t) {
        // Back to character selection: the character's web-kept settings are saved first.
        if (a == 1)
            if (CCharacterLinkedUserDataMgr* character = CCharacterLinkedUserDataMgr::GetInstance())
                character->Save();
        PacketWriter p(0x00B2);
        p.U8(static_cast<uint32_t>(a));
        SendWholeRequest(p);
        return 0;
    });
    // The guild's answer to an alliance invitation: the inviting guild and 1 or 0.
    handlers.SetHandler(120, [](CGameMode&, intptr_t a, intptr_t b, intptr_t, intptr_t) {
        PacketWriter p(0x0172);
        p.U32(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(b));
        SendWholeRequest(p);
        return 0;
    });
    handlers.SetHandler(306, [](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        PacketWriter p(0x02CF);
        p.U32(3);
        SendWholeRequest(p);
        return 0;
    });
}
