#include "app/CMode.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "tests/support/CodePageAccess.h"
#include "tests/support/ManualClock.h"

#include "platform/time/Clock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/ScopeExit.h"
#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"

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
    // In a page of single-byte characters a letter above 0x80 is one character.
    const uint32_t page = TestAccess<platform::CodePage>::SystemAnsi();
    ScopeExit restorePage([page] { TestAccess<platform::CodePage>::SetSystemAnsi(page); });
    ASSERT_TRUE(TestAccess<platform::CodePage>::SetSystemAnsi(1252));
    mode.ShowTransBalloon("Caf\xE9_P\xE3o", 0, 0, 0, 0, true);
    EXPECT_EQ(b.text, "Caf\xE9 P\xE3o");
}

TEST_F(ModeServicesTest, BalloonsExpireAfterTheirTimeUnlessShownAgain)
{
    testsupport::ManualClock clock(1000);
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
    ScopedTempFolder folder;
    ScopeExit forgetFolders([] { platform::Path::ForgetAll(); });
    ScopedWorkingFolder inFolder(folder.Path());
    ASSERT_TRUE(inFolder.Entered());
    platform::Path::ForgetAll();
    const fs::path dir = folder.Path();
    fs::create_directories(dir / "ScreenShot");
    ScopedRestore counter(g_screenShotCounter, 0);
    // The server's name is in the client's code page; on the disk it has its own letters.
    const std::string server = std::string("Ve") + "\xB0\xA1";
    g_shellHooks.session.serverName = [&] { return server; };
    std::ofstream(dir / "ScreenShot" / ("my_screenVe\xEA\xB0\x80" "000.jpg")) << "old";
    std::vector<std::string> saved, lines;
    g_shellHooks.render.saveScreenShot = [&](const std::string& name) {
        saved.push_back(name);
        std::ofstream(platform::Path::ToHost(name)) << "jpg";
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
    EXPECT_EQ(saved[0], "ScreenShot\\my_screen" + server + "001.jpg");
    EXPECT_EQ(saved[1], "ScreenShot\\my_screen" + server + "002.jpg");
    EXPECT_TRUE(fs::exists(dir / "ScreenShot" / ("my_screenVe\xEA\xB0\x80" "001.jpg")));
    // The chat line names where the picture lies, in the client's code page.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], platform::Path::ShownHostPath(saved[0]) + " is Saved.");
    EXPECT_NE(lines[0].find("/ScreenShot/my_screen" + server + "001.jpg is Saved."), std::string::npos) << lines[0];
}

TEST(CModeDrawing, SpriteLayerCornersFollowOffsetScaleAndMirror)
{
    SpriteLayer l;
    l.ox = -10;
    l.oy = -20;
    l.w = 20;
    l.h = 40;
    const CShellHooks::Quad q = CMode::SpriteLayerQuad(l, 100, 200, 1.0f, 0.0f, 0xFAFFFFFF);
    // left -10, right 9, top -20, bottom 19; + 0.5 on every corner.
    EXPECT_FLOAT_EQ(q.x[0], 90.5f);
    EXPECT_FLOAT_EQ(q.x[1], 109.5f);
    EXPECT_FLOAT_EQ(q.y[0], 180.5f);
    EXPECT_FLOAT_EQ(q.y[2], 219.5f);
    EXPECT_FLOAT_EQ(q.rhw, 0.999999f);
    EXPECT_EQ(q.colour, 0xFAFFFFFFu);
    l.mirror = true;
    const CShellHooks::Quad m = CMode::SpriteLayerQuad(l, 100, 200, 1.0f, 0.0f, 0);
    EXPECT_FLOAT_EQ(m.x[0], 109.5f);
    EXPECT_FLOAT_EQ(m.x[1], 90.5f);
    // Scale 2 and a tiled image (kw 1: two widths).
    l.mirror = false;
    l.kw = 1;
    const CShellHooks::Quad s = CMode::SpriteLayerQuad(l, 0, 0, 2.0f, 0.0f, 0);
    EXPECT_FLOAT_EQ(s.x[1], (40 - 1 - 10) * 2 + 0.5f);
}

TEST(CModeDrawing, TextureQuadScalesCoordinatesAndRotatesAroundTheCentre)
{
    const CShellHooks::Quad q = CMode::TextureQuad({10, 20, 50, 40}, 0, 0.5f, 0xFFFFFFFF, 100, 50, 128, 64, 0, 0, 1, 1);
    EXPECT_FLOAT_EQ(q.x[3], 50.0f);
    EXPECT_FLOAT_EQ(q.y[3], 40.0f);
    EXPECT_FLOAT_EQ(q.u[1], 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(q.v[2], 50.0f / 64.0f);
    const CShellHooks::Quad r = CMode::TextureQuad({0, 0, 20, 10}, 90, 0.5f, 0, 1, 1, 1, 1, 0, 0, 1, 1);
    // The top-left corner (-10, -5) from the centre turns to (5, -10).
    EXPECT_NEAR(r.x[0], 10 + 5, 0.01);
    EXPECT_NEAR(r.y[0], 5 - 10, 0.01);
}
