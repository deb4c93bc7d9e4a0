// The main window's desktop size, asked before any window exists, as start-up asks it to
// centre the window.
#include "platform/ui/Window.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

// The size the window layer reports in a child process that sees only the display.
bool DesktopSizeOn(const std::string& display, int& width, int& height)
{
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"VELKARIS_HEADLESS", ""}};
    child.Fork(
        [&child]
        {
            int size[2] = {0, 0};
            platform::Window::DesktopSize(size[0], size[1]);
            return child.Tell(size, sizeof size) ? 0 : 1;
        },
        setup);
    const std::string answer = child.Answer();
    child.Wait(600);
    int size[2] = {0, 0};
    if (answer.size() != sizeof size)
        return false;
    std::memcpy(size, answer.data(), sizeof size);
    width = size[0];
    height = size[1];
    return true;
}

} // namespace

TEST(WindowDesktop, TheDisplaysOwnSizeBeforeAnyWindowIsOpen)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 640, 480);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";
    int width = 0, height = 0;
    ASSERT_TRUE(DesktopSizeOn(display.Name(), width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

namespace
{

struct DriverCase
{
    const char* what;
    const char* display;  // null: unset
    const char* driver;   // SDL_VIDEODRIVER, null: unset
    const char* headless; // VELKARIS_HEADLESS, null: unset
    int want;             // 0 refused, 1 headless, 2 shown
};

// 0 when the window was refused (with a reason), 1 headless, 2 shown; 9 on a test fault.
int CreateIn(const DriverCase& c)
{
    ChildProcess child;
    ChildProcess::Setup setup;
    // An unset variable is taken out of the child's environment.
    setup.environment = {{"DISPLAY", c.display ? c.display : ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"SDL_VIDEODRIVER", c.driver ? c.driver : ""},
                         {"VELKARIS_HEADLESS", c.headless ? c.headless : ""}};
    child.Fork(
        []
        {
            platform::Window window;
            platform::Window::Desc desc;
            desc.width = 320;
            desc.height = 200;
            if (!window.Create(desc))
                return window.LastError().empty() ? 9 : 0;
            return window.IsHeadless() ? 1 : 2;
        },
        setup);
    child.Wait(600);
    const int code = child.ExitCode();
    return code >= 0 && code < 128 ? code : 9;
}

} // namespace

// A client that would run where nobody sees it says so and stops, unless running
// without a window was asked for.
TEST(WindowDisplay, NoWindowWhereNobodyWouldSeeItUnlessHeadlessWasAsked)
{
    const DriverCase cases[] = {
        {"a display that cannot be opened", ":4987", nullptr, nullptr, 0},
        {"the offscreen driver asked for", ":4987", "offscreen", nullptr, 1},
        {"the dummy driver asked for", ":4987", "dummy", nullptr, 1},
        {"headless asked for", ":4987", nullptr, "1", 1},
        {"no display at all", nullptr, nullptr, nullptr, 1},
    };
    for (const DriverCase& c : cases)
        EXPECT_EQ(CreateIn(c), c.want) << c.what;
}

TEST(WindowDisplay, TheWindowOpensOnAReachableDisplay)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 640, 480);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";
    const DriverCase shown{"a display", display.Name().c_str(), nullptr, nullptr, 2};
    EXPECT_EQ(CreateIn(shown), 2) << display.Report();
}

// A display that cannot be opened is said once, in the client's own words: SDL is not let
// on to Wayland, whose library would print its own complaint about XDG_RUNTIME_DIR around
// it (once for each time the video is opened).
TEST(WindowDisplay, ADisplayThatCannotBeOpenedIsSaidWithoutWaylandsComplaints)
{
    ScopedTempFolder folder;
    const std::string errors = folder / "stderr.txt";
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", ":4987"},
                         {"WAYLAND_DISPLAY", ""},
                         {"XDG_RUNTIME_DIR", ""},
                         {"SDL_VIDEODRIVER", ""},
                         {"VELKARIS_HEADLESS", ""}};
    setup.error = errors;
    child.Fork(
        []
        {
            int width = 0, height = 0;
            platform::Window::DesktopSize(width, height);
            platform::Window window;
            platform::Window::Desc desc;
            desc.width = 320;
            desc.height = 200;
            if (window.Create(desc))
                return 9;
            std::fprintf(stderr, "refused: %s\n", window.LastError().c_str());
            return 0;
        },
        setup);
    child.Wait(600);
    EXPECT_TRUE(child.ExitedWith(0)) << child.Ending();
    std::ifstream in(errors);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
    EXPECT_NE(said.find("refused: the display :4987 cannot be opened"), std::string::npos) << said;
}
