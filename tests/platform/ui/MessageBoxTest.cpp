// A box that stands open when the program is asked to end (SIGTERM): it is answered as its
// close button would answer it, and no further box is put up on the way out.
#include "platform/ui/MessageBox.h"
#include "platform/system/Termination.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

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
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", display.Name()}, {"SDL_VIDEODRIVER", "x11"}, {"VELKARIS_HEADLESS", ""}};
    ASSERT_TRUE(child.Fork(
        [&child]
        {
            platform::Termination::InstallHandlers(nullptr);
            int answers[2];
            answers[0] =
                platform::MessageBox::Show("The data folder cannot be read.", "ERROR", platform::MB_OK);
            // On the way out a second failure asks for its box: it is answered without one.
            answers[1] = platform::MessageBox::Show("A second failure.", "ERROR", platform::MB_OKCANCEL);
            return child.Tell(answers, sizeof answers) ? 0 : 3;
        },
        setup));
    bool shown = false;
    for (int i = 0; i < 200 && !shown; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        shown = BoxShown(display);
    }
    EXPECT_TRUE(shown) << display.Report();
    child.Signal(SIGTERM);
    const std::string told = child.Answer(5);
    if (!child.Wait(5))
        child.Kill();
    int answers[2] = {0, 0};
    ASSERT_EQ(told.size(), sizeof answers) << "the box stayed open after the signal";
    std::memcpy(answers, told.data(), sizeof answers);
    EXPECT_EQ(answers[0], platform::IDOK);
    EXPECT_EQ(answers[1], platform::IDOK);
    EXPECT_TRUE(child.ExitedWith(0)) << child.Ending();
}

// A display that cannot be opened (a wrong DISPLAY): the box cannot be seen, so it is
// answered at once as its close button would answer it, and the program goes on to end
// with its error instead of waiting for a click nobody can give.
TEST(MessageBoxDisplay, ABoxOnADisplayThatCannotBeOpenedIsAnsweredAtOnce)
{
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", ":9731"}, {"SDL_VIDEODRIVER", ""}, {"VELKARIS_HEADLESS", ""}};
    ASSERT_TRUE(child.Fork(
        [&child]
        {
            const int answer = platform::MessageBox::Show("Window Creation Failed", "ERROR", platform::MB_OK);
            return child.Tell(&answer, sizeof answer) ? 0 : 3;
        },
        setup));
    const std::string told = child.Answer(60);
    if (!child.Wait(5))
        child.Kill();
    int answer = 0;
    ASSERT_EQ(told.size(), sizeof answer) << "the box waited on a display nobody sees";
    std::memcpy(&answer, told.data(), sizeof answer);
    EXPECT_EQ(answer, platform::IDOK);
    EXPECT_TRUE(child.ExitedWith(0)) << child.Ending();
}
