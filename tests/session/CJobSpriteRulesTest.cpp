#include "session/CJobSpriteRules.h"

#include <gtest/gtest.h>

TEST(CJobSpriteRules, WeaponLayerFollowsTheJobFamily)
{
    struct Case
    {
        int job, weaponClass, left;
        bool drawn;
    } cases[] = {
        {1, 5, 0, true},     {1, 5, 5, false},   {4051, 99, 7, true}, {4050, 0, 1, true},  {0, 2, 0, true},
        {0, 3, 0, false},    {12, 27, 0, true},  {12, 24, 0, false},  {4092, 9, 0, true},  {24, 21, 0, true},
        {24, 22, 0, false},  {4316, 15, 0, true}, {999, 1, 0, true},  {999, 2, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CJobSpriteRules::HasWeaponSprite(c.job, c.weaponClass, c.left), c.drawn)
            << c.job << " " << c.weaponClass << " " << c.left;
}

TEST(CJobSpriteRules, ShieldSpritesByClassAndViewId)
{
    struct Case
    {
        int job, shield;
        bool has;
    } cases[] = {
        {7, 4, true},     {7, 2100, true},  {7, 5, false},  {7, 2000, false}, {4280, 3, true}, {4280, 2100, false},
        {4, 2, true},     {4, 3, false},    {0, 1, true},   {0, 2, false},    {13, 1, false}, {13, 2001, false},
        {999, 1, false},  {999, 2001, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CJobSpriteRules::HasShieldSprite(c.job, c.shield), c.has) << c.job << " " << c.shield;
}

TEST(CJobSpriteRules, DualWieldClassOfTwoItems)
{
    struct Case
    {
        int right, left, result;
    } cases[] = {
        {0, 0, 0},       {0, 1201, 1},     {1101, 1201, 28}, {1301, 1101, 6},   {1500, 1101, 0},
        {1101, 1101, 26}, {1101, 1301, 30}, {1101, 0, 2},    {1201, 1201, 25},  {1201, 520000, 29},
        {13450, 13050, 28}, {1301, 1349, 27}, {509999, 510000, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CJobSpriteRules::GetDualWieldClass(c.right, c.left), c.result) << c.right << " " << c.left;
}

TEST(CJobSpriteRules, AlternateAttackByJobSexAndClass)
{
    auto identity = [](int value) { return value; };
    auto noView = [](int) { return 0; };
    struct Case
    {
        int job, sex, right;
        bool alternate;
    } cases[] = {
        {0, 1, 2, true}, {0, 0, 2, false}, {0, 0, 1, true}, {0, 2, 1, false}, {3, 0, 11, false}, {3, 0, 1, true},
        {9, 0, 10, true}, {9, 1, 1, true}, {15, 0, 0, true}, {999, 0, 1, false}, {25, 0, 22, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CJobSpriteRules::UsesAlternateAttackMotion(c.job, c.sex, c.right, 0, noView, identity), c.alternate)
            << c.job << " " << c.sex << " " << c.right;
}

TEST(CJobSpriteRules, AlternateAttackCombinesTwoWeaponsForDualWielders)
{
    auto view = [](int item) { return item >= 1100 ? 1 : 0; };
    int asked = -1;
    auto real = [&asked](int weaponClass) {
        asked = weaponClass;
        return weaponClass;
    };
    // Sword and dagger held together are class 28, which the assassin family swings second.
    EXPECT_TRUE(CJobSpriteRules::UsesAlternateAttackMotion(12, 0, 1101, 1201, view, real));
    EXPECT_EQ(asked, 28);
    // Any other job takes the view number of the right weapon.
    EXPECT_FALSE(CJobSpriteRules::UsesAlternateAttackMotion(1, 0, 1101, 1201, view, real));
    EXPECT_EQ(asked, 1);
}
