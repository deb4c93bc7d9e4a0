// A box that stands open when the program is asked to end (SIGTERM): it is answered as its
// close button would answer it, and no further box is put up on the way out.
#include "platform/system/Termination.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

// Whether the screen shows a box: a run of its face colour.
bool BoxShown(const VirtualDisplay& display)
{
    ScreenImage screen;
    if (!screen.Read(display.FrameBuffer()))
        return false;
    int run = 0;
    for (int y = 0; y < screen.height; y += 4)
        for (int x = 0; x < screen.width; ++x)
        {
            const ScreenRgb p = screen.At(x, y);
            run = p.r == 0xF0 && p.g == 0xF0 && p.b == 0xF0 ? run + 1 : 0;
            if (run >= 40)
                return true;
        }
    return false;
}

} // namespace

TEST(MessageBoxDisplay, ASignalToEndAnswersTheOpenBoxAndNoFurtherBoxIsShown)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 640, 480);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("VELKARIS_HEADLESS");
        platform::Termination::InstallHandlers(nullptr);
        int answers[2];
        answers[0] = platform::MessageBox::Show("The data folder cannot be read.", "ERROR", platform::MB_OK);
        // On the way out a second failure asks for its box: it is answered without one.
        answers[1] = platform::MessageBox::Show("A second failure.", "ERROR", platform::MB_OKCANCEL);
        const bool sent = write(fds[1], answers, sizeof answers) == static_cast<ssize_t>(sizeof answers);
        _exit(sent ? 0 : 3);
    }
    close(fds[1]);
    ASSERT_GT(pid, 0);
    bool shown = false;
    for (int i = 0; i < 200 && !shown; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        shown = BoxShown(display);
    }
    EXPECT_TRUE(shown) << display.Report();
    kill(pid, SIGTERM);
    pollfd wait{fds[0], POLLIN, 0};
    const bool ended = poll(&wait, 1, 5000) == 1;
    int answers[2] = {0, 0};
    const bool read = ended && ::read(fds[0], answers, sizeof answers) == static_cast<ssize_t>(sizeof answers);
    close(fds[0]);
    if (!ended)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(read) << "the box stayed open after the signal";
    EXPECT_EQ(answers[0], platform::IDOK);
    EXPECT_EQ(answers[1], platform::IDOK);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
