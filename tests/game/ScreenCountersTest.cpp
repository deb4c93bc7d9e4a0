#include "game/mode/CScreenCounters.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

using Cells = std::vector<std::tuple<int, int, int>>; // x, y, frame

Cells AsTuples(const std::vector<CScreenCounters::Cell>& cells)
{
    Cells out;
    for (const auto& c : cells)
        out.emplace_back(c.x, c.y, c.frame);
    return out;
}

} // namespace

TEST(ScreenCounters, RankCountersSitInTheLowerRightCornerOnlyWhileBothCount)
{
    struct Case
    {
        int a, b;
        Cells expected;
    } cases[] = {
        {0, 5, {}},
        {5, 0, {}},
        {-3, 2, {}},
        // a from the corner's left edge, the separator, b right-aligned above.
        {7, 3, {{745, 570, 7}, {720, 560, 10}, {695, 550, 3}}},
        {1203, 45, {{745, 570, 1}, {770, 570, 2}, {795, 570, 0}, {820, 570, 3}, {720, 560, 10}, {670, 550, 4},
                    {695, 550, 5}}},
        // a stops at 9999; b keeps its last four digits.
        {123456, 12345, {{745, 570, 9}, {770, 570, 9}, {795, 570, 9}, {820, 570, 9}, {720, 560, 10},
                         {620, 550, 2}, {645, 550, 3}, {670, 550, 4}, {695, 550, 5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsTuples(CScreenCounters::RankCells(c.a, c.b, 800, 600)), c.expected) << c.a << " " << c.b;
}

TEST(ScreenCountersSkillLevel, TheAimedLevelFollowsTheCursorAndItsTargetOffset)
{
    EXPECT_TRUE(CScreenCounters::SkillLevelCells(0, 100, 100, 0, 0).empty());
    EXPECT_EQ(AsTuples(CScreenCounters::SkillLevelCells(7, 100, 200, 0, 0)), (Cells{{124, 200, 7}}));
    EXPECT_EQ(AsTuples(CScreenCounters::SkillLevelCells(10, 100, 200, -30, 12)), (Cells{{94, 212, 1}, {110, 212, 0}}));
    EXPECT_EQ(AsTuples(CScreenCounters::SkillLevelCells(40000, 0, 0, 0, 0)),
              (Cells{{24, 0, 9}, {40, 0, 9}, {56, 0, 9}, {72, 0, 9}}));
}
