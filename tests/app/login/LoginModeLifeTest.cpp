// What a login mode does when it starts and when it ends, beyond its states: the music,
// the first-map-entry flag, the resets of the session and of the other data for a new
// login, and at the end the sounds and the resources nobody keeps.
#include "app/CMouse.h"
#include "app/CSoundMgr.h"
#include "app/MainWindow.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "platform/fs/Path.h"

#include "tests/support/AudioDriverAccess.h"
#include "tests/support/CLoginModeAccess.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/WaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

class LoginModeLifeThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        g_shellHooks = CShellHooks{};
        g_soundSettings = SoundSettings{};
        const auto wave = testsupport::MakeWave(22050, 1, 22050);
        g_shellHooks.files.load = [wave](const std::string& name, std::string& bytes)
        {
            if (name != "data\\wav\\hit.wav")
                return false;
            bytes.assign(wave.begin(), wave.end());
            return true;
        };
        auto record = [this](const char* step) { return [this, step] { steps.emplace_back(step); }; };
        g_shellHooks.session.resetForLogin = record("session");
        g_shellHooks.data.clearGuildRecord = record("guild");
        g_shellHooks.data.resetEntryQueue = record("entry queue");
        g_shellHooks.resources.unloadUnlocked = record("unload unlocked");
        g_shellHooks.render.clearTextureAtlas = record("clear atlas");
        ASSERT_TRUE(CSoundMgr::CreateInstance());
    }
    void TearDown() override
    {
        CSoundMgr::DestroyInstance();
        g_shellHooks = CShellHooks{};
        g_soundSettings = SoundSettings{};
    }

    std::vector<std::string> steps;
    LoginTestEnvironment env;
};

} // namespace

TEST_F(LoginModeLifeThreads, StartingPlaysTheLoginMusicAndResetsForANewLogin)
{
    g_soundMgr->PlayStream("bgm\\30.mp3", 0); // the map's music, still named as playing
    g_firstMapEntry = false;
    // The opening video is asked for once, on the first frame, with the login music
    // already playing for it to silence.
    std::string musicAtVideo;
    g_loginServices.startOpeningVideo = [this, &musicAtVideo]
    {
        steps.emplace_back("opening video");
        musicAtVideo = g_soundMgr->PlayingMusic();
    };
    CLoginMode mode;
    mode.OnInit("login.rsw");
    EXPECT_EQ(g_soundMgr->PlayingMusic(), "bgm\\01.mp3");
    EXPECT_TRUE(g_firstMapEntry);
    EXPECT_EQ(steps, (std::vector<std::string>{"session", "guild", "entry queue"}));
    mode.OnUpdate();
    mode.OnUpdate();
    g_loginServices.startOpeningVideo = nullptr;
    EXPECT_EQ(steps, (std::vector<std::string>{"session", "guild", "entry queue", "opening video"}));
    EXPECT_EQ(musicAtVideo, "bgm\\01.mp3");
}

TEST_F(LoginModeLifeThreads, WithTheMusicSwitchedOffTheMapMusicStopsAndNothingPlays)
{
    g_soundMgr->PlayStream("bgm\\30.mp3", 0);
    g_soundMgr->m_musicOn = 0;
    CLoginMode mode;
    mode.OnInit("login.rsw");
    EXPECT_EQ(g_soundMgr->PlayingMusic(), "");
}

TEST_F(LoginModeLifeThreads, EndingStopsTheSoundsAndLetsGoOfUnlockedResources)
{
    CLoginMode mode;
    mode.OnInit("login.rsw");
    steps.clear();
    ASSERT_NE(g_soundMgr->PlayWave("hit.wav", 0, 0, 0), 0);
    ASSERT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*g_soundMgr->Driver()), 1);
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
    mode.OnExit();
    EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*g_soundMgr->Driver()), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"unload unlocked", "clear atlas"}));
    EXPECT_TRUE(TestAccess<CLoginMode>::IsPasswordWiped(mode));
}

// The login's frame as the player sees it: the windows with the cursor over them, a
// screenshot on the key, the picture built again after the program was in the background,
// and the due schedules.
TEST_F(LoginModeLifeThreads, EachFrameDrawsTheCursorAtTheMouseOverTheWindows)
{
    struct Cursor
    {
        int action, frame, x, y;
    };
    std::vector<Cursor> drawn;
    g_shellHooks.resources.cursorMotionCount = [](int) { return 4; };
    g_shellHooks.resources.drawCursorFrame = [&](int action, int frame, int x, int y) {
        drawn.push_back({action, frame, x, y});
    };
    ScopedRestore<CMouse> mouse(g_mouse, g_mouse);
    g_mouse.SetX(312);
    g_mouse.SetY(205);
    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.RunPass();
    ASSERT_EQ(env.windows.draws, 1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 312);
    EXPECT_EQ(drawn[0].y, 205);
    // A modal box's redraw shows the cursor too.
    mode.OnRedraw(0);
    EXPECT_EQ(env.windows.draws, 2);
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(LoginModeLifeThreads, ThePrintScreenKeySavesTheLoginScreenInTheScreenshotFolder)
{
    namespace fs = std::filesystem;
    ScopedTempFolder folder;
    ScopeExit forgetFolders([] { platform::Path::ForgetAll(); });
    ScopedWorkingFolder inFolder(folder.Path());
    ASSERT_TRUE(inFolder.Entered());
    platform::Path::ForgetAll();
    std::vector<std::string> saved;
    g_shellHooks.render.saveScreenShot = [&](const std::string& path) {
        saved.push_back(path);
        return true;
    };
    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.RunPass();
    EXPECT_TRUE(saved.empty());
    // The window manager's Print Screen key asks the current mode for message 68.
    mode.SendMsg(CMode::MSG_TAKE_SCREENSHOT);
    mode.RunPass();
    ASSERT_EQ(saved.size(), 1u);
    // A name of the client's own, in the folder ScreenShot beside it.
    EXPECT_EQ(saved[0].rfind("ScreenShot\\", 0), 0u) << saved[0];
    EXPECT_TRUE(fs::is_directory(fs::path(folder.Path()) / "ScreenShot"));
    mode.RunPass();
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(LoginModeLifeThreads, BackFromTheBackgroundTheWallpaperIsBuiltAgain)
{
    ScopedRestore<int> request(g_restoreSurfacesRequest, 0);
    g_loginStartState = 0; // the notice on its warning picture
    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.RunPass();
    const std::vector<std::string> before = env.windows.wallpapers;
    ASSERT_FALSE(before.empty());
    g_restoreSurfacesRequest = 1;
    mode.RunPass();
    EXPECT_EQ(g_restoreSurfacesRequest, 0);
    ASSERT_EQ(env.windows.wallpapers.size(), before.size() + 1);
    EXPECT_EQ(env.windows.wallpapers.back(), before.back());
    mode.RunPass();
    EXPECT_EQ(env.windows.wallpapers.size(), before.size() + 1);
}

TEST_F(LoginModeLifeThreads, NothingIsDrawnWhileAFullScreenProgramIsInTheBackground)
{
    g_shellHooks.render.isFullScreen = [] { return true; };
    const bool wasActive = IsAppActive();
    ScopeExit restoreActive([wasActive] { OnAppActivate(wasActive); });
    ScopedRestore<int> request(g_restoreSurfacesRequest, 0);
    CLoginMode mode;
    mode.OnInit("login.rsw");
    OnAppActivate(false);
    mode.RunPass();
    EXPECT_EQ(env.windows.draws, 0);
    OnAppActivate(true);
    mode.RunPass();
    EXPECT_EQ(env.windows.draws, 1);
}

TEST_F(LoginModeLifeThreads, TheLoginsFramesRunTheDueSchedulesButARedrawDoesNot)
{
    int runs = 0;
    g_loginServices.runSchedules = [&runs] { ++runs; };
    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.RunPass();
    mode.RunPass();
    EXPECT_EQ(runs, 2);
    mode.OnRedraw(0);
    EXPECT_EQ(runs, 2);
}

TEST_F(LoginModeLifeThreads, BehindTheWindowsTheBackgroundLayerOrTheWallpaperShowsByServiceAndState)
{
    struct Case
    {
        int service, state;
        bool frameLayer, frameWallpaper;   // a frame of the mode's update
        bool redrawLayer, redrawWallpaper; // a redraw inside a long operation
    };
    const Case cases[] = {
        {0, 0, true, true, true, true},    // the first notice: the layer and its warning picture
        {0, 3, true, false, true, false},  // the login window: the layer alone
        {1, 29, true, false, true, false}, // the replay notice of a layered service
        {20, 0, true, true, true, true},
        {15, 3, true, false, false, true}, // service 15 redraws without the layer
        {2, 3, false, true, false, true},  // the other services: the wallpaper in every state
        {19, 0, false, true, false, true},
        {6, 29, false, true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("service " + std::to_string(c.service) + ", state " + std::to_string(c.state));
        ScopedRestore<int> service(g_serviceType, c.service);
        g_loginStartState = c.state;
        CLoginMode mode;
        mode.OnInit("login.rsw");
        env.windows.backdrops.clear();
        mode.RunPass();
        ASSERT_EQ(mode.GetState(), c.state);
        ASSERT_EQ(env.windows.backdrops.size(), 1u);
        EXPECT_EQ(env.windows.backdrops[0].background, c.frameLayer);
        EXPECT_EQ(env.windows.backdrops[0].wallpaper, c.frameWallpaper);
        mode.OnRedraw(0);
        ASSERT_EQ(env.windows.backdrops.size(), 2u);
        EXPECT_EQ(env.windows.backdrops[1].background, c.redrawLayer);
        EXPECT_EQ(env.windows.backdrops[1].wallpaper, c.redrawWallpaper);
    }
}
