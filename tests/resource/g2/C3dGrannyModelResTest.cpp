#include "resource/C3dGrannyModelRes.h"

#include <gtest/gtest.h>

TEST(C3dGrannyModelResTest, ModelNumberIsTheDigitAfterTheFirstUnderscoreFromZeroToNine)
{
    const std::pair<const char*, int> cases[] = {
        {"model\\3dmob\\monster_3.gr2", 3}, {"a_0.gr2", 0}, {"a_9x.gr2", 9}, {"a_10.gr2", -1},
        {"a_-1.gr2", -1},                   {"a_.gr2", -1}, {"nounderscore.gr2", -1}, {"a_b_2.gr2", -1},
    };
    for (auto [name, expected] : cases)
        EXPECT_EQ(C3dGrannyModelRes::ParseModelNumber(name), expected) << name;
}

TEST(C3dGrannyModelResTest, LoadsFailWithoutTheRuntime)
{
    C3dGrannyModelRes model;
    EXPECT_FALSE(model.Load("model\\3dmob\\monster_3.gr2"));
    EXPECT_EQ(model.GetModelNumber(), 3);
    EXPECT_FALSE(model.Load("model\\3dmob\\monster_-1.gr2"));
    EXPECT_EQ(model.GetModelNumber(), -1);
}
