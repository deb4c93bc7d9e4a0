// The whole way in: the login against the scripted account, character and map servers
// enters the game mode on a small generated map, whose frames then run headless.
#include "actor/CMousePointer.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "entry/GameModeWiring.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CSchedule.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "app/net/PacketWriter.h"
#include "foundation/data/TaggedBlock.h"
#include "game/replay/CReplayStream.h"
#include "ui/UIWindow.h"
#include "windows/replay/PlayBarWindows.h"

#include "tests/support/ActWriter.h"
#include "tests/support/GndWriter.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/LoginFlowDriver.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ReplayFileFixture.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWindowClasses.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/RswWriter.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/SprWriter.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScriptedAccountServer.h"
#include "tests/support/ScriptedCharServer.h"
#include "tests/support/ScriptedMapServer.h"
#include "tests/support/WorldFixtures.h"
#include "tests/support/myResouceGetErrorMessageOutputAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

std::string GameEntryBytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

void GameEntryXor32(const uint8_t* in, uint8_t* out)
{
    for (int i = 0; i < 32; ++i)
        out[i] = static_cast<uint8_t>(in[i] ^ 0x5A);
}

// The map the character stands on: flat ground and a walkable altitude grid, no models.
struct GameEntryMap
{
    GameEntryMap()
    {
        fixtures::RswFile rsw;
        rsw.groundFile = "dunmar.gnd";
        rsw.attrFile = "dunmar.gat";
        data.Write("data\\dunmar.rsw", GameEntryBytes(fixtures::RswBytes(rsw)));
        data.Write("data\\dunmar.gnd", GameEntryBytes(fixtures::GndBytes(scene::SmallMapGround())));
        data.Write("data\\dunmar.gat",
                   GameEntryBytes(fixtures::GatBytes(8, 8, std::vector<int32_t>(64, 0))));
        // The cursor sheet the click marker shows: one small image, and actions up to the
        // marker's entry.
        fixtures::SprWriter spr;
        fixtures::SprWriter::PaletteImage image;
        image.width = 4;
        image.height = 4;
        image.indexes.assign(16, 1);
        spr.paletteImages.push_back(image);
        fixtures::ActWriter act;
        fixtures::ActWriter::Motion motion;
        motion.clips.push_back(fixtures::ActWriter::Clip{});
        act.actions.assign(CMousePointer::kMarkerAction + 1, std::vector<fixtures::ActWriter::Motion>{motion});
        act.delays.assign(act.actions.size(), 4.0f);
        data.Write("data\\sprite\\cursors.spr", GameEntryBytes(spr.Bytes()));
        data.Write("data\\sprite\\cursors.act", GameEntryBytes(act.Bytes()));
        // The frame pictures of the windows that stand in for classes not registered here.
        const std::string ui = "data\\texture\\유저인터페이스\\sysbox_";
        for (const char* piece : {"lu", "ru", "ld", "rd", "mu", "md", "lm", "rm"})
            data.Write(ui + piece + ".bmp", GameEntryBytes(fixtures::FramedBmp(14, 14, 0xFFC8D4E0u)));
        // The pictures of the gauge under the player, which every map starts with.
        const std::string gauge = "data\\texture\\유저인터페이스\\UIRenewal\\PlayerGage\\gze_";
        for (const char* part : {"bg", "hp_normal", "hp_damage", "hp_damage_deco", "sp_normal", "sp_highlight"})
            data.Write(gauge + part + "_char.bmp", GameEntryBytes(fixtures::FramedBmp(20, 7, 0xFF40A040u)));
    }
    ~GameEntryMap() { CResMgr::GetInstance()->UnloadAll(); }

    ScopedDataFolder data;
    // Not the run's first map, whichever test runs first: no tip box opens over it.
    ScopedRestore<bool> laterMap{g_mapEnteredThisRun, true};
};

class GameEntryFlow : public testing::Test
{
protected:
    void SetUp() override
    {
        g_loginServices.encryptLoginBlock32 = GameEntryXor32;
        g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, [] { return new CLoginMode; });
        WireGameMode();
        ASSERT_TRUE(CTimeScheduler::CreateInstance());
        g_windowMgr.RemoveAllWindows();
        // A file reported missing before would not raise its box again.
        TestAccess<myResouceGetErrorMessageOutput>::Clear(CResMgr::GetInstance()->GetReporter());
    }
    void TearDown() override
    {
        g_gameModeHooks.processInput = nullptr;
        g_gameModeHooks.makeMousePointer = nullptr;
        CTimeScheduler::DestroyInstance();
        g_windowMgr.RemoveAllWindows();
        TestAccess<myResouceGetErrorMessageOutput>::Clear(CResMgr::GetInstance()->GetReporter());
    }

    LoginTestEnvironment env;
    testsupport::MessageBoxRecorder boxes;
    GameEntryMap map;
};

// The whole way in runs every thread of the client at once (the connection's resolver,
// the scripted servers, the sound device, the async works, the model loader, the
// rasteriser's workers), so it runs under ThreadSanitizer too.
using GameEntryFlowThreads = GameEntryFlow;

} // namespace

TEST_F(GameEntryFlowThreads, TheLoginEntersTheGameModeWhichRunsItsFramesOnTheLoadedMap)
{
    ScriptedMapServer mapServer;
    mapServer.Start();
    ScriptedCharServer chars;
    chars.mapPort = mapServer.Port();
    chars.characters = {ScriptedCharServer::Character(150001, "Alpha", 0, "harbour.gat"),
                        ScriptedCharServer::Character(150003, "Charlie", 5, "dunmar.gat")};
    chars.Start();
    ScriptedAccountServer accounts;
    accounts.servers = {ScriptedAccountServer::LocalRecord("Northwind", chars.Port())};
    accounts.Start();
    loginflow::PointAt(accounts, true);
    loginflow::PlayThrough(env.windows, 5);

    // The game mode's frames: what the first one saw, then the end after a few.
    std::vector<int> initSteps;
    bool pointerInWorld = false;
    uint64_t framesDrawn = 0;
    int frames = 0;
    g_gameModeHooks.processInput = [&](CGameMode& mode) {
        if (++frames == 1)
        {
            initSteps = mode.GetInitSteps();
            const auto* pointer = dynamic_cast<const CMousePointer*>(mode.GetMousePointer());
            const auto& objects = mode.GetWorld()->GetGameObjects();
            pointerInWorld = pointer && pointer->GetAct() && pointer->GetSpr() &&
                             std::find(objects.begin(), objects.end(), pointer) != objects.end();
        }
        framesDrawn = mode.GetFramesDrawn();
        if (frames >= 20)
            g_modeMgr.Quit();
    };

    g_modeMgr.Run(CModeMgr::MODE_LOGIN, "login.rsw");

    ASSERT_FALSE(env.windows.WatchdogFired());
    std::vector<int> all(CGameMode::kInitSteps);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(initSteps, all);
    // The click marker of the map stands in the world with its cursor sheet loaded.
    EXPECT_TRUE(pointerInWorld);
    EXPECT_GE(framesDrawn, 9u); // input runs twice a frame
    EXPECT_TRUE(boxes.Boxes().empty());

    // The session holds what the login learned.
    EXPECT_EQ(g_sessionMgr.m_accountId, 2000001);
    EXPECT_EQ(g_sessionMgr.m_charId, 150003);
    EXPECT_STREQ(g_sessionMgr.GetCharName(), "Charlie");
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "dunmar");
    EXPECT_EQ(g_sessionMgr.m_selectedServerName, "Northwind");
    EXPECT_EQ(g_sessionMgr.m_playerStates, (std::array<int, 3>{72, 837, 6}));

    // The map server heard that the map is loaded and got the first tick request; the
    // keep-alive of the map is gone with it.
    EXPECT_TRUE(mapServer.server.WaitForPacket(0x007D, 2000));
    EXPECT_TRUE(mapServer.server.WaitForPacket(0x0360, 2000));
    const CSchedule* keepAlive = CTimeScheduler::GetInstance()->FindSchedule(g_keepAliveScheduleId);
    ASSERT_NE(keepAlive, nullptr);
    EXPECT_EQ(keepAlive->m_active, 0);
}

// A replay chosen at the login plays in the game mode: the notice leads to the replay
// list, the selection window starts the chosen file, the game mode enters its map with
// the scene the recording began with and, once played, follows its records. No network.
TEST_F(GameEntryFlow, AReplayChosenAtTheLoginPlaysOnItsMap)
{
    // The recording: one character stood there when it began (a compact entry in the
    // scene block), another arrives at its start.
    Bytes scene;
    AppendTaggedMarker(scene, 10000);
    const Bytes standing = PacketWriter(0).U32(110002).U32(1).U16(2).U16(2).U8(1).U16(7).U32(0).U32(0).U16(0)
                               .U16(0).U16(0).U16(0).U16(0).U16(0).Text("Quillon", 24).U16(0).Done();
    AppendTaggedBlock(scene, 218, standing.data(), standing.size());
    AppendTaggedMarker(scene, 10001);
    fixtures::ReplaySpec spec;
    spec.serverType = g_serverType;
    spec.mapName = "dunmar";
    spec.records = {{0, fixtures::ReplayActorAppears(110001, 3, 4, "Brannoc")}};
    spec.blocks = {{15, scene}};
    ScopedTempFolder work;
    ASSERT_TRUE(work.Write("Replay/VelkarisReplay_0001.rrf", fixtures::RecordReplay(spec)));
    ScopedWorkingFolder inside(work.Path());
    ASSERT_TRUE(inside.Entered());

    ScopedRestore<int> startState{g_loginStartState, 29};
    ScopedRestore<bool> replay{g_loginServices.replay, true};
    ScopedWindowClasses playBarClasses;
    ScopeExit stopPlayback{[] {
        CReplayStream::GetInstance()->CloseFile();
        CReplayStream::GetInstance()->SetMode(CReplayStream::MODE_IDLE);
        g_windowMgr.RemoveAllWindows();
    }};
    PlayBarWindows::RegisterWindowClasses();
    env.windows.SetWatchdog(20000);
    bool answered = false, chosen = false;
    env.windows.onFrame = [&] {
        CMode* login = g_modeMgr.GetCurMode();
        if (!answered && env.windows.IsWindowOpen(CLoginMode::WND_NOTICE_CONFIRM) && login)
        {
            // The notice's OK.
            answered = true;
            login->SendMsg(CLoginMode::LOGIN_MSG_REPLAY_LIST);
        }
        if (!chosen && !env.windows.listItems.empty())
        {
            // The player picks the listed file in the selection window and presses OK.
            chosen = true;
            UIWindow* select = g_windowMgr.MakeWindow(186);
            ASSERT_NE(select, nullptr);
            for (const std::string& name : env.windows.listItems)
                select->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(name.c_str()));
            select->SendMsg(nullptr, 40, 0);
            select->SendMsg(nullptr, 6, 179);
        }
    };
    bool sceneBack = false, arrived = false;
    std::string character;
    int frames = 0;
    g_gameModeHooks.processInput = [&](CGameMode& mode) {
        if (++frames == 1)
        {
            sceneBack = mode.GetWorld()->GetActorByAID(110002) != nullptr;
            character = g_sessionMgr.GetCharName();
            mode.SendMsg(276); // the play button
        }
        arrived = mode.GetWorld()->GetActorByAID(110001) != nullptr;
        if (arrived || frames >= 40)
            g_modeMgr.Quit();
    };

    g_modeMgr.Run(CModeMgr::MODE_LOGIN, "login.rsw");

    ASSERT_FALSE(env.windows.WatchdogFired());
    EXPECT_EQ(env.windows.listItems, std::vector<std::string>{"VelkarisReplay_0001.rrf"});
    EXPECT_TRUE(chosen);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(character, "Aldwyn");
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "dunmar");
    EXPECT_TRUE(sceneBack);
    EXPECT_TRUE(arrived);
    // The windows' pictures are not in this data; no other box came (no refused file).
    for (const auto& box : boxes.Boxes())
        EXPECT_EQ(box.text.rfind("Resource File Loading fail", 0), 0u) << box.text;
}
