#include "game/replay/ReplayMessages.h"

#include "app/CModeMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/fs/Path.h"
#include "ui/UIWindowMgr.h"

#include <string>

namespace ReplayMessages
{

enum Message
{
    MSG_START_REPLAY_RECORDING = 274,
    MSG_STOP_REPLAY_RECORDING = 275,
    MSG_RESUME_REPLAY = 276,
    MSG_PAUSE_REPLAY = 277,
    MSG_LEAVE_REPLAY_TO_LIST = 278,
    MSG_REPLAY_SPEED_UP = 279,
    MSG_REPLAY_SLOW_DOWN = 280,
    MSG_END_REPLAY = 281,
};
constexpr uint32_t kNoticeColour = 0x62B0FF;
// The login mode's states that open the chosen replay again and that list the replays.
constexpr int kLoginReopenReplay = 25;
constexpr int kLoginReplayList = 26;

CReplayStream& Stream()
{
    return *CReplayStream::GetInstance();
}

void LeaveToLogin(int streamMode, int loginState)
{
    Stream().SetMode(streamMode);
    g_loginStartState = loginState;
    g_modeMgr.Switch(CModeMgr::MODE_LOGIN, "login.rsw");
}

} // namespace ReplayMessages

void InstallReplayMessages(CGameMsgHandlers& handlers)
{
    using namespace ReplayMessages;
    handlers.SetHandler(MSG_START_REPLAY_RECORDING, [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t) {
        mode.StartReplayRecording();
        return 0;
    });
    handlers.SetHandler(
        MSG_STOP_REPLAY_RECORDING,
        [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t)
        {
            if (!mode.StopReplayRecording())
                return 0;
            // The file as the player finds it on the disk: its folder, name and extension
            // (a numbered recording has no given name to show).
            const std::string line =
                platform::Path::ShownHostPath(CReplayMgr::GetInstance()->GetCurrentPath()) + " " + MsgStr(1991);
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kNoticeColour, 0, 0);
            return 0;
        });
    handlers.SetHandler(MSG_RESUME_REPLAY, [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t) {
        mode.AdjustReplayPause(1);
        Stream().SetMode(CReplayStream::MODE_PLAYING);
        return 0;
    });
    handlers.SetHandler(MSG_PAUSE_REPLAY, [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t) {
        mode.AdjustReplayPause(0);
        Stream().SetMode(CReplayStream::MODE_PAUSED);
        return 0;
    });
    handlers.SetHandler(MSG_LEAVE_REPLAY_TO_LIST, [](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        LeaveToLogin(CReplayStream::MODE_PAUSED, kLoginReopenReplay);
        return 0;
    });
    handlers.SetHandler(MSG_REPLAY_SPEED_UP, [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t) {
        Stream().SpeedUp();
        mode.RetimeActors();
        return 0;
    });
    handlers.SetHandler(MSG_REPLAY_SLOW_DOWN, [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t) {
        Stream().SlowDown();
        mode.RetimeActors();
        return 0;
    });
    handlers.SetHandler(MSG_END_REPLAY, [](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        LeaveToLogin(CReplayStream::MODE_IDLE, kLoginReplayList);
        return 0;
    });
}
