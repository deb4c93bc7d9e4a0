#include "effect/CEZ2STRParticle.h"
#include "tests/skill/NamedEffectFixture.h"

#include <algorithm>
#include <set>

namespace
{

// The skill actions of the HN_, BO_, DK_ and MT_ skills.
class SkillActionsHNTest : public NamedEffectFixture
{
protected:
    std::vector<std::string> Names() const override
    {
        return {"hells_drive_bottom", "hells_drive_00",  "hells_drive_01",  "hells_drive_02",
                "dragonic_breath_hit", "triple_laser", "dragonic_breath", "dragonic_breath_bottom"};
    }
    int Bursts(int owner) const
    {
        return static_cast<int>(Named("hells_drive_00", owner).size() + Named("hells_drive_01", owner).size() +
                                Named("hells_drive_02", owner).size());
    }
};

TEST_F(SkillActionsHNTest, EveryClassOfTheFamilyIsRegisteredWithItsUseState)
{
    const struct
    {
        int skillId, useState;
    } cases[] = {{5451, 58}, {5452, 58}, {5453, 59}, {5454, 58}, {5455, 7},  {5456, 59}, {5457, 59},
                 {5458, 59}, {5459, 59}, {5460, 59}, {5461, 58}, {5462, 58}, {6001, 2},  {6002, 2},
                 {6003, 2},  {6004, 2},  {6005, 2},  {6006, 2}};
    for (const auto& c : cases)
    {
        EXPECT_TRUE(mgr.GetUseState(c.skillId).found) << c.skillId;
        EXPECT_EQ(mgr.GetUseState(c.skillId).value, c.useState) << c.skillId;
    }
    EXPECT_EQ(mgr.GetGroundScopeSize(5455), 7);
    EXPECT_EQ(mgr.GetGroundScopeSize(5457), -2);
    EXPECT_TRUE(mgr.KeepsFacingOnGround(5455));
    EXPECT_TRUE(mgr.KeepsMotionSpeed(6004));
}

TEST_F(SkillActionsHNTest, HellsDriveScattersItsBurstsOverDistinctOffsetsByLevel)
{
    ASSERT_TRUE(mgr.OnSkillEffect(5458, 10, source, target));
    const std::vector<CEZ2STREffectEx*> bottoms = Named("hells_drive_bottom", 0);
    ASSERT_EQ(bottoms.size(), 9u);
    EXPECT_EQ(Bursts(0), 9);
    std::set<float> xs, zs;
    int lastStart = 0;
    for (CEZ2STREffectEx* e : bottoms)
    {
        ASSERT_NE(e, nullptr);
        xs.insert(e->m_position.x - 100.0f);
        zs.insert(e->m_position.z - 200.0f);
        EXPECT_EQ(e->m_position.y, 3.0f);
        lastStart = std::max(lastStart, e->GetStartFrame());
    }
    // Each axis uses each offset -20..20 in steps of 5 once; the last pair waits 256 ms.
    EXPECT_EQ(xs, (std::set<float>{-20, -15, -10, -5, 0, 5, 10, 15, 20}));
    EXPECT_EQ(zs, xs);
    EXPECT_EQ(lastStart, 256 / CEZ2STRParticle::kUpdateMs);
}

TEST_F(SkillActionsHNTest, HellsDriveTakesTheLevelAsOneToTen)
{
    const struct
    {
        int level;
        size_t bursts;
    } cases[] = {{0, 3}, {1, 3}, {3, 3}, {4, 5}, {9, 7}, {10, 9}, {250, 9}, {-7, 3}};
    for (const auto& c : cases)
    {
        g_effectMgr->DeleteAllEffects();
        mgr.OnSkillEffect(5458, c.level, source, nullptr);
        EXPECT_EQ(Named("hells_drive_bottom", 0).size(), c.bursts) << c.level;
    }
    // No source: nothing.
    g_effectMgr->DeleteAllEffects();
    mgr.OnSkillEffect(5458, 10, nullptr, target);
    EXPECT_TRUE(Named("hells_drive_bottom", 0).empty());
}

TEST_F(SkillActionsHNTest, DragonicBreathPlacesFourHitsOnAJitteredGridAroundTheTarget)
{
    mgr.OnSkillUse(6001, source, target, nullptr);
    const std::vector<CEZ2STREffectEx*> hits = Named("dragonic_breath_hit", 0);
    ASSERT_EQ(hits.size(), 4u);
    for (size_t i = 0; i < hits.size(); ++i)
    {
        const float dx = hits[i]->m_position.x - 50.0f, dy = hits[i]->m_position.y - 1.0f;
        const float baseX = static_cast<float>(i % 2) * 10.0f, baseY = static_cast<float>(i / 2) * 10.0f;
        EXPECT_LE(dx, baseX);
        EXPECT_GT(dx, baseX - 10.0f);
        EXPECT_LE(dy, baseY);
        EXPECT_GT(dy, baseY - 10.0f);
        EXPECT_EQ(hits[i]->m_position.z, 60.0f);
    }
}

TEST_F(SkillActionsHNTest, TripleLaserShowsNothingOnTheEffectPacketButOnTheUse)
{
    EXPECT_TRUE(mgr.OnSkillEffect(6003, 5, source, target));
    EXPECT_TRUE(Named("triple_laser", kTarget).empty());
    mgr.OnSkillUse(6003, source, target, nullptr);
    EXPECT_EQ(Named("triple_laser", kTarget).size(), 1u);
    // A name the table lacks launches nothing: the breath's bottom is there, the other not.
    mgr.OnSkillEffect(6002, 5, source, target);
    EXPECT_TRUE(Named("spark_blaster", kTarget).empty());
}

} // namespace
