#include "3dlib/CTexMgr.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/RenderGlobals.h"
#include "app/CClientConfig.h"
#include "app/MainWindow.h"
#include "foundation/shell/CShellHooks.h"
#include "app/login/CLoginSession.h"
#include "app/net/CVelConnection.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CSchedule.h"
#include "game/mode/CTimeScheduler.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/LoginHandOver.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/C3dGround.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/game/CGameModeAccess.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace
{

constexpr int kTickRequest = 0x0360;

class GameModeLifecycle : public testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        ASSERT_TRUE(CTimeScheduler::CreateInstance());
        g_windowMgr.RemoveAllWindows();
    }
    void TearDown() override
    {
        g_windowMgr.RemoveAllWindows();
        CTimeScheduler::DestroyInstance();
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    }

    static std::vector<int> OneTo(int n)
    {
        std::vector<int> steps(static_cast<size_t>(n));
        std::iota(steps.begin(), steps.end(), 1);
        return steps;
    }

    testsupport::MessageBoxRecorder boxes;
    ScopedRestore<std::string> registryKey{g_clientConfig.registryKey, "Software\\Velkaris"};
    ScopedRestore<std::string> server{g_sessionMgr.m_selectedServerName, "Northwind"};
};

} // namespace

TEST_F(GameModeLifecycle, EntersAndLeavesTheMapStepByStepLeavingNoKeepAliveBehind)
{
    // A layout the balloons do not have reads as 0.
    const uint8_t three[4] = {3, 0, 0, 0};
    platform::Registry::Instance().CreateKey(platform::kHiveLocalMachine, "Software\\Velkaris\\NameBaloon\\Northwind");
    ASSERT_EQ(platform::Registry::Instance().SetValue(platform::kHiveLocalMachine,
                                                      "Software\\Velkaris\\NameBaloon\\Northwind", "POS",
                                                      platform::kRegDword, three, sizeof three),
              platform::kRegSuccess);
    CGameMode mode;
    mode.m_nameBalloonPos = 1;
    mode.m_sixEntryList = {1, 2, 3, 4, 5, 6, 7, 8};
    // A transformation of the third kind ends with the map, the other two carry over.
    ScopedRestore<std::array<int, 3>> transforms{g_sessionMgr.m_transformJobs, {1200, -1, 1300}};
    mode.OnInit("nowhere.rsw");
    EXPECT_EQ(g_sessionMgr.GetTransformJob(), 1200);
    EXPECT_EQ(mode.GetNameBalloonLayout(), 0);
    mode.m_nameBalloonPos = 1;

    EXPECT_EQ(mode.GetInitSteps(), OneTo(CGameMode::kInitSteps));
    EXPECT_EQ(mode.GetMapName(), "nowhere.rsw");
    EXPECT_EQ(mode.GetMinimapName(), "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\map\\nowhere.bmp");
    ASSERT_NE(mode.GetWorld(), nullptr);
    EXPECT_NE(mode.GetView(), nullptr);
    EXPECT_EQ(mode.m_bossX, -1);
    EXPECT_EQ(mode.m_bossY, -1);
    EXPECT_EQ(mode.m_sixEntryList, (std::list<int>{3, 4, 5, 6, 7, 8}));
    // The map starts with its standard windows.
    for (int id : {0, 349, 307, 350, 204})
        EXPECT_NE(g_windowMgr.GetWindow(id), nullptr) << id;
    // The map that is not there is reported by the loading itself; entering goes on.
    EXPECT_FALSE(boxes.Boxes().empty());

    CSchedule* keepAlive = CTimeScheduler::GetInstance()->FindSchedule(g_keepAliveScheduleId);
    ASSERT_NE(keepAlive, nullptr);
    EXPECT_EQ(keepAlive->m_active, 1);
    EXPECT_EQ(keepAlive->m_interval, 5);

    mode.OnExit();
    EXPECT_EQ(mode.GetExitSteps(), OneTo(CGameMode::kExitSteps));
    EXPECT_EQ(mode.GetWorld(), nullptr);
    EXPECT_EQ(mode.GetView(), nullptr);
    EXPECT_EQ(keepAlive->m_active, 0);
    CTimeScheduler::GetInstance()->Process();
    EXPECT_EQ(CTimeScheduler::GetInstance()->FindSchedule(g_keepAliveScheduleId), nullptr);

    uint32_t type = 0;
    std::vector<uint8_t> pos;
    ASSERT_EQ(platform::Registry::Instance().QueryValue(platform::kHiveLocalMachine,
                                                        "Software\\Velkaris\\NameBaloon\\Northwind", "POS", &type,
                                                        &pos),
              platform::kRegSuccess);
    EXPECT_EQ(type, static_cast<uint32_t>(platform::kRegDword));
    EXPECT_EQ(pos, (std::vector<uint8_t>{1, 0, 0, 0}));
}

// Leaving the map ends every effect while the world is cleared, before its objects go
// and before the renderer's lists are emptied, and once more at the end of the exit.
TEST_F(GameModeLifecycle, LeavingTheMapEndsTheEffectsWithTheWorldAndOnceMoreAtTheEnd)
{
    std::vector<std::string> calls;
    ScopedRestore<std::function<void()>> worldEffects{g_worldHooks.deleteAllEffects,
                                                      [&] { calls.push_back("world"); }};
    ScopedRestore<std::function<void()>> modeEffects{g_gameModeHooks.deleteAllEffects,
                                                     [&] { calls.push_back("exit"); }};
    CGameMode mode;
    mode.OnInit("nowhere.rsw");
    ASSERT_NE(mode.GetWorld(), nullptr);
    calls.clear();
    mode.OnExit();
    EXPECT_EQ(calls, (std::vector<std::string>{"world", "exit"}));
}

// While the map loads the loading bar shows alone: the chat window and the whisper
// windows kept from the last map are hidden, and come back once the map's windows are
// made again.
TEST_F(GameModeLifecycle, TheLoadingScreenHidesTheKeptChatAndWhisperWindowsUntilTheMapIsIn)
{
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new UIWindow; });
    ScopedRestore<int32_t> chatShown{g_windowMgr.m_switches.chatWndShow, 1};
    UIWindow* chat = nullptr;
    UIWindow* whisper = nullptr;
    std::vector<std::vector<int>> seen; // chat shown, whisper shown, loading window open
    ScopedRestore<std::function<void(int)>> progress{g_worldHooks.showLoadingProgress, [&](int) {
                                                         seen.push_back({chat->m_show, whisper->m_show,
                                                                         g_windowMgr.GetWindow(WID_LOADING) ? 1 : 0});
                                                     }};
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"), [&](ScopedDataFolder&) {
            chat = g_windowMgr.MakeWindow(WID_NEW_CHAT);
            whisper = new UIWindow;
            whisper->Create(40, 20);
            whisper->SetId(WID_WHISPER);
            g_windowMgr.AddWindow(whisper);
        });
        ASSERT_NE(chat, nullptr);
        ASSERT_FALSE(seen.empty());
        for (const std::vector<int>& s : seen)
            EXPECT_EQ(s, (std::vector<int>{0, 0, 1}));
        EXPECT_EQ(g_windowMgr.GetWindow(WID_NEW_CHAT), chat);
        EXPECT_EQ(chat->m_show, 1);
        EXPECT_EQ(whisper->m_show, 1);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_LOADING), nullptr);
    }
    TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
}

TEST_F(GameModeLifecycle, SendsOnePendingStatRaisePerSlotAFrameOnceTradingEnds)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));

    CGameMode mode;
    for (int slot = 0; slot < CGameMode::kStatSlots; ++slot)
        TestAccess<CGameMode>::QueueStatRaise(mode, slot);
    TestAccess<CGameMode>::QueueStatRaise(mode, 2);
    mode.m_tradingFlag = 1;
    mode.OnUpdate();
    EXPECT_EQ(TestAccess<CGameMode>::GetPendingStatRaises(mode, 2), 2);

    mode.m_tradingFlag = 0;
    mode.OnUpdate();
    mode.OnUpdate();
    mode.OnUpdate();
    ASSERT_TRUE(mapclient::PumpUntil([&server] {
        int raises = 0;
        for (const auto& p : server.Received())
            raises += p.id == CGameMode::kStatRaisePacket;
        return raises >= 7;
    }));
    std::vector<int> stats;
    for (const auto& p : server.Received())
    {
        if (p.id == kTickRequest)
            continue; // the periodic tick request goes out with the frames
        ASSERT_EQ(p.id, CGameMode::kStatRaisePacket);
        ASSERT_EQ(p.bytes.size(), 5u);
        EXPECT_EQ(p.bytes[4], 1);
        stats.push_back(p.bytes[2] | p.bytes[3] << 8);
    }
    EXPECT_EQ(stats, (std::vector<int>{13, 14, 18, 16, 15, 17, 18}));
    EXPECT_EQ(TestAccess<CGameMode>::GetPendingStatRaises(mode, 2), 0);
    mapclient::Close();
}

TEST_F(GameModeLifecycle, OnAMapTheServerIsAskedForItsTickEveryTwelveSecondsAndTheWaterMovesEveryTick)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    ScopedRestore<CFramePacer> pacer(g_framePacer);
    testsupport::ManualClock clock(0);
    g_framePacer.SetCatchUp(true);
    g_framePacer.ResetFrameClock();

    CGameMode mode;
    mode.CreateWorld();
    CGndRes::lcWaterSettings plane;
    plane.waveHeight = 1.0f;
    plane.waveSpeed = 3.0f;
    plane.wavePitch = 0.0f;
    plane.textureCycle = 4;
    auto ground = std::make_unique<C3dGround>();
    ground->SetWaterPlanes(1, 1, {plane});
    C3dGround* water = ground.get();
    mode.GetWorld()->SetGround(std::move(ground));

    // Frames 100 ms apart: 6 ticks, then 6 or 7 as the remainder builds up.
    std::vector<float> waves;
    std::vector<int> frames;
    for (int frame = 0; frame < 250; ++frame)
    {
        clock.Advance(100);
        mode.OnUpdate();
        waves.push_back(water->GetWaveOffset(plane, 0, 0));
        frames.push_back(water->GetWaterFrame(plane));
    }
    EXPECT_EQ(water->GetWaterTick(), 25000u / 16u);
    EXPECT_EQ(water->GetWaterTick(), mode.GetTicksRun());
    EXPECT_NE(waves[0], waves[1]);
    // The texture turns every four ticks: at least one frame a 100 ms frame, round the 32.
    for (size_t i = 1; i < frames.size(); ++i)
        ASSERT_TRUE(frames[i] == (frames[i - 1] + 1) % C3dGround::kWaterFrames ||
                    frames[i] == (frames[i - 1] + 2) % C3dGround::kWaterFrames)
            << i;

    // Then frames twelve seconds and a little apart ask once each.
    for (int frame = 0; frame < 2; ++frame)
    {
        clock.Advance(12001);
        mode.OnUpdate();
    }
    std::vector<uint32_t> asked;
    ASSERT_TRUE(mapclient::PumpUntil([&] {
        asked.clear();
        for (const auto& p : server.Received())
            if (p.id == kTickRequest && p.bytes.size() == 6)
                asked.push_back(p.bytes[2] | p.bytes[3] << 8 | p.bytes[4] << 16 | static_cast<uint32_t>(p.bytes[5]) << 24);
        return asked.size() >= 4;
    }));
    EXPECT_EQ(asked, (std::vector<uint32_t>{12100, 24200, 37001, 49002}));
    mapclient::Close();
}

TEST_F(GameModeLifecycle, OnADisplayAFrameIsDrawnOnlyForATickOrInputAndNoFasterThanTheDisplayRefreshes)
{
    ScopedRestore<CFramePacer> pacer(g_framePacer);
    testsupport::ManualClock clock(1000);
    g_framePacer.SetFrameRate(60);
    g_framePacer.SetRefreshRate(60);
    CGameMode mode;
    mode.CreateWorld();
    mode.OnUpdate(); // no tick due, nothing typed
    EXPECT_EQ(mode.GetFramesDrawn(), 0u);
    EXPECT_EQ(mode.RestMs(), 16u); // until the next tick

    clock.Advance(16);
    mode.OnUpdate();
    EXPECT_EQ(mode.GetFramesDrawn(), 1u);
    clock.Advance(1);
    mode.OnUpdate(); // nothing new
    EXPECT_EQ(mode.GetFramesDrawn(), 1u);
    EXPECT_EQ(mode.RestMs(), 15u);

    // The display refreshes every 16 2/3 ms from 1000: a move of the mouse after the
    // refresh at 1016 2/3 is drawn at once; the next waits for the refresh at 1033 1/3,
    // with or without a tick in between.
    const auto move = [] {
        platform::MessageQueue::Instance().Post(platform::WindowMsg{platform::WM_MOUSEMOVE, 0, 0, 5, 5});
    };
    move();
    mode.OnUpdate();
    EXPECT_EQ(mode.GetFramesDrawn(), 2u);
    clock.Advance(3);
    move();
    mode.OnUpdate();
    EXPECT_EQ(mode.GetFramesDrawn(), 2u);
    EXPECT_EQ(mode.RestMs(), 12u); // the tick at 1032 comes first
    clock.Advance(12);
    mode.OnUpdate();
    EXPECT_EQ(mode.GetFramesDrawn(), 2u);
    EXPECT_EQ(mode.RestMs(), 2u);
    clock.Advance(2);
    mode.OnUpdate();
    EXPECT_EQ(mode.GetFramesDrawn(), 3u);

    // Headless, every pass draws.
    g_framePacer.SetRefreshRate(0);
    mode.OnUpdate();
    EXPECT_EQ(mode.GetFramesDrawn(), 4u);
    EXPECT_EQ(mode.RestMs(), 0u);
}

namespace
{

// A window that counts the times it is told to paint itself anew.
class RefreshCounter : public UIWindow
{
public:
    void OnRefresh() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace

// Every frame drawn on a battlefield map carries the score board over the scene; the
// surfaces the desktop took away while the client was in the background come back once,
// every window painting itself anew.
TEST_F(GameModeLifecycle, FramesCarryTheBattlefieldScoreAndLostSurfacesComeBackOnce)
{
    RenderRig rig{2, 640, 480};
    ASSERT_EQ(rig.result, 0);
    ScopedRestore<FrameOverlayHooks> overlays{g_frameOverlayHooks, FrameOverlayHooks{}};
    ScopedRestore<std::function<bool()>> drawScene{g_shellHooks.render.drawScene, [] { return true; }};
    ScopedRestore<CFramePacer> pacer(g_framePacer);
    ScopedRestore<int> restoreRequest{g_restoreSurfacesRequest, 0};
    g_framePacer.SetRefreshRate(0);
    std::vector<int> digits;
    g_frameOverlayHooks.isBattlefieldMap = [] { return true; };
    g_frameOverlayHooks.battlefieldScore = [](int32_t& a, int32_t& b) {
        a = 3;
        b = 7;
    };
    g_frameOverlayHooks.drawScoreDigit = [&digits](int32_t, int32_t, int32_t digit, float, uint32_t) {
        digits.push_back(digit);
    };
    auto* window = new RefreshCounter;
    window->Create(20, 20);
    g_windowMgr.AddWindow(window);

    CGameMode mode;
    mode.OnUpdate();
    EXPECT_EQ(digits, (std::vector<int>{3, 7}));
    EXPECT_EQ(window->refreshes, 0);

    g_restoreSurfacesRequest = 1;
    mode.OnUpdate();
    EXPECT_EQ(g_restoreSurfacesRequest, 0);
    EXPECT_EQ(window->refreshes, 1);
    mode.OnUpdate();
    EXPECT_EQ(window->refreshes, 1);
    EXPECT_EQ(digits, (std::vector<int>{3, 7, 3, 7, 3, 7}));
}

// Once the frames run, every 15 seconds one of them drops the atlas pages nothing drew
// for a while; a page drawn from just now stays.
TEST_F(GameModeLifecycle, FramesDropOnlyTheAtlasPagesNothingDrewForAWhile)
{
    RenderRig rig{2, 640, 480};
    ASSERT_EQ(rig.result, 0);
    ScopedRestore<CFramePacer> pacer(g_framePacer);
    testsupport::ManualClock clock(100000);
    g_framePacer.SetFrameRate(60);
    g_framePacer.SetRefreshRate(0);
    // Two frames of different size classes: each on a page of its own.
    std::vector<uint8_t> idleBytes(40 * 90, 1), drawnBytes(300 * 100, 1);
    SpriteImageView idle, drawn;
    idle.width = 40, idle.height = 90, idle.data = idleBytes.data(), idle.size = idleBytes.size();
    drawn.width = 300, drawn.height = 100, drawn.data = drawnBytes.data(), drawn.size = drawnBytes.size();
    uint32_t palette[256] = {};
    CTextureAtlas& atlas = g_renderer->textureAtlas;
    ASSERT_NE(atlas.AddSprite(&idle, palette, nullptr), nullptr);
    ASSERT_NE(atlas.AddSprite(&drawn, palette, nullptr), nullptr);

    CGameMode mode;
    clock.Advance(16);
    mode.OnUpdate(); // the first tick
    clock.Advance(15001);
    atlas.FindSprite(&drawn, palette, nullptr);
    mode.OnUpdate();
    EXPECT_EQ(atlas.FindSprite(&idle, palette, nullptr), nullptr);
    EXPECT_NE(atlas.FindSprite(&drawn, palette, nullptr), nullptr);
}

// Leaving a map lets go of the textures nothing drew for a while and keeps the ones the
// windows that stay are still drawing: only the first is loaded again.
TEST_F(GameModeLifecycle, LeavingAMapKeepsTheTexturesStillDrawn)
{
    RenderRig rig{2, 640, 480};
    ASSERT_EQ(rig.result, 0);
    testsupport::ManualClock clock(100000);
    const std::vector<uint32_t> pixels(4 * 4, 0xFF808080u);
    std::map<std::string, int> loads;
    g_texMgr.SetImageSource([&](const char* name, const std::function<void(const TexImage&)>& use) {
        ++loads[name];
        use(TexImage{4, 4, pixels.data(), false});
        return true;
    });
    g_texMgr.GetTexture("exit_idle.bmp");
    CTexture* drawn = g_texMgr.GetTexture("exit_drawn.bmp");
    clock.Advance(20000);
    drawn->Touch();

    CGameMode mode;
    mode.OnExit();
    EXPECT_EQ(g_texMgr.GetTexture("exit_drawn.bmp"), drawn);
    EXPECT_STREQ(drawn->name, "exit_drawn.bmp");
    g_texMgr.GetTexture("exit_idle.bmp");
    EXPECT_EQ(loads, (std::map<std::string, int>{{"exit_drawn.bmp", 1}, {"exit_idle.bmp", 2}}));
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

TEST(LoginHandOver, TheSessionTakesTheAccountCharacterAndMapEntryOfTheLogin)
{
    CLoginSession login;
    login.accountId = 2000001;
    login.charId = 150003;
    login.hasCharacter = true;
    std::strcpy(login.character.name, "Charlie");
    login.character.job = 4;
    login.character.sex = 3;
    login.character.hairStyle = 7;
    login.character.hairColor = 3;
    login.character.clothesColor = 2;
    login.character.robe = 9;
    login.mapName = "dunmar";
    login.cellX = 72;
    login.cellY = 837;
    login.direction = 6;
    login.selectedServerName = "Northwind";
    login.serverTime = 123456;
    login.acceptedLoginTime = 777;
    login.charNames = {"Alpha", "Bravo"};
    login.value0ADE = 70;
    login.inventoryExpansion = 30;

    CSessionMgr& session = g_sessionMgr;
    ScopedRestore<int> threshold{session.m_weightWarningPercent, 0};
    ScopedRestore<int> expansion{g_itemSession.inventoryExpansion, 0};
    ScopedRestore<std::array<int, 3>> transforms{session.m_transformJobs};
    ScopedRestore<uint8_t> faded{session.m_noticeToggle, 1};
    session.SetTransformJob(1200, 0);
    session.SetTransformJob(1300, 1);
    HandOverLoginSession(login, session);
    EXPECT_EQ(session.m_accountId, 2000001);
    EXPECT_EQ(session.m_charId, 150003);
    EXPECT_STREQ(session.GetCharName(), "Charlie");
    EXPECT_EQ(session.m_jobId, 4);
    EXPECT_EQ(session.GetSex(), 1) << "only the lowest bit";
    EXPECT_EQ(session.GetTransformJob(), -1) << "a login ends every transformation";
    EXPECT_EQ(session.m_noticeToggle, 0);
    EXPECT_EQ(session.m_headStyle, 7);
    EXPECT_EQ(session.m_headPalette, 3);
    EXPECT_EQ(session.m_bodyPalette, 2);
    EXPECT_EQ(session.m_robeId, 9);
    EXPECT_EQ(session.m_currentMapName, "dunmar");
    EXPECT_EQ(session.m_playerStates, (std::array<int, 3>{72, 837, 6}));
    EXPECT_EQ(session.m_selectedServerName, "Northwind");
    EXPECT_EQ(session.m_accountCharNames, login.charNames);
    EXPECT_EQ(g_playStartTime, 777u);
    EXPECT_EQ(session.m_weightWarningPercent, 70) << "the share the character server sent";
    EXPECT_EQ(g_itemSession.inventoryExpansion, 30) << "the extra places the character server told";
    // A login that told none leaves the places as the game has them.
    login.inventoryExpansion = -1;
    HandOverLoginSession(login, session);
    EXPECT_EQ(g_itemSession.inventoryExpansion, 30);
}
