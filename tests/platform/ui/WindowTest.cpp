// The main window's desktop size, asked before any window exists, as start-up asks it to
// centre the window.
#include "platform/ui/Window.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The size the window layer reports in a child process that sees only the display.
bool DesktopSizeOn(const std::string& display, int& width, int& height)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("VELKARIS_HEADLESS");
        int size[2] = {0, 0};
        platform::Window::DesktopSize(size[0], size[1]);
        const bool sent = write(fds[1], size, sizeof size) == static_cast<ssize_t>(sizeof size);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    int size[2] = {0, 0};
    const bool answered = pid > 0 && read(fds[0], size, sizeof size) == static_cast<ssize_t>(sizeof size);
    close(fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    width = size[0];
    height = size[1];
    return answered;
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
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        auto set = [](const char* name, const char* value) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set("DISPLAY", c.display);
        unsetenv("WAYLAND_DISPLAY");
        set("SDL_VIDEODRIVER", c.driver);
        set("VELKARIS_HEADLESS", c.headless);
        platform::Window window;
        platform::Window::Desc desc;
        desc.width = 320;
        desc.height = 200;
        if (!window.Create(desc))
            _exit(window.LastError().empty() ? 9 : 0);
        _exit(window.IsHeadless() ? 1 : 2);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 9;
    return WEXITSTATUS(status);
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
