// Presses of a new player on the sample world: the client on the sample data against the
// local servers, on the sample map, presses the menu bar's Attendance icon, the map server
// answers its request and the attendance window opens, and a second press closes it; then
// the game settings' More settings button opens the command list on its switch tab, which
// lists the switches.
//
// Run by its own test entry (sample_menu_presses), not by tools_tests.
#include "tests/tools/SampleClientRun.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/UICommandListWnd.h"
#include "windows/hud/UIMenuIcon.h"
#include "windows/hud/UIMenuIconWnd.h"
#include "windows/system/UIGraphicSettingWnd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

// Frames on the map before the icon is pressed, and frames a step may wait for what it
// waits for: generous, counted in frames, never in time.
constexpr int kPressSettleFrames = 30;
constexpr int kPressStepFrames = 3000;
// The Attendance icon's control id on the menu bar.
constexpr int kAttendanceIcon = 535;

void PressNote(const std::string& folder, const std::string& line)
{
    std::ofstream(folder + "/child.txt", std::ios::app) << line << "\n";
}

// The Attendance icon pressed as a click on it does; false while the menu bar is not there.
bool PressAttendance()
{
    auto* bar = dynamic_cast<UIMenuIconWnd*>(g_windowMgr.GetWindow(WID_MENU_ICON));
    UIMenuIcon* icon = bar ? bar->Icon(kAttendanceIcon) : nullptr;
    if (icon)
        icon->SendMsg(nullptr, 6, kAttendanceIcon);
    return icon != nullptr;
}

// The command list's tab as it shows: its number and the words of its entries.
std::string ShownCommandList()
{
    auto* list = dynamic_cast<UICommandListWnd*>(g_windowMgr.GetWindow(WID_COMMAND_LIST));
    if (!list)
        return {};
    std::string shown = "command list tab " + std::to_string(list->CurrentTab()) + ":";
    for (const UICommandListWnd::Entry& entry : UICommandListWnd::TabEntries(list->CurrentTab()))
        shown += " " + entry.text;
    return shown;
}

// One step a few frames, each noting what the player met; true once the walk ends.
bool PressStep(const std::string& folder)
{
    static int frames = 0, step = 0, stepStart = 0;
    static bool done = false;
    // The client may run a frame or two more before it quits.
    if (done)
        return true;
    ++frames;
    if (frames < kPressSettleFrames)
        return false;
    if (frames - stepStart > kPressStepFrames)
    {
        PressNote(folder, "step " + std::to_string(step) + " not reached");
        return done = true;
    }
    const bool attendance = g_windowMgr.GetWindow(WID_CHECK_ATTENDANCE) != nullptr;
    switch (step)
    {
    case 0:
        if (attendance || !PressAttendance())
            return false;
        PressNote(folder, "pressed");
        break;
    case 1:
        if (!attendance)
            return false;
        PressNote(folder, "attendance open");
        PressAttendance();
        break;
    case 2:
        if (attendance)
            return false;
        PressNote(folder, "attendance closed");
        // The game settings, and their More settings button.
        if (UIWindow* settings = g_windowMgr.MakeWindow(WID_GRAPHIC_SETTING))
            settings->SendMsg(nullptr, 6, UIGraphicSettingWnd::kCommandList);
        break;
    default:
        if (ShownCommandList().empty())
            return false;
        PressNote(folder, ShownCommandList());
        return done = true;
    }
    ++step;
    stepStart = frames;
    return false;
}

TEST(SampleMenuPressesChild, RunsTheClientWhenTheMenuPressesTestStartsIt)
{
    if (!SampleClientRun::ChildFolder())
        GTEST_SKIP() << "started by the menu presses test only";
    static const std::string folder = SampleClientRun::ChildFolder();
    SampleClientRun::ChildMain([](CGameMode&) { return PressStep(folder); });
}

TEST(SampleMenuPresses, TheAttendanceIconAndMoreSettingsOpenTheirWindowsFilled)
{
    SampleClientRun run;
    ASSERT_EQ(run.Error(), "");
    ASSERT_TRUE(run.Start("SampleMenuPressesChild.*"));
    int status = 0;
    // Within the time limit of the test's own entry: the way in of a sanitizer build on a
    // loaded machine.
    ASSERT_TRUE(run.Wait(600, status)) << "the client did not end\n"
                                       << run.Read("trace.txt") << run.Read("steps.txt");
    const std::string seen = run.Read("child.txt");
    EXPECT_EQ(seen.substr(0, seen.find("command list")), "pressed\nattendance open\nattendance closed\n")
        << seen << run.Read("trace.txt");
    // The switch tab lists the switches, the music and the effects among them.
    EXPECT_NE(seen.find("command list tab 0: /bgm"), std::string::npos) << seen;
    EXPECT_NE(seen.find(" /effect"), std::string::npos) << seen;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(run.Read("boxes.txt"), "");
}

} // namespace
