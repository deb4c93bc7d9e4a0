#include "app/CClientConfig.h"
#include "app/CMouse.h"
#include "app/MainWindow.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/time/Clock.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "tests/app/WindowAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ShellAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_shellHooks = CShellHooks{};
        g_windowOptions = MainWindowOptions{};
        g_windowOptions.screenWidth = 640;
        g_windowOptions.screenHeight = 480;
        g_quitFlag = 0;
        ASSERT_TRUE(CreateMainWindow("Velkaris : Quil"));
    }
    void TearDown() override
    {
        // The tests' hooks hold their own locals, which are gone by now: the window's last
        // messages go to no hook.
        g_shellHooks = CShellHooks{};
        DestroyMainWindow();
        platform::MessageQueue::Instance().Clear();
        g_shellHooks = CShellHooks{};
        g_quitFlag = 0;
    }
    static void Post(uint32_t message, uint32_t wParam = 0, uint32_t lParam = 0, int x = 0, int y = 0)
    {
        platform::MessageQueue::Instance().Post(platform::WindowMsg{message, wParam, lParam, x, y});
    }
};

} // namespace

TEST(MainWindowPosition, SavedPositionOnlyForTheSameSizeAndOnTheDesktop)
{
    struct Case
    {
        int x, y, savedW, savedH;
        bool full;
        int wantX, wantY;
    } cases[] = {
        {100, 50, 800, 600, false, 100, 50},   // saved for this size
        {100, 50, 1024, 768, false, 560, 240}, // another size: centred
        {-1, -1, 800, 600, false, 560, 240},   // nothing saved
        {1500, 50, 800, 600, false, 560, 50},  // past the right edge: centred
        {-20, -5, 800, 600, false, 0, 0},      // negative: 0
        {100, 50, 800, 600, true, 0, 0},       // full screen
    };
    for (const Case& c : cases)
    {
        MainWindowOptions o;
        o.screenWidth = 800;
        o.screenHeight = 600;
        o.windowX = c.x;
        o.windowY = c.y;
        o.savedWidth = c.savedW;
        o.savedHeight = c.savedH;
        o.fullScreen = c.full;
        int x, y;
        MainWindowPosition(o, 1920, 1080, x, y);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
    }
}

TEST(MainWindowSize, AWindowedClientFitsTheDisplay)
{
    struct Case
    {
        int width, height, desktopW, desktopH;
        bool full;
        int wantW, wantH;
    } cases[] = {
        {1600, 900, 1920, 1080, false, 1600, 900}, // fits: kept
        {1600, 900, 1280, 1024, false, 1280, 720}, // too wide: the largest usual size that fits
        {1600, 900, 1600, 900, false, 1600, 900},  // exactly the display
        {1280, 720, 1024, 768, false, 1024, 768},
        {1024, 768, 800, 600, false, 800, 600},
        {800, 600, 640, 480, false, 640, 480},     // smaller than every usual size
        {1600, 900, 1280, 1024, true, 1600, 900},  // full screen sets the display's mode
        {1920, 600, 1600, 1200, false, 1600, 900}, // too wide though not too tall
    };
    for (const Case& c : cases)
    {
        MainWindowOptions o;
        o.screenWidth = c.width;
        o.screenHeight = c.height;
        o.fullScreen = c.full;
        FitMainWindowSize(o, c.desktopW, c.desktopH);
        EXPECT_EQ(o.screenWidth, c.wantW) << c.width << "x" << c.height << " on " << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(o.screenHeight, c.wantH) << c.width << "x" << c.height << " on " << c.desktopW << "x" << c.desktopH;
    }
}

TEST_F(MainWindowTest, WindowHasTheOptionsSizeAndCloseOnlySetsTheQuitFlag)
{
    EXPECT_TRUE(g_mainWindow.Exists());
    EXPECT_EQ(g_mainWindow.ClientWidth(), 640);
    EXPECT_EQ(g_mainWindow.ClientHeight(), 480);
    int saves = 0;
    g_shellHooks.web.requestSaveAndClose = [&](bool) { ++saves; };
    Post(platform::WM_CLOSE);
    PumpWindowMessages();
    EXPECT_EQ(g_quitFlag.load(), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(g_mainWindow.Exists());
}

// The client information's exit page opens when the window goes, not when the player
// closes it; without a page nothing opens.
TEST_F(MainWindowTest, TheExitPageOfTheClientInformationOpensWhenTheWindowIsDestroyed)
{
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ScopedRestore<std::string> page{g_clientConfig.exitWebPage};
    for (const std::string& exitPage : {std::string(), std::string("https://page.example/bye")})
    {
        opened.clear();
        if (!g_mainWindow.Exists())
            ASSERT_TRUE(CreateMainWindow("Velkaris : Quil"));
        g_clientConfig.exitWebPage = exitPage;
        Post(platform::WM_CLOSE);
        PumpWindowMessages();
        EXPECT_TRUE(opened.empty()) << exitPage;
        DestroyMainWindow();
        EXPECT_EQ(opened, exitPage.empty() ? std::vector<std::string>() : std::vector<std::string>({exitPage}));
    }
    TestAccess<platform::Shell>::SetOpener(nullptr);
}

TEST_F(MainWindowTest, MouseMessagesReachTheMouseState)
{
    testsupport::ManualClock clock(1000);
    Post(platform::WM_MOUSEMOVE, 0, 0, 30, 40);
    Post(platform::WM_LBUTTONDOWN, 0, 0, 30, 40);
    PumpWindowMessages();
    g_mouse.Update();
    EXPECT_EQ(g_mouse.GetX(), 30);
    EXPECT_EQ(g_mouse.GetY(), 40);
    EXPECT_EQ(g_mouse.GetLBtn(), CMouse::BUTTON_PRESSED);
    Post(platform::WM_LBUTTONUP, 0, 0, 30, 40);
    PumpWindowMessages();
    g_mouse.Update();
    EXPECT_EQ(g_mouse.GetLBtn(), CMouse::BUTTON_RELEASED);
}

// Windowed, the client draws its own cursor: over the client area the system's arrow
// hides; once the cursor leaves, the arrow shows and the game's mouse goes off the screen,
// so that the drawn pointer does not stay behind on the map. The mouse lock keeps the
// arrow hidden while the window is in front (and holds the pointer), not once it is in
// the background; full screen leaves the cursor as start-up set it.
TEST_F(MainWindowTest, TheSystemArrowShowsOnlyOutsideTheClientAreaWhereTheGameMouseLeaves)
{
    const auto cross = [](uint32_t where, int x, int y) {
        Post(platform::WM_MOUSEMOVE, 0, 0, x, y);
        Post(platform::WM_SETCURSOR, 0, where);
        PumpWindowMessages();
        g_mouse.Update();
    };
    cross(platform::HTCLIENT, 200, 150);
    EXPECT_FALSE(g_mainWindow.SystemCursorShown());
    EXPECT_EQ(g_mouse.GetX(), 200);
    cross(platform::HTNOWHERE, 639, 10);
    EXPECT_TRUE(g_mainWindow.SystemCursorShown());
    EXPECT_EQ(g_mouse.GetX(), -100);
    EXPECT_EQ(g_mouse.GetY(), -100);
    cross(platform::HTCLIENT, 320, 240);
    EXPECT_FALSE(g_mainWindow.SystemCursorShown());
    EXPECT_EQ(g_mouse.GetX(), 320) << "back over the client area the mouse follows again";

    g_windowOptions.mouseLock = true;
    OnAppActivate(true);
    cross(platform::HTNOWHERE, 10, 10);
    EXPECT_FALSE(g_mainWindow.SystemCursorShown()) << "the mouse lock shows no cursor";
    // In the background the lock lets the pointer go: it leaves over another window, and
    // the game's arrow must not stay behind where it got out.
    cross(platform::HTCLIENT, 300, 200);
    OnAppActivate(false);
    cross(platform::HTNOWHERE, 639, 10);
    EXPECT_TRUE(g_mainWindow.SystemCursorShown());
    EXPECT_EQ(g_mouse.GetX(), -100) << "no arrow left standing at the edge";
    EXPECT_EQ(g_mouse.GetY(), -100);
    cross(platform::HTCLIENT, 300, 200);
    g_windowOptions.mouseLock = false;
    g_windowOptions.fullScreen = true;
    cross(platform::HTNOWHERE, 10, 10);
    EXPECT_FALSE(g_mainWindow.SystemCursorShown());
    EXPECT_EQ(g_mouse.GetX(), 10) << "full screen the message changes nothing";
    g_windowOptions.fullScreen = false;
}

TEST_F(MainWindowTest, KeysGoToTheWindowManagerThenToTextInput)
{
    std::vector<uint32_t> managerKeys, textKeys;
    int resets = 0;
    // The window manager's own text-input flag decides, whether or not a control has
    // the focus.
    bool textInput = false;
    g_shellHooks.windows.onKeyDown = [&](int vk, uint32_t, bool) {
        managerKeys.push_back(static_cast<uint32_t>(vk));
        return vk == platform::VK_ESCAPE;
    };
    g_shellHooks.windows.textInputActive = [&] { return !textInput; };
    g_shellHooks.windows.passCharToEdit = [&] { return textInput; };
    g_shellHooks.windows.resetChatInput = [&] { ++resets; };
    g_shellHooks.windows.onTextKeyDown = [&](uint32_t vk, uint32_t) { textKeys.push_back(vk); };
    Post(platform::WM_KEYDOWN, platform::VK_ESCAPE);
    Post(platform::WM_KEYDOWN, 'A');
    PumpWindowMessages();
    textInput = true;
    Post(platform::WM_KEYDOWN, 'B');
    PumpWindowMessages();
    EXPECT_EQ(managerKeys, (std::vector<uint32_t>{platform::VK_ESCAPE, 'A', 'B'}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(textKeys, (std::vector<uint32_t>{'B'}));
}

TEST_F(MainWindowTest, CharactersReachTheTextOnlyWhileTheWindowManagerLetsThem)
{
    std::vector<uint32_t> typed;
    bool pass = true;
    g_shellHooks.windows.textInputActive = [] { return true; };
    g_shellHooks.windows.passCharToEdit = [&] { return pass; };
    g_shellHooks.language.onChar = [&](uint32_t ch, uint32_t) { typed.push_back(ch); };
    Post(platform::WM_CHAR, 'a');
    PumpWindowMessages();
    pass = false; // the key was a hotkey: its character is not text
    Post(platform::WM_CHAR, 'b');
    PumpWindowMessages();
    g_shellHooks.windows.passCharToEdit = nullptr;
    Post(platform::WM_CHAR, 'c');
    PumpWindowMessages();
    EXPECT_EQ(typed, (std::vector<uint32_t>{'a', 'c'}));
}

TEST_F(MainWindowTest, LanguageObjectSeesMessagesFirst)
{
    int closes = 0;
    g_shellHooks.language.onImeMessage = [&](uint32_t msg, uint32_t, uint32_t, bool& handled) -> intptr_t
    {
        handled = msg == platform::WM_CLOSE;
        closes += handled;
        return 0;
    };
    Post(platform::WM_CLOSE);
    PumpWindowMessages();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(g_quitFlag.load(), 0);
}

TEST_F(MainWindowTest, AKeyTheInputMethodHoldsReachesTheLanguageObjectBeforeTheWindows)
{
    std::vector<std::string> order;
    g_shellHooks.language.onProcessKey = [&](uint32_t vk) { order.push_back("held " + std::to_string(vk)); };
    g_shellHooks.windows.onKeyDown = [&](int vk, uint32_t, bool) {
        order.push_back("key " + std::to_string(vk));
        return false;
    };
    auto& queue = platform::MessageQueue::Instance();
    queue.PostKey('1', 0x02, true, false, false, false);
    queue.PostTextEditing("\xE3\x84\x85", 1);
    queue.PostKey('U', 0x16, true, false, false, false);
    PumpWindowMessages();
    queue.PostTextInput("\xE3\x84\x85");
    queue.PostKey('A', 0x1E, true, false, false, false);
    PumpWindowMessages();
    EXPECT_EQ(order, (std::vector<std::string>{"held 49", "key 229", "held 85", "key 229", "key 65"}));
}

TEST_F(MainWindowTest, CaptionDragMovesTheWindowUntilTheButtonIsUp)
{
    const platform::WindowRect start = g_mainWindow.GetRect();
    TestAccess<platform::Window>::SetCursorPos(g_mainWindow, 200, 200);
    TestAccess<platform::Window>::SetLeftButton(g_mainWindow, true);
    Post(platform::WM_SYSCOMMAND, platform::SC_MOVE);
    PumpWindowMessages();
    TestAccess<platform::Window>::SetCursorPos(g_mainWindow, 230, 190);
    PumpWindowMessages();
    EXPECT_EQ(g_mainWindow.GetRect().left, start.left + 30);
    EXPECT_EQ(g_mainWindow.GetRect().top, start.top - 10);
    TestAccess<platform::Window>::SetLeftButton(g_mainWindow, false);
    PumpWindowMessages();
    TestAccess<platform::Window>::SetCursorPos(g_mainWindow, 400, 400);
    PumpWindowMessages();
    EXPECT_EQ(g_mainWindow.GetRect().left, start.left + 30);
}

TEST_F(MainWindowTest, DeactivationClearsTheMouseAndTellsTheServerOnce)
{
    int flag2 = 1;
    g_shellHooks.session.stateFlag = [&](int entry) { return entry == 2 ? flag2 : 0; };
    g_shellHooks.session.setStateFlag = [&](int entry, int v) {
        if (entry == 2)
            flag2 = v;
    };
    int frameBaseResets = 0;
    g_shellHooks.render.resetFrameBase = [&] { ++frameBaseResets; };
    Post(platform::WM_LBUTTONDOWN, 0, 0, 1, 1);
    Post(platform::WM_NCACTIVATE, 0);
    Post(platform::WM_ACTIVATE, platform::WA_INACTIVE);
    PumpWindowMessages();
    EXPECT_FALSE(IsAppActive());
    EXPECT_FALSE(g_mouse.IsActive());
    EXPECT_EQ(flag2, 0);
    Post(platform::WM_NCACTIVATE, 1);
    Post(platform::WM_ACTIVATE, platform::WA_ACTIVE);
    PumpWindowMessages();
    EXPECT_TRUE(IsAppActive());
    EXPECT_TRUE(g_mouse.IsActive());
    EXPECT_EQ(g_restoreSurfacesRequest, 1);
    // Only coming back to the front starts the frame count again.
    EXPECT_EQ(frameBaseResets, 1);
    g_mouse.Update();
    EXPECT_EQ(g_mouse.GetLBtn(), CMouse::BUTTON_NONE);
}

