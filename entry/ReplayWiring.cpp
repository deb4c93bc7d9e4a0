#include "entry/ReplayWiring.h"

#include "actor/ActorHooks.h"
#include "app/login/CLoginMode.h"
#include "foundation/shell/AppGlobals.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"

#include <string>
#include <vector>

namespace
{

constexpr size_t kReplayBasicInfoFlag = 0;
constexpr size_t kReplayPartyFlag = 5;
constexpr size_t kReplayChatFlag = 6;
constexpr size_t kReplayShortcutFlag = 7;
// The session's block of the account, the character, its look and its status values.
constexpr int kReplayAccountBlock = 3;

// The chosen replay's character takes the session's place: what the player carried goes,
// the recording's name, sex, map and cell come in, and the windows the recording did not
// capture start closed. The world to enter; empty for a map name that is no plain name.
std::string StartReplayPlayback()
{
    CReplayStream& stream = *CReplayStream::GetInstance();
    const std::string map = stream.GetMapName();
    if (!IsPlainFileName(map, 15))
        return {};
    CSessionMgr& session = g_sessionMgr;
    session.ClearCarriedItems();
    // The live session's timed statuses and cooldowns belong to another clock: the
    // recording sends its own, stamped on the playback clock.
    session.m_playerStatusList.clear();
    if (CCooltimerMgr* cooltimers = CCooltimerMgr::GetInstance())
        cooltimers->Clear();
    stream.SetMode(CReplayStream::MODE_PAUSED);
    const CReplayStream::Header& header = stream.GetHeader();
    // The recording's account, character, look, levels and experience, before its map.
    const std::vector<uint8_t> account = stream.GetBlock(kReplayAccountBlock);
    session.ReadSnapshotSection(kReplayAccountBlock, account.data(), account.size());
    session.SetCharName(stream.GetCharName().c_str());
    session.SetSex(header.sex);
    session.m_currentMapName = map;
    session.SetPlayerStates(header.cellX, header.cellY, header.sessionValue);
    const auto& flags = stream.GetOptionFlags();
    g_windowMgr.ResetShownFlags(flags[kReplayShortcutFlag] != 0, flags[kReplayChatFlag] != 0);
    return map + ".rsw";
}

} // namespace

void WireReplay()
{
    g_loginServices.playback.listFiles = [] {
        CReplayMgr& manager = *CReplayMgr::GetInstance();
        manager.RefreshList();
        std::vector<std::string> names;
        for (size_t i = 0; const char* name = manager.GetFileName(i); ++i)
            names.push_back(name);
        return names;
    };
    // The chosen file opens for playback only when it was recorded for this server type.
    g_loginServices.playback.openSelected = [] {
        CReplayMgr& manager = *CReplayMgr::GetInstance();
        if (!manager.GetStream())
            manager.SetStream(CReplayStream::GetInstance());
        if (manager.OpenFile(32) != CReplayMgr::OPEN_DONE)
            return false;
        if (manager.GetStream() && manager.GetStream()->IsCompatible(g_serverType))
            return true;
        if (manager.GetStream())
            manager.GetStream()->CloseFile();
        return false;
    };
    g_loginServices.playback.start = StartReplayPlayback;

    g_gameModeHooks.resetReplayCounters = [] { CReplayStream::GetInstance()->ResetCounters(); };
    g_gameModeHooks.stopReplayRecording = [] { CGameMode::StopReplayRecording(); };
    g_gameModeHooks.recordWhisperEvent = [](const std::string& target, const std::string& line) {
        CGameMode::RecordWhisperEvent(target.c_str(), line.c_str());
    };

    // Navigation requests and shown places go into a recording as events 910 and 912.
    // They carry the live frame and time stamp like every other interface event: an
    // unstamped record (time 0) would play back as soon as it is read, ahead of the moment
    // the player made the request.
    g_navigationMgr.recordEvent = [](const std::vector<uint8_t>& record) {
        CReplayStream& stream = *CReplayStream::GetInstance();
        if (stream.GetMode() == CReplayStream::MODE_RECORDING)
            stream.RecordPacketVector(record, CReplayStream::kStampLive, 0);
    };

    g_uiReplayHooks.isRecording = [] { return CReplayStream::GetInstance()->GetMode() == CReplayStream::MODE_RECORDING; };
    g_uiReplayHooks.isPlaying = [] { return g_replayPlaying == 1; };
    g_uiReplayHooks.record = [](const std::vector<uint8_t>& record, bool stamped) {
        CReplayStream::GetInstance()->RecordPacketVector(record, stamped ? CReplayStream::kStampLive : 0, 0);
    };
    // A view option lets its hotkeys through when the recording did not capture the
    // windows it drives.
    g_uiReplayHooks.viewOption = [](int option) {
        const auto& flags = CReplayStream::GetInstance()->GetOptionFlags();
        return option >= 0 && static_cast<size_t>(option) < flags.size() && flags[static_cast<size_t>(option)] == 0;
    };
    g_uiReplayHooks.playbackMode = [] { return CReplayStream::GetInstance()->GetMode(); };
    // The windows a recording captured show during its playback: the recording's
    // categories are the first option flags (0 basic information, 5 party, 6 chat,
    // 7 shortcut bar).
    const auto recorded = [](size_t flag) { return CReplayStream::GetInstance()->GetOptionFlags()[flag] != 0; };
    g_uiReplayHooks.recordedBasicWindowShown = [recorded] { return recorded(kReplayBasicInfoFlag); };
    g_uiReplayHooks.recordedMessengerShown = [recorded] { return recorded(kReplayPartyFlag); };
    g_uiReplayHooks.showChatWindow = [recorded] { return recorded(kReplayChatFlag); };
    g_uiReplayHooks.showShortcutBar = [recorded] { return recorded(kReplayShortcutFlag); };

    g_actorHooks.replayDelayFactor = [](float& factor) {
        if (g_replayPlaying != 1)
            return false;
        factor = CReplayStream::GetInstance()->GetTimeScale();
        return true;
    };
}
