#include "app/AppGlobals.h"
#include "app/CMode.h"
#include "app/CShellHooks.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

class ModeServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_shellHooks = CShellHooks{};
        g_shellHooks.render.screenWidth = [] { return 800; };
        g_shellHooks.render.screenHeight = [] { return 600; };
    }
    void TearDown() override
    {
        g_shellHooks = CShellHooks{};
        g_currentDirectory.clear();
    }
};

struct Balloon
{
    std::string text;
    uint32_t rgb;
    int x = 0, y = 0;
    bool shown = false;
};

} // namespace

TEST_F(ModeServicesTest, TransBalloonIsKeptOnScreenAndColoursAreSwapped)
{
    Balloon b;
    g_shellHooks.windows.showBalloon = [&](int kind, const std::string& text, uint32_t rgb, uint8_t, int& w, int& h) {
        EXPECT_EQ(kind, 0);
        b.text = text;
        b.rgb = rgb;
        b.shown = true;
        w = 100;
        h = 20;
        return true;
    };
    g_shellHooks.windows.moveBalloon = [&](int, int x, int y) {
        b.x = x;
        b.y = y;
        return 1;
    };
    CMode mode;
    EXPECT_EQ(mode.ShowTransBalloon("", 0, 0, 0, 0, false), 0);
    EXPECT_FALSE(b.shown);
    EXPECT_EQ(mode.ShowTransBalloon("a_b_c", 5000, -10, 0x00112233, 0, true), 1);
    EXPECT_EQ(b.text, "a b c");
    EXPECT_EQ(b.rgb, 0x00332211u);
    EXPECT_EQ(b.x, 800 - 100 + 3);
    EXPECT_EQ(b.y, -3);
    // A double-byte character whose second byte is '_' keeps it.
    mode.ShowTransBalloon("\x81_x_", 0, 0, 0, 0, true);
    EXPECT_EQ(b.text, "\x81_x ");
}

TEST_F(ModeServicesTest, BalloonsExpireAfterTheirTimeUnlessShownAgain)
{
    platform::ManualClock clock(1000);
    int removed0 = 0, removed1 = 0;
    g_shellHooks.windows.showBalloon = [](int, const std::string&, uint32_t, uint8_t, int& w, int& h) {
        w = h = 8;
        return true;
    };
    g_shellHooks.windows.removeBalloon = [&](int kind) { ++(kind == 0 ? removed0 : removed1); };
    CMode mode;
    mode.ShowTransBalloon("hi", 0, 0, 0, 0, false);
    mode.ShowIMGBalloon("icon.bmp", 0, 0);
    clock.Advance(99);
    mode.ExpireTransBalloon();
    mode.ExpireIMGBalloon();
    EXPECT_EQ(removed0 + removed1, 0);
    clock.Advance(1);
    mode.ExpireTransBalloon(); // 100 ms: text balloon goes
    mode.ExpireIMGBalloon();   // image balloon waits for more than 100 ms
    EXPECT_EQ(removed0, 1);
    EXPECT_EQ(removed1, 0);
    clock.Advance(1);
    mode.ExpireIMGBalloon();
    EXPECT_EQ(removed1, 1);
}

TEST_F(ModeServicesTest, ScreenShotSkipsNamesThatExistAndReportsTheSavedFile)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vk_shot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(dir / "ScreenShot");
    g_currentDirectory = dir.string();
    g_screenShotCounter = 0;
    std::ofstream(dir / "ScreenShot" / "my_screen000.jpg") << "old";
    std::vector<std::string> saved, lines;
    g_shellHooks.render.saveScreenShot = [&](const std::string& path) {
        saved.push_back(path);
        std::ofstream(path) << "jpg";
        return true;
    };
    g_shellHooks.windows.sendMsg = [&](int msg, intptr_t a, intptr_t, intptr_t) {
        if (msg == 1)
            lines.push_back(reinterpret_cast<const char*>(a));
        return 0;
    };
    CMode mode;
    mode.ProcessScreenShot(); // nothing requested
    EXPECT_TRUE(saved.empty());
    mode.SendMsg(CMode::MSG_TAKE_SCREENSHOT, reinterpret_cast<intptr_t>("my/"));
    mode.ProcessScreenShot();
    mode.SendMsg(CMode::MSG_TAKE_SCREENSHOT);
    mode.ProcessScreenShot();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(fs::path(saved[0]).filename(), "my_screen001.jpg");
    EXPECT_EQ(fs::path(saved[1]).filename(), "my_screen002.jpg");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], saved[0] + " is Saved.");
    fs::remove_all(dir);
}
