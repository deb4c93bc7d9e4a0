// The attendance icon on the sample world: the client on the sample data against the local
// servers, on the sample map, presses the menu bar's Attendance icon; the map server
// answers its request and the attendance window opens; a second press closes it.
//
// Run by its own test entry (sample_attendance), not by tools_tests.
#include "tests/tools/SampleClientRun.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIMenuIcon.h"
#include "windows/hud/UIMenuIconWnd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

// Frames on the map before the icon is pressed, and frames a step may wait for what it
// waits for: generous, counted in frames, never in time.
constexpr int kAttendanceSettleFrames = 30;
constexpr int kAttendanceStepFrames = 3000;
// The Attendance icon's control id on the menu bar.
constexpr int kAttendanceIcon = 535;

TEST(SampleAttendanceChild, RunsTheClientWhenTheAttendanceTestStartsIt)
{
    if (!SampleClientRun::ChildFolder())
        GTEST_SKIP() << "started by the attendance test only";
    static const std::string folder = SampleClientRun::ChildFolder();
    static int frames = 0, step = 0, stepStart = 0;
    SampleClientRun::ChildMain(
        [](CGameMode&)
        {
            const auto note = [](const std::string& line)
            { std::ofstream(folder + "/child.txt", std::ios::app) << line << "\n"; };
            const auto press = []
            {
                auto* bar = dynamic_cast<UIMenuIconWnd*>(g_windowMgr.GetWindow(WID_MENU_ICON));
                UIMenuIcon* icon = bar ? bar->Icon(kAttendanceIcon) : nullptr;
                if (icon)
                    icon->SendMsg(nullptr, 6, kAttendanceIcon);
                return icon != nullptr;
            };
            ++frames;
            if (frames < kAttendanceSettleFrames)
                return false;
            if (frames - stepStart > kAttendanceStepFrames)
            {
                note("step " + std::to_string(step) + " not reached");
                return true;
            }
            const bool open = g_windowMgr.GetWindow(WID_CHECK_ATTENDANCE) != nullptr;
            switch (step)
            {
            case 0:
                if (open || !press())
                    return false;
                note("pressed");
                break;
            case 1:
                if (!open)
                    return false;
                note("open");
                press();
                break;
            default:
                if (open)
                    return false;
                note("closed");
                return true;
            }
            ++step;
            stepStart = frames;
            return false;
        });
}

TEST(SampleAttendance, TheIconOpensTheAttendanceWindowAsTheMapServerAnswersAndClosesIt)
{
    SampleClientRun run;
    ASSERT_EQ(run.Error(), "");
    ASSERT_TRUE(run.Start("SampleAttendanceChild.*"));
    int status = 0;
    // Within the time limit of the test's own entry: the way in of a sanitizer build on a
    // loaded machine.
    ASSERT_TRUE(run.Wait(600, status)) << "the client did not end\n"
                                       << run.Read("trace.txt") << run.Read("steps.txt");
    EXPECT_EQ(run.Read("child.txt"), "pressed\nopen\nclosed\n") << run.Read("trace.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(run.Read("boxes.txt"), "");
}

} // namespace
