// The attendance window (328): the server's state, today's slot and its check-in, the
// stamps, the days left, and the banner strip the scripts fill.
#include "windows/events/UICheckAttendanceWnd.h"

#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/attendance/CCheckAttendanceMgr.h"
#include "platform/system/Shell.h"
#include "session/CSessionMgr.h"
#include "tests/support/CCheckAttendanceMgrAccess.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ShellAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/SmallHudFixture.h"
#include "tests/windows/WindowHooksTeardown.h"
#include "windows/boxes/ScriptFedWindows.h"
#include "windows/events/EventWindows.h"
#include "windows/events/UICheckAttendanceWnd_Banner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace
{

class AttendanceWindow : public SmallHudFixture
{
protected:
    AttendanceWindow()
    {
        std::string script = "InsertCheckAttendanceConfig(20260101, 20261231)\n";
        for (int day = 1; day <= 20; ++day)
            script += "InsertCheckAttendanceReward(" + std::to_string(day) + ", '501', " + std::to_string(day) + ")\n";
        script += "function main() return true, \"good\" end\n";
        EXPECT_EQ(TestAccess<CCheckAttendanceMgr>::LoadScript(manager, script), "");
        EventWindows::RegisterWindowClasses();
        ScriptFedWindows::InstallHooks();
    }
    ~AttendanceWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        RemoveScriptFedHooks();
        UnregisterWindowClasses(EventWindows::RegisterWindowClasses);
    }
    UICheckAttendanceWnd* Open(int state)
    {
        auto* window = dynamic_cast<UICheckAttendanceWnd*>(g_windowMgr.MakeWindow(WID_CHECK_ATTENDANCE));
        if (window)
            window->SendMsg(nullptr, UICheckAttendanceWnd::kStateMsg, state);
        return window;
    }
    // The centre of a day slot's cell, without the banner.
    static std::pair<int, int> Cell(int slot) { return {26 + 62 * (slot % 5) + 29, 95 + 64 * (slot / 5) + 30}; }

    CCheckAttendanceMgr manager;
    ScopedRestore<CCheckAttendanceMgr*> installed{g_checkAttendanceMgr, &manager};
};

} // namespace

TEST_F(AttendanceWindow, TheStateValueGivesTheDaysTheStampsAndTheStatus)
{
    struct Case
    {
        int state;
        int attended;
        bool canCheck;
        std::vector<std::string> stamps; // slots 0 .. 3
        std::string status;
    };
    const std::string off = UIPath("check_attendance\\bt_slot_off.tga");
    const std::string complete = UIPath("check_attendance\\bt_slot_complete.tga");
    for (const Case& c : {Case{30, 3, true, {off, off, off, ""}, Msg(3468)},
                          Case{31, 3, false, {off, off, complete, ""}, Msg(3469)},
                          Case{200, 20, false, {off, off, off, off}, Msg(3469)},
                          Case{0, 0, true, {"", "", "", ""}, Msg(3468)}})
    {
        UICheckAttendanceWnd* window = Open(c.state);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_width, 488);
        EXPECT_EQ(window->m_height, 413);
        EXPECT_EQ(window->TotalDays(), 20);
        EXPECT_EQ(window->AttendedDays(), c.attended) << c.state;
        EXPECT_EQ(window->CanCheck(), c.canCheck) << c.state;
        std::vector<std::string> stamps;
        for (int slot = 0; slot < 4; ++slot)
            stamps.push_back(window->StampOf(slot));
        EXPECT_EQ(stamps, c.stamps) << c.state;
        EXPECT_EQ(window->StatusText(), c.status) << c.state;
        g_windowMgr.DeleteWindow(WID_CHECK_ATTENDANCE);
    }
}

TEST_F(AttendanceWindow, OnlyTodaysOpenSlotChecksIn)
{
    UICheckAttendanceWnd* window = Open(30);
    ASSERT_NE(window, nullptr);
    // The gap between slots 2 and 3, and the slots around today's, send nothing.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{26 + 62 * 3 - 2, 125}, Cell(2), Cell(4), Cell(8)})
    {
        window->OnLBtnDown(x, y);
        window->OnLBtnUp(x, y);
    }
    EXPECT_TRUE(sent.empty());
    const auto [x, y] = Cell(3);
    window->OnLBtnDown(x, y);
    EXPECT_EQ(window->Blink(), 2);
    window->OnLBtnUp(x, y);
    EXPECT_EQ(sent, (std::vector<Bytes>{{0xEF, 0x0A}}));

    // Checked in, or every day attended: a click sends nothing.
    for (int state : {31, 200})
    {
        sent.clear();
        window->SendMsg(nullptr, UICheckAttendanceWnd::kStateMsg, state);
        const auto [tx, ty] = Cell(window->AttendedDays() % 20);
        window->OnLBtnDown(tx, ty);
        window->OnLBtnUp(tx, ty);
        window->SendMsg(nullptr, 6, UICheckAttendanceWnd::kTodayId, 0);
        EXPECT_TRUE(sent.empty()) << state;
    }
}

TEST_F(AttendanceWindow, SlotsAreHitInsideTheirCellsOnly)
{
    UICheckAttendanceWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    struct Case
    {
        int x, y, slot;
    };
    for (const Case& c : {Case{26, 95, 0}, Case{84, 155, 0}, Case{85, 95, -1}, Case{88, 95, 1}, Case{26, 156, -1},
                          Case{26, 159, 5}, Case{332, 347, 19}, Case{25, 100, -1}, Case{333, 100, -1},
                          Case{30, 348, -1}})
        EXPECT_EQ(window->HitTestSlot(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST_F(AttendanceWindow, TodaysSlotBlinksEveryHundredMilliseconds)
{
    UICheckAttendanceWnd* window = Open(20);
    ASSERT_NE(window, nullptr);
    clock.Set(50000);
    window->OnProcess();
    EXPECT_EQ(window->Blink(), 0);
    clock.Advance(100);
    window->OnProcess();
    EXPECT_EQ(window->Blink(), 1);
    window->SendMsg(nullptr, UICheckAttendanceWnd::kStateMsg, 21);
    clock.Advance(100);
    window->OnProcess();
    EXPECT_EQ(window->Blink(), 0); // checked in: no more blinking
}

TEST(AttendanceDaysLeft, WholeDaysToThreeInTheAfternoonOfTheLastDayInAnyZone)
{
    const char* saved = std::getenv("TZ");
    const std::string savedZone = saved ? saved : "";
    for (const char* zone : {"WST8", "EST-9", "UTC0"})
    {
        setenv("TZ", zone, 1);
        tzset();
        const auto at = [](int y, int mo, int d, int h, int mi, int s) {
            std::tm t{};
            t.tm_year = y - 1900;
            t.tm_mon = mo - 1;
            t.tm_mday = d;
            t.tm_hour = h;
            t.tm_min = mi;
            t.tm_sec = s;
            t.tm_isdst = -1;
            return std::mktime(&t);
        };
        struct Case
        {
            std::time_t now;
            int days;
        };
        // A few hours left is no whole day, west of UTC as well.
        for (const Case& c : {Case{at(2026, 7, 10, 12, 0, 0), 0}, Case{at(2026, 7, 5, 15, 0, 0), 5},
                              Case{at(2026, 7, 5, 15, 0, 1), 4}, Case{at(2026, 7, 10, 15, 0, 0), 0},
                              Case{at(2026, 7, 11, 9, 0, 0), 0}, Case{at(2025, 7, 10, 15, 0, 0), 365}})
            EXPECT_EQ(UICheckAttendanceWnd::DaysLeft(20260710, c.now), c.days) << zone << " " << c.now;
    }
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(AttendanceWindow, TheBannerOpensWebAddressesOrWindowsOfTheClient)
{
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    UICheckAttendanceWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    UICheckAttendanceWnd_Banner* banner = window->Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->m_show); // no script: no banner, the short window
    EXPECT_EQ(window->CloseButton()->m_y, 376);

    // One entry: no indicators.
    ScriptFedWindows::Feed(WID_CHECK_ATTENDANCE, {"ad_a.bmp", "https://example.com/a"}, {0, 0});
    banner->BuildIndicators();
    EXPECT_TRUE(banner->Indicators().empty());
    banner->OnLBtnUp(5, 5);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a"}));

    // A link that is no web address is never handed on.
    banner->Clear();
    ScriptFedWindows::Feed(WID_CHECK_ATTENDANCE, {"ad_a.bmp", "/bin/sh -c x"}, {0, 0});
    banner->OnLBtnUp(5, 5);
    EXPECT_EQ(opened.size(), 1u);

    // Without a link: the cash shop through the mode with its parameter, another window
    // made when it is not open.
    banner->Clear();
    ScriptFedWindows::Feed(WID_CHECK_ATTENDANCE, {"ad_b.bmp", ""}, {318, 7});
    ScriptFedWindows::Feed(WID_CHECK_ATTENDANCE, {"ad_c.bmp", ""}, {WID_CONTROL_RECT, 0});
    banner->BuildIndicators();
    ASSERT_EQ(banner->Indicators().size(), 2u);
    mode.messages.clear();
    banner->OnLBtnUp(5, 5);
    EXPECT_EQ(mode.messages, std::vector<int>{323});
    banner->SendMsg(banner->Indicators()[1], 6, UICheckAttendanceWnd_Banner::kIndicatorId);
    EXPECT_EQ(banner->Current(), 1);
    banner->OnLBtnUp(5, 5);
    EXPECT_TRUE(WindowOpen(WID_CONTROL_RECT));
    TestAccess<platform::Shell>::SetOpener(nullptr);
}

// The texts of the window where the event and the player's progress put them: the title
// with the server's name, the period, the days left (no number once the event has ended),
// the status wrapped into its lines, and each day's label under its cell.
TEST_F(AttendanceWindow, TheTextsStandWhereTheEventAndTheDayPutThem)
{
    std::string table;
    const std::map<int, std::string> formats = {{3465, "title %s"}, {3466, "from %02d.%02d to %02d.%02d"},
                                                {3467, "day %d"},   {3468, "day %d is the day to click"},
                                                {3469, "done %d"}};
    for (int id = 0; id < kMsgStringCount; ++id)
        table += (formats.count(id) ? formats.at(id) : "m" + std::to_string(id)) + "#";
    data.Write("data\\msgStringTable.txt", table);
    {
        ScopedRestore<int> service{g_serviceType, 1};
        LoadMsgStringTable();
    }
    // An event long over: no days are left.
    CCheckAttendanceMgr ended;
    std::string script = "InsertCheckAttendanceConfig(20200105, 20200120)\n";
    for (int day = 1; day <= 7; ++day)
        script += "InsertCheckAttendanceReward(" + std::to_string(day) + ", '501', 1)\n";
    ASSERT_EQ(TestAccess<CCheckAttendanceMgr>::LoadScript(
                  ended, script + "function main() return true, \"good\" end\n"),
              "");
    ScopedRestore<CCheckAttendanceMgr*> use{g_checkAttendanceMgr, &ended};
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Ember"};

    UICheckAttendanceWnd* window = Open(30);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DaysLeftShown(), 0);
    text.draws.clear();
    window->OnDraw();
    const auto drawn = [this](const std::string& what) {
        for (const TextDraw& d : text.draws)
            if (d.text == what)
                return d;
        ADD_FAILURE() << "not drawn: " << what;
        return TextDraw{};
    };
    // The middle of a drawn text, for one centred in a field.
    const auto middle = [](const TextDraw& d) { return d.x + FakeText::Width(d.text, d.height, d.bold) / 2; };
    const TextDraw title = drawn("title Ember");
    EXPECT_EQ(std::make_tuple(title.y, title.height, title.colour, title.bold), std::make_tuple(41, 13, 0x203F66u, true));
    EXPECT_NEAR(middle(title), 244, 1);
    const TextDraw period = drawn("from 01.05 to 01.20");
    EXPECT_EQ(std::make_tuple(period.y, period.height, period.colour), std::make_tuple(70, 12, 0x3950A4u));
    EXPECT_NEAR(middle(period), 244, 1);

    const TextDraw dday = drawn("m3470");
    EXPECT_EQ(std::make_tuple(dday.y, dday.height, dday.colour), std::make_tuple(289, 14, 0x595939u));
    EXPECT_NEAR(middle(dday), 345 + 109 / 2, 1);
    const TextDraw unit = drawn("m3471");
    EXPECT_EQ(std::make_tuple(unit.x, unit.y, unit.height), std::make_tuple(425, 318, 12));
    for (const TextDraw& d : text.draws)
        EXPECT_NE(d.height, 22) << "no number of days left: " << d.text;

    // Day 4 to click, in two lines centred in their 112-pixel field.
    // Day 4 to click, wrapped into two lines centred in their 112-pixel field.
    std::vector<TextDraw> status;
    for (const TextDraw& d : text.draws)
        if (d.colour == 0x613CA5u)
            status.push_back(d);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].text + status[1].text, "day 4 is the day to click");
    EXPECT_EQ(status[0].y, 95 + (77 - 15 * 2) / 2);
    EXPECT_EQ(status[1].y, status[0].y + 12);
    EXPECT_NEAR(middle(status[1]), 343 + 56, 1);

    // Seven days, each labelled under its cell: day 7 is in the second row, second column.
    int labels = 0;
    for (const TextDraw& d : text.draws)
        if (d.text.rfind("day ", 0) == 0 && d.colour == 0xA44F3Bu)
            ++labels;
    EXPECT_EQ(labels, 7);
    bool seventh = false;
    for (const TextDraw& d : text.draws)
        if (d.text == "day 7" && d.y == 140 + 64 && std::abs(middle(d) - (26 + 62 + 29)) <= 1)
            seventh = true;
    EXPECT_TRUE(seventh);
}

// The message table writes a line break as the two characters \n (a line feed would end
// its field): the status text breaks there and never shows the backslash.
TEST_F(AttendanceWindow, TheStatusBreaksItsLineWhereTheTableWritesBackslashN)
{
    std::string table;
    for (int id = 0; id < kMsgStringCount; ++id)
        table += (id == 3468 ? std::string("Day %d\\nClick") : "m" + std::to_string(id)) + "#";
    data.Write("data\\msgStringTable.txt", table);
    {
        ScopedRestore<int> service{g_serviceType, 1};
        LoadMsgStringTable();
    }
    UICheckAttendanceWnd* window = Open(30);
    ASSERT_NE(window, nullptr);
    text.draws.clear();
    window->OnDraw();
    std::vector<std::string> status;
    for (const TextDraw& d : text.draws)
    {
        EXPECT_EQ(d.text.find('\\'), std::string::npos) << d.text;
        if (d.colour == 0x613CA5u)
            status.push_back(d.text);
    }
    EXPECT_EQ(status, (std::vector<std::string>{"Day 4", "Click"}));
}
