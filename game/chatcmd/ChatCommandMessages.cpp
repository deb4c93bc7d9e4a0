#include "game/chatcmd/ChatCommandMessages.h"

#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"

#include <string>

void InstallChatCommandMessages(CGameMsgHandlers& handlers)
{
    handlers.SetHandler(CChatCommandExecutor::MSG_RUN_CHAT_COMMAND,
                        [](CGameMode& mode, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
                            if (!b)
                            {
                                mode.ExecuteChatCommand(static_cast<int>(a), nullptr);
                                return 0;
                            }
                            const auto text = [](intptr_t p) {
                                return p ? *reinterpret_cast<const std::string*>(p) : std::string();
                            };
                            const ChatCommandArgs args{text(b), text(c), text(d)};
                            mode.ExecuteChatCommand(static_cast<int>(a), &args);
                            return 0;
                        });
}
