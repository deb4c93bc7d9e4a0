// The achievements' descriptions, their refusals and the window's tabs.
#include "data/achievement/CAchievementMgr.h"

#include "tests/support/CAchievementMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{

std::string Answer(CAchievementMgr& mgr, const std::string& call)
{
    const std::string failure = TestAccess<CAchievementMgr>::LoadScript(
        mgr, "local ok, text = " + call + "\nfunction main() return ok, text end");
    return failure.empty() ? "good" : failure.substr(std::string("error : ").size());
}

TEST(Achievement, LinesAreTakenOrRefusedWithTheirWords)
{
    CAchievementMgr mgr;
    const struct
    {
        const char* call;
        const char* answer;
    } cases[] = {
        {"InsertAchieveInfo(7, 'Walker', 'Walk far.', 'Detail', 10)", "good"},
        {"InsertAchieveInfo(7, 'Other', 'x', 'y', 1)", "InsertAchieveInfo : duplicate achievement info [7]"},
        {"InsertAchieveInfo(8, 42, 's', 'd', 5)", "good"},
        {"InsertAchieveInfo('x', 't', 's', 'd', 5)", "argment 1nd is must number"},
        {"InsertAchieveInfo(8, 't', {}, 'd', 5)", "argment 3th is must string"},
        {"InsertAchieveInfo(8, 't', 's', 'd')", "argment 1nd is must number"},
        {"InsertAchieveRewardItem(9, 501)", "InsertAchieveRewardItem : achievement info [9] cannot be find"},
        {"InsertAchieveRewardItem(7, 'x')", "argment 2th is must number"},
        {"InsertAchieveRewardTitle(7, 3)", "good"},
        {"InsertAchieveResource(7, 'Steps', 1, 100)", "good"},
        {"InsertAchieveResource(7, 'Steps', 0, 1)", "InsertAchieveResource : achievement info [7] - resource info already exist"},
        {"InsertAchieveResource(7, 'Steps')", "argment 1th is must number"},
        {"InsertAchieveUIType(7, 2, 'boots')", "good"},
        {"InsertAchieveUIType(7, 2, nil)", "argment 3th is must string"},
        {"SetAchieveIDByTab(7, 1, 2)", "good"},
        {"SetAchieveIDByTab(7, 1, 2)", "SetAchieveTab : duplicate achievement tab number info [7]"},
        {"SetAchieveIDByTab(7, 1, 3)", "good"},
        {"SetAchieveIDByTab(99, 2, 0)", "good"},
        {"SetAchieveIDByTab(7, 'a', 0)", "argment 2th is must number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Answer(mgr, c.call), c.answer) << c.call;

    ACHIEVE_INFO info;
    ASSERT_TRUE(mgr.GetAchieveInfo(7, info));
    EXPECT_EQ(info.title, "Walker") << "the first record stays";
    EXPECT_EQ(info.rewardTitle, 3);
    EXPECT_EQ(info.rewardItem, -1);
    ASSERT_EQ(info.resources.size(), 1u);
    EXPECT_EQ(info.resources[0].value2, 100);
    EXPECT_EQ(mgr.GetAchieveIconName(7), "boots");
    EXPECT_EQ(mgr.GetAchieveSummary(8), "s");
    ASSERT_TRUE(mgr.GetAchieveInfo(8, info));
    EXPECT_EQ(info.title, "42") << "a number passes as text";
    EXPECT_FALSE(mgr.GetAchieveInfo(9, info));
    EXPECT_EQ(mgr.GetAchievePoints(9), -1);
    EXPECT_EQ(mgr.GetRewardTitle(8), -1);
    EXPECT_TRUE(mgr.HasReward(7));
    EXPECT_FALSE(mgr.HasReward(8));
}

TEST(Achievement, TabsListCountAndFindTheirAchievements)
{
    CAchievementMgr mgr;
    ASSERT_EQ(TestAccess<CAchievementMgr>::LoadScript(
                  mgr, "InsertAchieveInfo(7, 'a', 's', 'd', 1)\nInsertAchieveInfo(8, 'b', 's', 'd', 1)\n"
                       "InsertAchieveInfo(9, 'c', 's', 'd', 1)\n"
                       "SetAchieveIDByTab(7, 1, 2)\nSetAchieveIDByTab(8, 1, 2)\nSetAchieveIDByTab(9, 1, 5)\n"
                       "SetAchieveIDByTab(40, 2, 0)\n"
                       "function main() return true, 'good' end"),
              "");
    std::map<int, ACHIEVE_INFO> out;
    EXPECT_TRUE(mgr.GetTabAchievements(out, 1, -1));
    EXPECT_EQ(out.size(), 3u);
    EXPECT_TRUE(mgr.GetTabAchievements(out, 1, 2));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(mgr.GetTabAchievements(out, 2, 0));
    EXPECT_EQ(out.at(40).rewardItem, -1) << "a tab id without a record gets an empty one";
    EXPECT_EQ(mgr.CountAchievements(0, 3), 4) << "tab 0 counts every record, the made one too";
    EXPECT_EQ(mgr.CountAchievements(1, -1), 3);
    EXPECT_EQ(mgr.CountAchievements(1, 5), 1);
    EXPECT_EQ(mgr.CountAchievements(3, -1), 0);

    const std::set<int> done = {8, 9};
    auto completed = [&](int id) { return done.count(id) != 0; };
    EXPECT_EQ(mgr.CountCompleted(1, 2, completed), 1);
    EXPECT_EQ(mgr.CountCompleted(1, -1, completed), 2);
    EXPECT_EQ(mgr.CountCompleted(0, 0, completed), 2);

    int tab = 0;
    int sub = 0;
    ASSERT_TRUE(mgr.FindAchievementTab(9, tab, sub));
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(sub, 5);
    EXPECT_FALSE(mgr.FindAchievementTab(77, tab, sub));

    ASSERT_EQ(Answer(mgr, "SetAchieveIDByTab(7, 1, 3)"), "good");
    EXPECT_FALSE(mgr.GetTabAchievements(out, 1, -1)) << "an id in two sub-tabs of one tab";
    EXPECT_EQ(out.count(7), 1u);
}

TEST(Achievement, AFailedLoadLeavesNoInstance)
{
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    data.Write("system/Achievement_list.lub", "InsertAchieveInfo(7, 'a', 's', 'd', 1)\nfunction main( end");
    EXPECT_FALSE(CAchievementMgr::CreateInstance());
    EXPECT_EQ(g_achievementMgr, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "CAchievementMgr");
    data.Write("system/Achievement_list.lub", "InsertAchieveInfo(7, 'a', 's', 'd', 1)\nfunction main() return true, '' end");
    ASSERT_TRUE(CAchievementMgr::CreateInstance());
    EXPECT_EQ(g_achievementMgr->GetAchievePoints(7), 1);
    CAchievementMgr::DestroyInstance();
}

} // namespace
