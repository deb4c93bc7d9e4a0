#include "game/chatcmd/ChatCommandMessages.h"

#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "app/net/PacketWriter.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <string>

void InstallChatCommandMessages(CGameMsgHandlers& handlers)
{
    handlers.SetHandler(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND,
                        [](CGameMode& mode, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
                            if (!b)
                            {
                                mode.ExecuteChatCommand(static_cast<int>(a), nullptr);
                            }
                            else
                            {
                                const auto text = [](intptr_t p) {
                                    return p ? *reinterpret_cast<const std::string*>(p) : std::string();
                                };
                                const ChatCommandArgs args{text(b), text(c), text(d)};
                                mode.ExecuteChatCommand(static_cast<int>(a), &args);
                            }
                            // The open command list shows the switches as they now stand,
                            // whoever ran the command (a hotkey, a chat macro, the list).
                            if (UIWindow* list = g_windowMgr.GetWindow(WID_COMMAND_LIST))
                                list->Invalidate();
                            return 0;
                        });
    // A broadcast of the pending chat line: kinds 0 and 1 carry the sender's name, 4 and
    // 5 the blue mark; the odd kinds go out as the second form.
    handlers.SetHandler(CChatCommandExecutor::MSG_SEND_BROADCAST,
                        [](CGameMode&, intptr_t a, intptr_t, intptr_t, intptr_t) {
                            const std::string typed = g_windowMgr.m_lastChatText;
                            g_windowMgr.m_lastChatText.clear();
                            if (a < 0 || a > 5 || typed.empty())
                                return 0;
                            std::string text = typed;
                            if (a <= 1)
                                text = std::string(g_sessionMgr.GetCharName()) + ": " + typed;
                            else if (a >= 4)
                                text = "blue" + typed;
                            PacketWriter packet(a % 2 == 0 ? 0x0099 : 0x019C);
                            packet.LengthField().Text(text, text.size() + 1);
                            CChatCommandExecutor::Send(packet.Done());
                            return 0;
                        });
    // The empty public chat packet: its length field says 2 though 4 bytes go out.
    handlers.SetHandler(CChatCommandExecutor::MSG_SEND_00F3_EMPTY, [](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        CChatCommandExecutor::Send({0xF3, 0x00, 0x02, 0x00});
        return 0;
    });
}
