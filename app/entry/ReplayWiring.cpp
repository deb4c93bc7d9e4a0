#include "app/entry/ReplayWiring.h"

#include "actor/ActorHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/replay/CReplayStream.h"
#include "ui/UIReplayHooks.h"

#include <string>

void WireReplay()
{
    g_gameModeHooks.resetReplayCounters = [] { CReplayStream::GetInstance()->ResetCounters(); };
    g_gameModeHooks.stopReplayRecording = [] { CGameMode::StopReplayRecording(); };
    g_gameModeHooks.recordWhisperEvent = [](const std::string& target, const std::string& line) {
        CGameMode::RecordWhisperEvent(target.c_str(), line.c_str());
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

    g_actorHooks.replayDelayFactor = [](float& factor) {
        if (g_replayPlaying != 1)
            return false;
        factor = CReplayStream::GetInstance()->GetTimeScale();
        return true;
    };
}
