// The attendance event's dates and day rewards.
#include "data/attendance/CCheckAttendanceMgr.h"

#include "tests/support/CCheckAttendanceMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{

// What a script line answers: "good" or its refusal.
std::string Answer(CCheckAttendanceMgr& mgr, const std::string& call)
{
    const std::string failure = TestAccess<CCheckAttendanceMgr>::LoadScript(
        mgr, "local ok, text = " + call + "\nfunction main() return ok, text end");
    return failure.empty() ? "good" : failure.substr(std::string("error : ").size());
}

TEST(CheckAttendance, RewardsByDayAndTheirRefusals)
{
    CCheckAttendanceMgr mgr;
    const std::string p = "[InsertCheckAttendanceReward] ";
    const struct
    {
        const char* call;
        std::string answer;
    } cases[] = {
        {"InsertCheckAttendanceReward(3, '501', 2)", "good"},
        {"InsertCheckAttendanceReward(3, '1201', 1)", p + "Day 3 already has a reward : [1201] 1"},
        {"InsertCheckAttendanceReward(4, 'apple', 1)", p + "Check ItemID : 0"},
        {"InsertCheckAttendanceReward(5, 501, 0)", p + "Check ItemCnt : [501] 0"},
        {"InsertCheckAttendanceReward(6, 501.7, 2.9)", "good"},
        {"InsertCheckAttendanceReward('x', 501, 1)", p + "argument 1st is must number"},
        {"InsertCheckAttendanceReward(7, {}, 1)", p + "argument 2nd is must string"},
        {"InsertCheckAttendanceReward(7, 501)", p + "argument 1st is must number"},
        {"InsertCheckAttendanceReward(7, 501, 'many')", p + "argument 3rd is must number"},
        {"InsertCheckAttendanceConfig(20260101)", "[InsertCheckAttendanceConfig] argument 1st is must number"},
        {"InsertCheckAttendanceConfig(20260101, 'end')", "[InsertCheckAttendanceConfig] argument 2nd is must number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Answer(mgr, c.call), c.answer) << c.call;
    EXPECT_EQ(mgr.GetReward(3), std::make_pair(501, 2)) << "the first reward of a day stays";
    EXPECT_EQ(mgr.GetReward(6), std::make_pair(501, 2));
    EXPECT_EQ(mgr.GetReward(4), std::make_pair(0, 0));
    EXPECT_EQ(mgr.RewardCount(), 2);

    EXPECT_EQ(Answer(mgr, "InsertCheckAttendanceConfig(20260101, 20260131)"), "good");
    EXPECT_EQ(Answer(mgr, "InsertCheckAttendanceConfig(20270201, 20270228)"), "good");
    EXPECT_EQ(mgr.startDate, 20270201);
    EXPECT_EQ(mgr.endDate, 20270228);
}

TEST(CheckAttendance, AFailedLoadLeavesNoInstance)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    EXPECT_FALSE(CCheckAttendanceMgr::CreateInstance()) << "no file";
    data.Write("System/CheckAttendance.lub", "InsertCheckAttendanceConfig(1, 2)\nfunction main() return false, 'no' end\n");
    EXPECT_FALSE(CCheckAttendanceMgr::CreateInstance());
    EXPECT_EQ(g_checkAttendanceMgr, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].title, "CCheckAttendanceMgr");
    EXPECT_EQ(boxes.Boxes()[1].text, "error : no");
    data.Write("System/CheckAttendance.lub", "InsertCheckAttendanceConfig(1, 2)\nfunction main() return true, 'ok' end\n");
    ASSERT_TRUE(CCheckAttendanceMgr::CreateInstance());
    EXPECT_EQ(g_checkAttendanceMgr->endDate, 2);
    CCheckAttendanceMgr::DestroyInstance();
}

} // namespace
