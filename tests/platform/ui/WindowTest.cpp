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
