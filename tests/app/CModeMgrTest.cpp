#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/system/Shell.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ShellAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<std::string> g_trace;

// A mode that records its life and runs a script of actions, one per frame.
class ScriptedMode : public CMode
{
public:
    ScriptedMode(std::string name, std::vector<std::function<void(ScriptedMode&)>> script)
        : m_name(std::move(name)), m_script(std::move(script))
    {
    }
    ~ScriptedMode() override { g_trace.push_back(m_name + ":deleted"); }
    void OnInit(const char* world) override { g_trace.push_back(m_name + ":init " + world); }
    int OnRun() override
    {
        RunLoop(false);
        return 0;
    }
    void OnExit() override { g_trace.push_back(m_name + ":exit"); }
    void OnUpdate() override
    {
        if (m_frame < m_script.size())
            m_script[m_frame](*this);
        else
            g_quitFlag = 1; // a mode whose script ran out ends the test
        ++m_frame;
    }
    void OnChangeState(int state) override { g_trace.push_back(m_name + ":state " + std::to_string(state)); }

private:
    std::string m_name;
    std::vector<std::function<void(ScriptedMode&)>> m_script;
    size_t m_frame = 0;
};

class ModeMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_trace.clear();
        g_quitFlag = 0;
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_shellHooks = CShellHooks{};
    }
    void TearDown() override
    {
        g_quitFlag = 0;
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetFactory(0, nullptr);
        g_modeMgr.SetFactory(1, nullptr);
        g_shellHooks = CShellHooks{};
        g_serviceType = 0;
    }
};

} // namespace

TEST_F(ModeMgrTest, SwitchEndsTheLoginModeAndStartsTheGameModeWithItsWorld)
{
    g_modeMgr.SetFactory(0, [] {
        return new ScriptedMode("login", {[](ScriptedMode&) {
                                              EXPECT_NE(g_modeMgr.GetLoginMode(), nullptr);
                                              EXPECT_EQ(g_modeMgr.GetGameMode(), nullptr);
                                          },
                                          [](ScriptedMode&) { g_modeMgr.Switch(1, "varnholt.rsw"); },
                                          [](ScriptedMode&) { ADD_FAILURE() << "ran after Switch"; }});
    });
    g_modeMgr.SetFactory(1, [] {
        return new ScriptedMode("game", {[](ScriptedMode&) {
                                             EXPECT_NE(g_modeMgr.GetGameMode(), nullptr);
                                             EXPECT_STREQ(g_modeMgr.GetWorldName(), "varnholt.rsw");
                                             g_quitFlag = 1;
                                         }});
    });
    g_modeMgr.Run(0, "login.rsw");
    const std::vector<std::string> expected = {"login:init login.rsw", "login:exit",  "login:deleted",
                                               "game:init varnholt.rsw", "game:exit", "game:deleted"};
    EXPECT_EQ(g_trace, expected);
    EXPECT_EQ(g_modeMgr.GetCurMode(), nullptr);
}

TEST_F(ModeMgrTest, QuitFlagEndsTheModeAndTheLoopWithoutANewMode)
{
    int built = 0;
    g_modeMgr.SetFactory(0, [&] {
        ++built;
        return new ScriptedMode("login", {[](ScriptedMode&) { g_quitFlag = 1; }});
    });
    g_modeMgr.Run(0, "login.rsw");
    EXPECT_EQ(built, 1);
    const std::vector<std::string> expected = {"login:init login.rsw", "login:exit", "login:deleted"};
    EXPECT_EQ(g_trace, expected);
}

TEST_F(ModeMgrTest, QuitMessageEndsTheProgramAndAsksTheWebFeaturesToSave)
{
    std::vector<bool> saves;
    g_shellHooks.web.requestSaveAndClose = [&](bool inGame) { saves.push_back(inGame); };
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    ScopeExit restoreOpener([] { TestAccess<platform::Shell>::SetOpener(nullptr); });
    g_serviceType = 11;
    g_modeMgr.SetFactory(1, [] { return new ScriptedMode("game", {[](ScriptedMode& m) { m.SendMsg(2); }}); });
    g_modeMgr.Run(1, "x.rsw");
    EXPECT_EQ(g_modeMgr.IsRunning(), 0);
    EXPECT_EQ(g_quitFlag.load(), 0);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0]);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kServiceHomePage);
}

TEST_F(ModeMgrTest, PendingStateWaitsForTheModalLoopAndResetsTheFrameCount)
{
    bool modal = true;
    g_shellHooks.windows.isModalLoopRunning = [&] { return modal; };
    g_modeMgr.SetFactory(0, [&] {
        return new ScriptedMode("login", {[](ScriptedMode& m) {
                                              m.CountFrame();
                                              m.SetNextState(5);
                                          },
                                          [&](ScriptedMode& m) {
                                              EXPECT_EQ(m.GetState(), 0); // held back by the modal loop
                                              modal = false;
                                          },
                                          [](ScriptedMode& m) {
                                              EXPECT_EQ(m.GetState(), 5);
                                              EXPECT_EQ(m.GetFramesInState(), 0);
                                          }});
    });
    g_modeMgr.Run(0, "login.rsw");
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "login:state 5"), g_trace.end());
}

TEST_F(ModeMgrTest, LongWorldNamesAreCutToTheField)
{
    const std::string longName(100, 'w');
    g_modeMgr.SetFactory(0, [] { return new ScriptedMode("login", {}); });
    g_modeMgr.Run(0, longName.c_str());
    EXPECT_EQ(std::string(g_modeMgr.GetWorldName()), std::string(39, 'w'));
}

TEST_F(ModeMgrTest, RunWithoutAFactoryReturns)
{
    g_modeMgr.Run(0, "login.rsw");
    EXPECT_TRUE(g_trace.empty());
}

TEST(CModeCursor, FrameFollowsTheTypeDivisorAndHoldsOrLoops)
{
    struct Case
    {
        int type;
        uint32_t elapsed;
        int count;
        int left;
        int frame;
    } cases[] = {
        {0, 24 * 4 * 3, 5, 0, 3},          // default divisor 4, loops
        {0, 24 * 4 * 7, 5, 0, 2},          // 7 mod 5
        {1, 24 * 4 * 4, 5, 0, 4},          // type 1 plays once ...
        {1, 24 * 4 * 5, 5, 0, 4},          // ... and holds its last frame
        {1, 24 * 4 * 50, 5, 0, 4},
        {2, 24 * 4 * 2, 5, 1, 2},          // type 2 while pressed as type 1
        {2, 24 * 4 * 9, 5, 2, 4},
        {2, 24 * 4 * 2, 5, 0, 0},          // button up: frame 0
        {9, 24 * 3, 5, 1, 3},              // divisor 1
        {5, 24 * 20 * 2, 5, 0, 2},         // divisor 20
        {7, 24 * 10 * 6, 5, 0, 1},         // divisor 10
        {10, 24 * 6 * 1, 5, 0, 1},
        {11, 24 * 3 * 4, 5, 0, 4},
        {13, 24 * 2 * 3, 5, 0, 3},
        {3, 1000, 0, 0, 0},                // no frames: nothing to show
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMode::CursorFrame(c.type, c.elapsed, c.count, c.left), c.frame)
            << "type " << c.type << " elapsed " << c.elapsed;
}

TEST(CModeScreenShot, StampCarriesTheAccountCodeOnlyForServiceZero)
{
    EXPECT_EQ(CMode::ScreenShotStamp(2024, 3, 7, 4, 9, 5, 1, 0, 0), "");
    EXPECT_EQ(CMode::ScreenShotStamp(2024, 3, 7, 4, 9, 5, 1, 2005, 0),
              "2024/03/07/Thursday  09: 05: 01     " + CMode::AccountCode(2005));
    EXPECT_EQ(CMode::ScreenShotStamp(2024, 3, 7, 0, 9, 5, 1, 2005, 1), "2024/03/07/Sunday  09: 05: 01");
    EXPECT_EQ(CMode::AccountCode(2005).size(), 4u);
    EXPECT_NE(CMode::AccountCode(2005), CMode::AccountCode(2006));
    EXPECT_EQ(CMode::AccountCode(0), "");
}
