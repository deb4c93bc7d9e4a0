#include "game/messages/GameModeControlMessages.h"

#include "app/CModeMgr.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowMgr.h"

namespace GameModeControlMessages
{
constexpr int kAnswerStay = 264;
constexpr int kMsgGetWorldName = 9;
} // namespace GameModeControlMessages

void InstallGameModeControlMessages(CGameMsgHandlers& handlers)
{
    handlers.SetHandler(CGameMode::MSG_CONNECTION_CLOSED, [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t) {
        mode.m_leavingFlag = 1;
        mode.m_leavingTime = platform::Clock::Milliseconds();
        if (CVelConnection* connection = InstanceCVelConnection())
            connection->Disconnect();
        if (g_windowMgr.ErrorMsg(MsgStr(2), 0, 1, 1, 0) != GameModeControlMessages::kAnswerStay)
            mode.SendMsg(CGameMode::MSG_GOTO_LOGIN);
        return 0;
    });
    handlers.SetHandler(CGameMode::MSG_GOTO_LOGIN, [](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        g_expectAccountIdEcho = 0;
        g_loginStartState = 3;
        g_modeMgr.Switch(CModeMgr::MODE_LOGIN, "login.rsw");
        return 0;
    });
    // The world name stays the mode's for as long as the mode lives. A 32-bit result
    // cannot carry its address on this platform, so the address goes where a points.
    handlers.SetHandler(GameModeControlMessages::kMsgGetWorldName, [](CGameMode& mode, intptr_t a, intptr_t, intptr_t, intptr_t) {
        if (a != 0)
            *reinterpret_cast<const char**>(a) = mode.GetWorldNameText();
        return 0;
    });
}
