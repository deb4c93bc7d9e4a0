#include "actor/ActorHooks.h"
#include "actor/CSkill.h"
#include "effect/classes/auras/CTalismanMarkEffect.h"
#include "tests/actor/StubVelEffect.h"
#include "tests/skill/NamedEffectFixture.h"
#include "tests/support/ScopedRestore.h"

#include <functional>
#include <memory>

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
                                          "ground_gravitation_bottom_loop",
                                          "ground_gravitation_loop",
                                          "marine_festival_of_ki_sul",
                                          "kagekakusi"};
        for (int i = 0; i <= 10; ++i)
            names.push_back((i < 10 ? "intensive_aim_0" : "intensive_aim_") + std::to_string(i));
        return names;
    }
    size_t Count(const char* name, int owner) const { return Named(name, owner).size(); }
    // The numbered effects of one id that an owner holds.
    std::vector<CEffect*> Numbered(int effectId, int owner) const
    {
        std::vector<CEffect*> found;
        if (const std::vector<CEffect*>* list = g_effectMgr->GetOwnerList(owner))
            for (CEffect* e : *list)
                if (e->m_effectId == effectId)
                    found.push_back(e);
        return found;
    }
    // A ground unit of the world at a place.
    CSkill* AddUnit(int aid, Vec3f at)
    {
        auto* unit = new CSkill();
        unit->aid = aid;
        unit->position = at;
        env.world.AddActor(unit);
        return unit;
    }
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

// The shadow cloak greys the actor with its launcher's shadow (963) as often as it was
// put on or restored, and taking it off lifts every one of them.
TEST_F(SkillStatusActionsTest, TheShadowCloakLeavesItsMarkBehindAndLiftsEveryShadow)
{
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld};
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect};
    g_actorHooks.currentWorld = [this] { return &env.world; };
    g_actorHooks.makeVelEffect = &StubVelEffect::Make;

    mgr.OnStatusOn(1393, 0, source);
    const std::vector<CEZ2STREffectEx*> marks = Named("kagekakusi", 0);
    ASSERT_EQ(marks.size(), 1u) << "placed where the actor stands, owned by nobody";
    EXPECT_EQ(marks[0]->m_position.x, 100.0f);
    EXPECT_EQ(marks[0]->m_position.z, 200.0f);
    mgr.OnStatusRestore(1393, 0, source);
    mgr.OnStatusRestore(1393, 0, source);
    EXPECT_EQ(Count("kagekakusi", 0), 1u) << "a rebuilt actor gets the shadow only";
    EXPECT_EQ(CountEffects(*source, 963), 3);

    std::vector<std::unique_ptr<StubVelEffect>> lifted;
    for (IVelEffect* effect : source->GetEffects())
        lifted.emplace_back(dynamic_cast<StubVelEffect*>(effect));
    mgr.OnStatusOff(1393, 0, source);
    EXPECT_EQ(CountEffects(*source, 963), 0);
    EXPECT_FALSE(source->HasEffect(963));
    EXPECT_EQ(Count("kagekakusi", 0), 1u) << "the mark on the ground ends by itself";
}

// A festival plays out whether its status ends or not; the communion's two auras go with it.
TEST_F(SkillStatusActionsTest, AFestivalOutlastsItsStatus)
{
    mgr.OnStatusOn(1367, 0, source);
    mgr.OnStatusOff(1367, 0, source);
    EXPECT_EQ(Count("marine_festival_of_ki_sul", kSource), 1u);
    mgr.OnStatusRestore(1367, 0, target);
    EXPECT_EQ(Count("marine_festival_of_ki_sul", kTarget), 0u) << "a rebuilt actor does not see it again";
}

// The star burst's aura (2348) comes with the status and a rebuilt actor, and goes with it.
TEST_F(SkillStatusActionsTest, TheStarBurstAuraLastsWithItsStatus)
{
    mgr.OnStatusOn(1391, 0, source);
    EXPECT_EQ(Numbered(2348, kSource).size(), 1u);
    mgr.OnStatusOff(1391, 0, source);
    EXPECT_TRUE(Numbered(2348, kSource).empty());
    mgr.OnStatusRestore(1391, 0, target);
    EXPECT_EQ(Numbered(2348, kTarget).size(), 1u);
}

// The galaxy, the star cannon and the grenades take the unit's level as their colour
// parameter at the unit's place; the wind shuriken flies from its owner to the unit and
// needs the owner.
TEST_F(SkillStatusActionsTest, GroundUnitsLaunchTheirEffectWithTheLevelOrFromTheirOwner)
{
    const struct
    {
        int kind, effectId;
    } levelled[] = {{286, 2349}, {287, 2350}, {288, 2351}};
    int aid = 910;
    for (const auto& c : levelled)
    {
        CSkill* unit = AddUnit(aid, {30.0f, 2.0f, 40.0f});
        mgr.OnUnitAppear(c.kind, 4, unit, nullptr);
        const std::vector<CEffect*> made = Numbered(c.effectId, aid);
        ASSERT_EQ(made.size(), 1u) << c.kind;
        EXPECT_EQ(made[0]->m_colourParam, 4) << c.kind;
        EXPECT_EQ(made[0]->m_position.x, 30.0f) << c.kind;
        EXPECT_EQ(made[0]->m_position.z, 40.0f) << c.kind;
        ++aid;
    }

    CSkill* shuriken = AddUnit(920, {30.0f, 2.0f, 40.0f});
    mgr.OnUnitAppear(290, 1, shuriken, nullptr);
    EXPECT_TRUE(Numbered(2352, 920).empty()) << "no owner, no shuriken";
    mgr.OnUnitAppear(290, 1, shuriken, source);
    const std::vector<CEffect*> flying = Numbered(2352, 920);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->m_position.x, 100.0f) << "it starts at the owner";
    EXPECT_EQ(flying[0]->m_targetGid, 920);
}

// The gravitation's loops do not vanish with the unit: they fade out.
TEST_F(SkillStatusActionsTest, TheGravitationsLoopsFadeWhenTheUnitGoes)
{
    CSkill* unit = AddUnit(930, {30.0f, 2.0f, 40.0f});
    mgr.OnUnitAppear(296, 1, unit, nullptr);
    mgr.OnUnitRemove(296, unit);
    for (const char* loop : {"ground_gravitation_bottom_loop", "ground_gravitation_loop"})
    {
        const std::vector<CEZ2STREffectEx*> left = Named(loop, 930);
        ASSERT_EQ(left.size(), 1u) << loop;
        EXPECT_TRUE(left[0]->IsFadingOut()) << loop;
    }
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
