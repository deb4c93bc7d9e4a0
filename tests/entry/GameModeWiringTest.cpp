#include "entry/GameModeWiring.h"

#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/MainWindow.h"
#include "app/login/CLoginMode.h"
#include "data/social/CGuildInfo.h"
#include "foundation/shell/CShellHooks.h"
#include "game/chatcmd/CChatLog.h"
#include "game/mode/CFramePacer.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/mode/GameModeHooks.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CPingLog.h"
#include "session/CSessionMgr.h"
#include "ui/UIManagerHooks.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "tests/game/CChatLogAccess.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/session/CPingLogAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

// A client brought back to the front runs its next frame from then: the time it spent in
// the background is not caught up in one burst of ticks.
TEST(GameModeWiring, ComingBackToTheFrontDoesNotCatchUpTheTimeAway)
{
    ScopedRestore hooks(g_shellHooks);
    ScopedRestore pacer(g_framePacer);
    testsupport::ManualClock clock(1000);
    WireGameMode();
    g_framePacer.SetCatchUp(true);
    g_framePacer.ResetFrameClock();
    clock.Advance(5000);
    MainWndProc(platform::WindowMsg{platform::WM_NCACTIVATE, 1, 0, 0, 0});
    clock.Advance(35);
    EXPECT_EQ(g_framePacer.GetFrameTicks(), 2);
}

// "/autosavechat" records on across map changes: leaving a map puts the lines on the disk
// and the next map's chat goes on in the same file, not into a new numbered one.
TEST(GameModeWiring, TheChatLogGoesOnInTheSameFileAfterAMapChange)
{
    constexpr int kAccount = 2000079;
    ScopedRestore hooks(g_gameModeHooks);
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kAccount};
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids, {kAccount}};
    CCmdSwitchTable& switches = CCmdSwitchTable::Instance();
    const int wasRecording = switches.Get(CCmdSwitchTable::kChatLogCommand);
    switches.Set(CCmdSwitchTable::kChatLogCommand, 1);
    WireGameMode();
    ScopedTempFolder folder;
    CChatLog& log = CChatLog::Instance();
    TestAccess<CChatLog>::Forget(log);
    ASSERT_TRUE(log.PickFileName(folder.Path()));
    ASSERT_TRUE(g_gameModeHooks.chatAutoSaveOn());
    g_gameModeHooks.writeChatLog("Tamsel : on the first map");
    // What leaving the map does with the log.
    g_gameModeHooks.closeChatLog();
    g_gameModeHooks.writeChatLog("Brisk : on the next map");
    log.Close();
    const auto bytes = folder.Read("Chat/Chat.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Tamsel : on the first map\r\nBrisk : on the next map\r\n");
    EXPECT_FALSE(folder.Exists("Chat/Chat001.txt"));
    TestAccess<CChatLog>::Forget(log);
    switches.Set(CCmdSwitchTable::kChatLogCommand, wasRecording);
}

// A chat macro in guild mode goes to the guild while the player's guild record names one;
// after an expulsion it goes to the ones around, though the player's actor still carries
// the guild's mark.
TEST(GameModeWiring, AChatMacroInGuildModeGoesToTheGuildOnlyWhileTheGuildRecordNamesOne)
{
    ScopedRestore ui(g_uiManagerHooks);
    ScopedRestore hooks(g_gameModeHooks);
    WireGameMode();
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(2000001, 1); }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    auto* player = dynamic_cast<CGameActor*>(map.mode.GetWorld()->GetPlayer());
    ASSERT_NE(player, nullptr);
    ScopedRestore<int> record{g_guildInfo.guildId, 0};
    ScopedRestore<int> sendMode{CChatCommandExecutor::s_chatSendMode, 2};
    ASSERT_TRUE(g_uiManagerHooks.chatMessage);
    const struct
    {
        int mark, record, msg;
    } cases[] = {{77, 77, 129}, {77, 0, 6}, {0, 77, 129}, {0, 0, 6}};
    for (const auto& c : cases)
    {
        player->SetGuildId(c.mark);
        g_guildInfo.guildId = c.record;
        EXPECT_EQ(g_uiManagerHooks.chatMessage(), c.msg) << "mark " << c.mark << " record " << c.record;
    }
    g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
}

// The login's map entry writes its block to the ping log while the log is on, and forgets
// the tick requests still waiting.
TEST(GameModeWiring, TheLoginsMapEntryGoesToThePingLogWhileItIsOn)
{
    ScopedRestore login(g_loginServices);
    WireGameMode();
    ASSERT_TRUE(g_loginServices.noteMapEntry);
    ScopedTempFolder folder;
    ScopedWorkingFolder inside(folder.Path());
    ASSERT_TRUE(inside.Entered());
    CPingLog& log = CPingLog::Instance();
    ScopeExit off([&log] {
        log.SetOn(false);
        TestAccess<CPingLog>::Reset(log);
    });
    TestAccess<CPingLog>::Reset(log);
    g_loginServices.noteMapEntry("Velkaris", "127.0.0.1", "dunmar"); // off: nothing
    EXPECT_FALSE(folder.Exists(CPingLog::kFileName));
    log.SetOn(true);
    log.NoteRequest(1000);
    g_loginServices.noteMapEntry("Velkaris", "127.0.0.1", "dunmar");
    EXPECT_EQ(log.Pending(), 0u);
    const auto bytes = folder.Read(CPingLog::kFileName);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("\nserver:Velkaris\nip:127.0.0.1\nmap:dunmar.gat\ntime:", 0),
              0u);
}
