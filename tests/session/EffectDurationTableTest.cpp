#include "session/CEffectDurationTable.h"
#include "session/CSessionHost.h"
#include "session/CSkillEffectHost.h"
#include "tests/session/CEffectDurationTableAccess.h"

#include <gtest/gtest.h>

namespace
{

class EffectDurationTableTest : public ::testing::Test
{
protected:
    ~EffectDurationTableTest() override { TestAccess<CEffectDurationTable>::Reset(); }
};

TEST_F(EffectDurationTableTest, TheFixedCountsHoldAndTheRuleFillsTheRest)
{
    struct Case
    {
        int id;
        int frames;
    };
    const Case cases[] = {
        // Hand-set counts.
        {0, 50},
        {5, 50},
        {12, 40},
        {22, 270},
        {29, 200},
        {837, 60},
        {61, 250},
        {220, 199},
        {756, 199},
        {221, 150},
        {1051, 999},
        {1059, 350},
        // Their own id.
        {50, 50},
        {300, 300},
        {1096, 1096},
        {2000, 2000},
        {2410, 2410},
        // Markers of effects that last until removed.
        {13, 9999},
        {166, 9999},
        {159, 9999},
        {160, 9999},
        {792, 9999},
        {824, 9999},
        {925, 9999},
        {1040, 9999},
        {1048, 9999},
        {2411, 9999},
        {145, 32797},
        {926, 32797},
        {162, 99999999},
        {163, 99999999},
        {229, 99999999},
        {230, 99999999},
        {297, 99999999},
        {301, 99999999},
        {164, 999999999},
        // The rule below 1096.
        {6, 200},
        {30, 200},
        {157, 200},
        {158, 200},
        {161, 200},
        {1095, 200},
        // Past the last counted id, and outside the table.
        {2412, 0},
        {2413, 0},
        {2999, 0},
        {3000, 0},
        {-1, 0},
        {60000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEffectDurationTable::Get(c.id), c.frames) << c.id;
    int counted = 0;
    for (int id = 0; id < CEffectDurationTable::kSize; ++id)
        counted += CEffectDurationTable::Get(id) != 0;
    // Every id up to the last counted one lives some frames.
    EXPECT_EQ(counted, CEffectDurationTable::kLastCountedId + 1);
}

TEST_F(EffectDurationTableTest, TheSessionWritesHatCountsAndTheEffectHostsReadThem)
{
    CSessionHost session;
    session.SetEffectDuration(2413, 999);
    session.SetEffectDuration(3000, 999); // past the table: nothing
    session.SetEffectDuration(-5, 999);
    EXPECT_EQ(CEffectDurationTable::Get(2413), 999);
    EXPECT_EQ(CEffectDurationTable::Get(3000), 0);
    CSkillEffectHost skills;
    EXPECT_EQ(skills.GetEffectDuration(2413), 999);
    EXPECT_EQ(skills.GetEffectDuration(22), 270);
    TestAccess<CEffectDurationTable>::Reset();
    EXPECT_EQ(CEffectDurationTable::Get(2413), 0);
    EXPECT_EQ(TestAccess<CEffectDurationTable>::BuiltIn(22), 270);
}

} // namespace
