#include "game/messages/GameDialogMessages.h"

#include "app/CClientConfig.h"
#include "app/net/PacketWriter.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowPacketHooks.h"
#include "platform/text/CodePage.h"
#include "session/CChatBanRecords.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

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

// The chat-ban request for the menu's target: the kind (0 lessens, 1 gives) and minutes.
// The bans given are remembered; lessening one tells in a box what became of its record.
int SendChatBan(CGameMode& mode, int kind, intptr_t minutes)
{
    mode.SendMsg(kMsgSendChatBan, mode.m_menuTarget, kind, minutes);
    const auto asked = static_cast<int32_t>(minutes);
    if (kind == 1)
    {
        g_chatBanRecords.Add(mode.m_menuTarget, asked);
        return 0;
    }
    const char* box = nullptr;
    switch (g_chatBanRecords.Remove(mode.m_menuTarget, asked))
    {
    case CChatBanRecords::RemoveResult::NoRecord:
        box = "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다.";
        break;
    case CChatBanRecords::RemoveResult::ShorterTime:
        box = "채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다.";
        break;
    case CChatBanRecords::RemoveResult::Removed:
        box = "채팅 로그 삭제 성공";
        break;
    }
    g_windowMgr.ErrorMsg(platform::AcpLiteral(box).c_str(), 0, 1);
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
