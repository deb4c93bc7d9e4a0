// A replay chosen at the login: the listed files, opening the chosen one, and the
// playback's start, which puts the recording's character in the session and shows the
// windows the recording captured.
#include "entry/ReplayWiring.h"
#include "entry/CClientSnapshotHost.h"
#include "app/login/CLoginMode.h"
#include "app/net/PacketReader.h"
#include "foundation/shell/AppGlobals.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/replay/CReplayMgr.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIReplayHooks.h"

#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

class ReplayPlaybackStart : public testing::Test
{
protected:
    // The folder holds one recording; the replay list is read from it.
    void Put(const fixtures::ReplaySpec& spec)
    {
        const std::vector<uint8_t> file = fixtures::RecordReplay(spec);
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(folder.Write("Replay/VelkarisReplay_0001.rrf", file));
        ASSERT_TRUE(inside.Entered());
        WireReplay();
        ASSERT_EQ(g_loginServices.playback.listFiles(), std::vector<std::string>{"VelkarisReplay_0001.rrf"});
        ASSERT_TRUE(CReplayMgr::GetInstance()->Select(0));
    }

    ScopedTempFolder folder;
    ScopedWorkingFolder inside{folder.Path()};
    ScopedRestore<LoginServices::ReplayPlayback> playback{g_loginServices.playback, {}};
    ScopedRestore<UIReplayHooks> hooks{g_uiReplayHooks, {}};
    ScopedRestore<std::string> mapName{g_sessionMgr.m_currentMapName, "harbour"};
    ScopeExit stop{[] {
        CReplayStream::GetInstance()->CloseFile();
        CReplayStream::GetInstance()->SetMode(CReplayStream::MODE_IDLE);
        g_sessionMgr.SetCharName("");
    }};
};

} // namespace

TEST_F(ReplayPlaybackStart, TakesTheRecordingsCharacterAndShowsTheWindowsItCaptured)
{
    fixtures::ReplaySpec spec;
    spec.serverType = g_serverType;
    // Basic information and chat were recorded, the party and the shortcut bar not.
    spec.optionFlags = {1, 0, 0, 0, 0, 0, 1, 0};
    Put(spec);
    ASSERT_TRUE(g_loginServices.playback.openSelected());
    g_sessionMgr.SetCharName("Orlen");

    EXPECT_EQ(g_loginServices.playback.start(), "cells.rsw");
    EXPECT_EQ(g_replayPlaying, 1);
    EXPECT_STREQ(g_sessionMgr.GetCharName(), "Aldwyn");
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "cells");
    EXPECT_EQ(g_sessionMgr.m_playerStates[0], 3);
    EXPECT_EQ(g_sessionMgr.m_playerStates[1], 4);
    EXPECT_TRUE(g_uiReplayHooks.recordedBasicWindowShown());
    EXPECT_FALSE(g_uiReplayHooks.recordedMessengerShown());
    EXPECT_TRUE(g_uiReplayHooks.showChatWindow());
    EXPECT_FALSE(g_uiReplayHooks.showShortcutBar());
}

// The recording's account block comes back before its map: the status panel shows the
// levels and the experience the player had when the recording began, not those of no
// character.
TEST_F(ReplayPlaybackStart, TheRecordingsLevelsAndExperienceComeBack)
{
    CClientSnapshotHost host;
    g_sessionMgr.SetSnapshotHost(&host);
    ScopeExit unhost{[] { g_sessionMgr.SetSnapshotHost(nullptr); }};
    ScopedRestore<SPlayerParams> params{g_playerParams, {165, 55, 400, 200, 0}};
    ScopedRestore<int> baseLevel{g_sessionMgr.m_baseLevel, 12};
    ScopedRestore<int> jobLevel{g_sessionMgr.m_jobLevel, 7};
    fixtures::ReplaySpec spec;
    spec.serverType = g_serverType;
    spec.block3 = g_sessionMgr.WriteAccountSnapshot();
    g_playerParams = {};
    g_sessionMgr.m_baseLevel = 0;
    g_sessionMgr.m_jobLevel = 0;
    Put(spec);
    ASSERT_TRUE(g_loginServices.playback.openSelected());

    EXPECT_EQ(g_loginServices.playback.start(), "cells.rsw");
    EXPECT_EQ(g_sessionMgr.m_baseLevel, 12);
    EXPECT_EQ(g_sessionMgr.m_jobLevel, 7);
    EXPECT_EQ(g_playerParams.baseExp, 165);
    EXPECT_EQ(g_playerParams.nextBaseExp, 400);
    EXPECT_EQ(g_playerParams.jobExp, 55);
    EXPECT_EQ(g_playerParams.nextJobExp, 200);
}

// What the live session left running, a timed status and a skill cooldown, must not show
// over the recording: the recording brings its own.
TEST_F(ReplayPlaybackStart, StatusesAndCooldownsOfTheLiveSessionEnd)
{
    const bool made = CCooltimerMgr::GetInstance() == nullptr && CCooltimerMgr::CreateInstance();
    ScopeExit unmake{[made] {
        if (made)
            CCooltimerMgr::DestroyInstance();
    }};
    CCooltimerMgr& cooltimers = *CCooltimerMgr::GetInstance();
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> statuses{g_sessionMgr.m_playerStatusList, {}};
    g_sessionMgr.m_playerStatusList.push_back({32, 90000});
    cooltimers.AddGauge(32, 90000, 0, 0);
    cooltimers.SetCooldown(28, 5000, 5000);
    fixtures::ReplaySpec spec;
    spec.serverType = g_serverType;
    Put(spec);
    ASSERT_TRUE(g_loginServices.playback.openSelected());

    EXPECT_EQ(g_loginServices.playback.start(), "cells.rsw");
    EXPECT_TRUE(g_sessionMgr.m_playerStatusList.empty());
    EXPECT_EQ(cooltimers.GetGaugeCount(), 0u);
    EXPECT_EQ(cooltimers.FindCooldown(28), nullptr);
}

TEST_F(ReplayPlaybackStart, ARecordingOfAnotherServerOrNamingAPathIsNotPlayed)
{
    fixtures::ReplaySpec other;
    other.serverType = g_serverType + 5;
    Put(other);
    EXPECT_FALSE(g_loginServices.playback.openSelected());

    fixtures::ReplaySpec path;
    path.serverType = g_serverType;
    path.mapName = "..\\save";
    Put(path);
    ASSERT_TRUE(g_loginServices.playback.openSelected());
    EXPECT_EQ(g_loginServices.playback.start(), "");
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "harbour");
    EXPECT_NE(g_replayPlaying, 1);
}

// A navigation request goes into a recording, and only while one is being made.
TEST(ReplayWiring, NavigationRequestsAreRecordedOnlyWhileRecording)
{
    ScopedTempFolder folder;
    std::error_code error;
    std::filesystem::create_directories(folder / "Replay", error);
    ScopedWorkingFolder inside(folder.Path());
    ScopedRestore<LoginServices::ReplayPlayback> playback{g_loginServices.playback, {}};
    ScopedRestore<UIReplayHooks> hooks{g_uiReplayHooks, {}};
    testsupport::ManualClock clock(100);
    CReplayStream& stream = *CReplayStream::GetInstance();
    ScopeExit stop{[&stream] {
        stream.CloseFile();
        stream.SetMode(CReplayStream::MODE_IDLE);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    }};
    WireReplay();
    stream.ResetHeader();
    ASSERT_TRUE(stream.Open("Replay\\navigation.rrf", CReplayStream::OPEN_WRITE));
    ASSERT_EQ(stream.FlushFile(CReplayStream::FLUSH_START), 1);
    stream.MarkPacketStreamStart();
    stream.StartClock();
    CNavigationMgr::Request request;
    request.targetName = "saltmere";
    request.kind = 2;
    g_navigationMgr.StartNavigation(request); // not recording yet
    stream.SetMode(CReplayStream::MODE_RECORDING);
    g_navigationMgr.StartNavigation(request);
    CGameMode::StopReplayRecording();

    ASSERT_TRUE(stream.Open("Replay\\navigation.rrf", CReplayStream::OPEN_READ)) << stream.GetError();
    ASSERT_EQ(stream.GetHeader().recordCount, 1u);
    stream.SetMode(CReplayStream::MODE_PLAYING);
    uint8_t buffer[128];
    uint16_t id = 0, length = 0;
    ASSERT_TRUE(stream.ReadNextPacket(buffer, sizeof buffer, &id, &length));
    EXPECT_EQ(id, 0x08AE);
    EXPECT_EQ(length, 54);
    EXPECT_EQ(CNavigationMgr::ReadRequestRecord(PacketReader(buffer, length)).targetName, "saltmere");
}
