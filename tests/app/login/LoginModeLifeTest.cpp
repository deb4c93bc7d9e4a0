// What a login mode does when it starts and when it ends, beyond its states: the music,
// the first-map-entry flag, the resets of the session and of the other data for a new
// login, and at the end the sounds and the resources nobody keeps.
#include "app/CSoundMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/WaveFixture.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(g_soundMgr->Driver()->ActiveSampleCount(), 1);
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
    mode.OnExit();
    EXPECT_EQ(g_soundMgr->Driver()->ActiveSampleCount(), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"unload unlocked", "clear atlas"}));
    EXPECT_TRUE(mode.IsPasswordWiped());
}
