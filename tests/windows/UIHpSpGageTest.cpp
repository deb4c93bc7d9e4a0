// The picture gauge of HP and SP: which fills a share draws, its ratios and its texts.
#include "windows/hud/UIHpSpGage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Part = UIHpSpGage::Part;

std::string Describe(const std::vector<UIHpSpGage::Fill>& fills)
{
    std::string out;
    for (const UIHpSpGage::Fill& f : fills)
    {
        static const char* const kNames[] = {"normal", "damage", "deco", "sp", "highlight"};
        out += std::string(kNames[static_cast<int>(f.part)]) + "@" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "w" + std::to_string(f.width) + " ";
    }
    return out;
}

TEST(UIHpSpGage, HpShowsItsDamageLookAtAQuarterAndItsEndStripAboveFourPercent)
{
    // Bitmaps 100 wide (normal), 80 wide (damage), 50 wide (deco); fill at (3, 0).
    const struct
    {
        double ratio;
        const char* fills;
    } cases[] = {
        {1.0, "normal@3,0w100 "},
        {0.5, "normal@3,0w50 "},
        {0.2501, "normal@3,0w25 "},
        // Exactly a quarter: damage fill with the end strip of trunc(50 x 0.04) = 2.
        {0.25, "damage@3,0w20 deco@21,0w2 "},
        {0.05, "damage@3,0w4 deco@5,0w2 "},
        // At 4 % or less no strip.
        {0.04, "damage@3,0w3 "},
        {0.01, ""},
        {0.0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(UIHpSpGage::PlanHp(c.ratio, 3, 0, 100, 80, 50)), c.fills) << c.ratio;
    // Without the damage picture HP is left out whatever the share.
    EXPECT_EQ(Describe(UIHpSpGage::PlanHp(0.9, 3, 0, 100, -1, 50)), "");
}

TEST(UIHpSpGage, SpGetsItsHighlightStripOnlyAboveFourPercent)
{
    EXPECT_EQ(Describe(UIHpSpGage::PlanSp(0.5, 3, 21, 120, 50)), "sp@3,21w60 highlight@61,21w2 ");
    EXPECT_EQ(Describe(UIHpSpGage::PlanSp(0.04, 3, 21, 120, 50)), "sp@3,21w4 ");
    EXPECT_EQ(Describe(UIHpSpGage::PlanSp(0.5, 3, 21, -1, 50)), "");
}

TEST(UIHpSpGage, RatiosAreClampedAndZeroWithoutAMaximum)
{
    UIHpSpGage gauge;
    EXPECT_EQ(gauge.GetHpRatio(), 0.0);
    int64_t hp = 150, maxHp = 100, sp = 30, maxSp = 0;
    gauge.m_hp = [&] { return hp; };
    gauge.m_maxHp = [&] { return maxHp; };
    gauge.m_sp = [&] { return sp; };
    gauge.m_maxSp = [&] { return maxSp; };
    EXPECT_EQ(gauge.GetHpRatio(), 1.0);
    EXPECT_EQ(gauge.GetSpRatio(), 0.0);
    hp = -5;
    EXPECT_EQ(gauge.GetHpRatio(), 0.0);
    hp = 25;
    EXPECT_DOUBLE_EQ(gauge.GetHpRatio(), 0.25);
}

TEST(UIHpSpGage, TextsAreTheGettersValuesOrZeroWithoutAGetter)
{
    UIHpSpGage gauge;
    std::string text;
    EXPECT_EQ(*gauge.GetMaxSpText(&text), "0");
    gauge.m_hp = [] { return int64_t{12345678901}; };
    EXPECT_EQ(*gauge.GetHpText(&text), "12345678901");
    gauge.m_maxHp = [] { return int64_t{-1}; };
    EXPECT_EQ(*gauge.GetMaxHpText(&text), "-1");
}

} // namespace
