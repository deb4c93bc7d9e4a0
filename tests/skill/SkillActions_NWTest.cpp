#include "effect/CEZ2STRParticle.h"
#include "tests/skill/NamedEffectFixture.h"

#include <algorithm>

namespace
{

// The skill actions of the NW_ skills.
class SkillActionsNWTest : public NamedEffectFixture
{
protected:
    std::vector<std::string> Names() const override
    {
        return {"the_vigilante_at_night_bottom",
                "the_vigilante_at_night_crack",
                "grenade_fragment_water",
                "grenade_fragment_reset",
                "hasty_fire_in_the_hole_0",
                "hasty_fire_in_the_hole_1",
                "hasty_fire_in_the_hole_2",
                "hasty_fire_in_the_hole_bottom_0",
                "hasty_fire_in_the_hole_bottom_1",
                "hasty_fire_in_the_hole_bottom_2"};
    }
    // The start frames of the placed effects of a name, in launch order.
    std::vector<int> Starts(const char* name) const
    {
        std::vector<int> starts;
        for (CEZ2STREffectEx* e : Named(name, 0))
            starts.push_back(e->GetStartFrame());
        return starts;
    }
    static int Frame(int ms) { return ms / CEZ2STRParticle::kUpdateMs; }
};

TEST_F(SkillActionsNWTest, TheGunsScatterTheirCracksOneAfterAnother)
{
    const struct
    {
        int skillId;
        int cracks;
        float minScale;
    } cases[] = {{5496, 7, 0.5f}, {5497, 4, 0.7f}};
    for (const auto& c : cases)
    {
        g_effectMgr->DeleteAllEffects();
        mgr.OnSkillEffect(c.skillId, 1, source, target);
        EXPECT_EQ(Named("the_vigilante_at_night_bottom", kSource).size(), 1u) << c.skillId;
        const std::vector<int> starts = Starts("the_vigilante_at_night_crack");
        ASSERT_EQ(starts.size(), static_cast<size_t>(c.cracks)) << c.skillId;
        EXPECT_EQ(*std::max_element(starts.begin(), starts.end()), Frame(32 * (c.cracks - 1))) << c.skillId;
    }
    // Without a source the cracks still show; without a target only the flash.
    g_effectMgr->DeleteAllEffects();
    mgr.OnSkillEffect(5497, 1, nullptr, target);
    EXPECT_EQ(Named("the_vigilante_at_night_crack", 0).size(), 4u);
    g_effectMgr->DeleteAllEffects();
    mgr.OnSkillEffect(5497, 1, source, nullptr);
    EXPECT_TRUE(Named("the_vigilante_at_night_crack", 0).empty());
    EXPECT_EQ(Named("the_vigilante_at_night_bottom", kSource).size(), 1u);
}

TEST_F(SkillActionsNWTest, TheGrenadeFragmentsLevelPicksItsElement)
{
    for (int level : {0, 8, -1})
        mgr.OnSkillEffect(5404, level, source, nullptr);
    EXPECT_EQ(g_effectMgr->GetOwnerList(kSource) ? g_effectMgr->GetOwnerList(kSource)->size() : 0u, 0u);
    mgr.OnSkillEffect(5404, 1, source, nullptr);
    mgr.OnSkillEffect(5404, 7, source, nullptr);
    EXPECT_EQ(Named("grenade_fragment_water", kSource).size(), 1u);
    EXPECT_EQ(Named("grenade_fragment_reset", kSource).size(), 1u);
}

TEST_F(SkillActionsNWTest, HastyFireSendsThreeWavesWhoseTwoEffectsShareTheirDelay)
{
    mgr.OnGroundSkill(5411, 0, 0, 1, source);
    for (int k = 0; k < 3; ++k)
    {
        const std::string wave = "hasty_fire_in_the_hole_" + std::to_string(k);
        const std::string bottom = "hasty_fire_in_the_hole_bottom_" + std::to_string(k);
        EXPECT_EQ(Starts(wave.c_str()), std::vector<int>{Frame(288 * k)}) << k;
        EXPECT_EQ(Starts(bottom.c_str()), std::vector<int>{Frame(288 * k)}) << k;
    }
}

} // namespace
