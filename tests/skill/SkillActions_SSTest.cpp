#include "effect/CEZ2STRParticle.h"
#include "session/CSessionMgr.h"
#include "tests/skill/NamedEffectFixture.h"

#include <algorithm>

namespace
{

// The skill actions of the SS_ skills.
class SkillActionsSSTest : public NamedEffectFixture
{
protected:
    std::vector<std::string> Names() const override
    {
        return {"kunaikussetsu", "kunaikussetsu_end", "kunaikussetsu_bottom", "kunaikussetsu_bottom_end",
                "reiketsuhou",   "reiketsuhou_bottom", "hitouakumu",          "hitouakumu_00",
                "hitouakumu_01", "hitouakumu_02",      "tokedasu",            "tokedasu_shadow"};
    }
    void TearDown() override
    {
        g_sessionMgr.m_isMinEffect = 0;
        NamedEffectFixture::TearDown();
    }
    std::vector<int> Starts(const char* name) const
    {
        std::vector<int> starts;
        for (CEZ2STREffectEx* e : Named(name, 0))
            starts.push_back(e->GetStartFrame());
        std::sort(starts.begin(), starts.end());
        return starts;
    }
    static int Frame(int ms) { return ms / CEZ2STRParticle::kUpdateMs; }
};

TEST_F(SkillActionsSSTest, KunaiKussetsuLeavesItsGroundMarksOutWhileEffectsAreThinned)
{
    mgr.OnSkillEffect(5487, 1, source, target);
    EXPECT_EQ(Named("kunaikussetsu_bottom", kTarget).size(), 1u);
    g_effectMgr->DeleteAllEffects();
    g_sessionMgr.m_isMinEffect = 1;
    mgr.OnSkillEffect(5487, 1, source, target);
    EXPECT_EQ(Named("kunaikussetsu", kTarget).size(), 1u);
    EXPECT_EQ(Named("kunaikussetsu_end", kTarget).size(), 1u);
    EXPECT_TRUE(Named("kunaikussetsu_bottom", kTarget).empty());
    EXPECT_TRUE(Named("kunaikussetsu_bottom_end", kTarget).empty());
}

TEST_F(SkillActionsSSTest, ReiketsuhouScattersMoreIcicleWavesAtHigherLevels)
{
    const struct
    {
        int level;
        size_t count;
    } cases[] = {{1, 5}, {5, 5}, {6, 6}, {8, 6}, {9, 7}, {10, 7}, {12, 7}, {-3, 7}};
    for (const auto& c : cases)
    {
        g_effectMgr->DeleteAllEffects();
        mgr.OnGroundSkill(5489, 0, 0, c.level, source);
        const std::vector<int> starts = Starts("reiketsuhou");
        ASSERT_EQ(starts.size(), c.count) << c.level;
        EXPECT_EQ(starts.back(), Frame(80 * static_cast<int>(c.count - 1))) << c.level;
        // Each lands within 2.5 n units of the cell centre on both ground axes.
        for (CEZ2STREffectEx* e : Named("reiketsuhou", 0))
        {
            EXPECT_LE(std::abs(e->m_position.x), 2.5f * static_cast<float>(c.count) + 0.01f);
            EXPECT_LE(std::abs(e->m_position.z), 2.5f * static_cast<float>(c.count) + 0.01f);
        }
        EXPECT_EQ(Named("reiketsuhou_bottom", 0).size(), 1u);
    }
}

TEST_F(SkillActionsSSTest, HitouakumuSpreadsThreeRingsInTurn)
{
    mgr.OnSkillEffect(5494, 1, source, nullptr);
    EXPECT_EQ(Named("hitouakumu", 0).size(), 1u);
    size_t all = 0;
    for (int ring = 0; ring < 3; ++ring)
    {
        const std::string name = "hitouakumu_0" + std::to_string(ring);
        const std::vector<int> starts = Starts(name.c_str());
        ASSERT_GE(starts.size(), 15u);
        ASSERT_LE(starts.size(), 19u);
        all += starts.size();
        // The ring's delays are (10 r .. 10 r + m - 1) x 32 ms, each once.
        for (size_t i = 0; i < starts.size(); ++i)
            EXPECT_EQ(starts[i], Frame((10 * ring + static_cast<int>(i)) * 32)) << ring;
    }
    EXPECT_GE(all, 45u);
    EXPECT_LE(all, 57u);
}

TEST_F(SkillActionsSSTest, TokedasuMarksTheCellEvenWithoutAUser)
{
    mgr.OnGroundSkill(5476, 0, 0, 1, nullptr);
    EXPECT_EQ(Named("tokedasu", 0).size(), 1u);
    mgr.OnGroundSkill(5476, 0, 0, 1, source);
    EXPECT_EQ(Named("tokedasu_shadow", kSource).size(), 1u);
}

} // namespace
