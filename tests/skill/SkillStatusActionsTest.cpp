#include "actor/CSkill.h"
#include "effect/classes/auras/CTalismanMarkEffect.h"
#include "tests/skill/NamedEffectFixture.h"

namespace
{

// The status actions and the ground-unit actions of the newer skills.
class SkillStatusActionsTest : public NamedEffectFixture
{
protected:
    std::vector<std::string> Names() const override
    {
        std::vector<std::string> names = {"intensiveaim_full",
                                          "ske_rising_sun_00",
                                          "ske_rising_sun_01",
                                          "totem_of_tutelary_bottom_start",
                                          "totem_of_tutelary_bottom_loop",
                                          "totem_of_tutelary_start",
                                          "totem_of_tutelary_loop",
                                          "totem_of_tutelary_bottom_end",
                                          "totem_of_tutelary_end",
                                          "ground_gravitation_loop"};
        for (int i = 0; i <= 10; ++i)
            names.push_back((i < 10 ? "intensive_aim_0" : "intensive_aim_") + std::to_string(i));
        return names;
    }
    size_t Count(const char* name, int owner) const { return Named(name, owner).size(); }
};

TEST_F(SkillStatusActionsTest, TheAimCounterShowsOneCountAndTheFullMarkAtTen)
{
    mgr.OnStatusOn(1346, 2, source);
    mgr.OnStatusOn(1346, 3, source);
    EXPECT_EQ(Count("intensive_aim_02", kSource), 0u);
    EXPECT_EQ(Count("intensive_aim_03", kSource), 1u);
    mgr.OnStatusOn(1346, 10, source);
    EXPECT_EQ(Count("intensive_aim_03", kSource), 0u);
    EXPECT_EQ(Count("intensive_aim_10", kSource), 1u);
    EXPECT_EQ(Count("intensiveaim_full", kSource), 1u);
    // Eleven has no picture here: nothing shows.
    mgr.OnStatusOn(1346, 11, source);
    EXPECT_EQ(Count("intensive_aim_10", kSource), 0u);
    EXPECT_EQ(g_effectMgr->GetOwnerList(kSource)->size(), 0u);
    // The aim status ending takes every counter off.
    mgr.OnStatusOn(1346, 10, source);
    mgr.OnStatusOff(1345, 0, source);
    EXPECT_EQ(g_effectMgr->GetOwnerList(kSource)->size(), 0u);
}

TEST_F(SkillStatusActionsTest, ASunStatusLoopsUntilItEndsAndARebuiltActorGetsTheLoopOnly)
{
    mgr.OnStatusOn(1385, 0, source);
    EXPECT_EQ(Count("ske_rising_sun_00", kSource), 1u);
    EXPECT_EQ(Count("ske_rising_sun_01", kSource), 1u);
    mgr.OnStatusOff(1385, 0, source);
    EXPECT_EQ(Count("ske_rising_sun_01", kSource), 0u);
    mgr.OnStatusRestore(1385, 0, target);
    EXPECT_EQ(Count("ske_rising_sun_00", kTarget), 0u);
    EXPECT_EQ(Count("ske_rising_sun_01", kTarget), 1u);
}

TEST_F(SkillStatusActionsTest, ANewGodCountReplacesTheMarksShown)
{
    mgr.OnStatusOn(1360, 0, source);
    mgr.OnStatusOn(1361, 0, source);
    int marks = 0;
    for (CEffect* e : *g_effectMgr->GetOwnerList(kSource))
        marks += e->m_effectId == CTalismanMarkEffect::kEffectId ? 1 : 0;
    EXPECT_EQ(marks, 1);
    // Ending the status with no marks shown does nothing.
    mgr.OnStatusOff(1361, 0, target);
}

TEST_F(SkillStatusActionsTest, ATotemUpdatedTwiceKeepsOneOfEachLoopAndLeavesItsEndsBehind)
{
    auto* totem = new CSkill();
    totem->aid = 900;
    totem->position = {30.0f, 2.0f, 40.0f};
    env.world.AddActor(totem);
    mgr.OnUnitAppear(292, 3, totem, source);
    mgr.OnUnitAppear(292, 3, totem, source);
    EXPECT_EQ(Count("totem_of_tutelary_loop", 900), 1u);
    EXPECT_EQ(Count("totem_of_tutelary_bottom_loop", 900), 1u);
    mgr.OnUnitRemove(292, totem);
    EXPECT_EQ(Count("totem_of_tutelary_loop", 900), 0u);
    EXPECT_EQ(Count("totem_of_tutelary_bottom_loop", 900), 0u);
    const std::vector<CEZ2STREffectEx*> ends = Named("totem_of_tutelary_end", 0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->m_position.x, 30.0f);
    EXPECT_EQ(Count("totem_of_tutelary_bottom_end", 0), 1u);
}

TEST_F(SkillStatusActionsTest, EveryClassOfTheClientIsRegistered)
{
    // 30 status, 91 skill and 11 ground-unit actions among the client's ids (the tests
    // register more, far above them).
    int statuses = 0, skills = 0, units = 0;
    for (int id = 0; id < 10000; ++id)
    {
        statuses += mgr.HasEfstAction(id) ? 1 : 0;
        skills += mgr.GetCastState(id).found ? 1 : 0;
        units += mgr.OnUnitRemove(id, nullptr) ? 1 : 0;
    }
    EXPECT_EQ(statuses, 30);
    EXPECT_EQ(skills, 91);
    EXPECT_EQ(units, 11);
    for (int status : {1345, 1346, 1354, 1360, 1361, 1362, 1363, 1364, 1365, 1366, 1367, 1368, 1377, 1383, 1384,
                       1385, 1386, 1387, 1388, 1389, 1390, 1391, 1392, 1393, 1395, 1420, 1421, 1422, 1423, 1424})
        EXPECT_TRUE(mgr.HasEfstAction(status)) << status;
    EXPECT_FALSE(mgr.HasEfstAction(1344));
    for (int kind : {286, 287, 288, 290, 291, 292, 293, 294, 295, 296, 298})
        EXPECT_TRUE(mgr.OnUnitRemove(kind, nullptr)) << kind;
    EXPECT_FALSE(mgr.OnUnitRemove(285, nullptr));
}

} // namespace
