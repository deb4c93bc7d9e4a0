#include "3dlib/CTexMgr.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CParticle.h"
#include "effect/classes/auras/CStarEmperorEffect.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/classes/EffectPictures.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace
{

class StarEmperorEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.RunLua("function IsForceRenderEffect(id) return false end\n"
                   "function GetTableSizeForC(name) return 0 end\n");
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
    }
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
    }

    CStarEmperorEffect* Launch(int id)
    {
        SEffectLaunchInfo info;
        info.effectId = id;
        return dynamic_cast<CStarEmperorEffect*>(g_effectMgr->LaunchEffect(info));
    }

    FakeEffectEnvironment env;
};

TEST_F(StarEmperorEffectTest, ScaleAndAlphaFollowTheAgeForBothForms)
{
    CStarEmperorEffect* grow = Launch(CStarEmperorEffect::kGrowId);
    CStarEmperorEffect* collapse = Launch(CStarEmperorEffect::kCollapseId);
    ASSERT_NE(grow, nullptr);
    ASSERT_NE(collapse, nullptr);
    EXPECT_EQ(grow->m_duration, 30);
    EXPECT_EQ(collapse->m_duration, 60);
    struct Case
    {
        CStarEmperorEffect* effect;
        int age;
        float scale;
        int alpha;
    };
    const std::vector<Case> cases = {
        {grow, 0, 1.131f, 17},     {grow, 13, 14.088f, 238}, {grow, 14, 14.95f, 255},
        {grow, 15, 15.793f, 238},  {grow, 29, 25.588f, 0},
        // The collapsing form climbs past full opacity in its middle: kept at 255.
        {collapse, 0, 30.044f, 255}, {collapse, 26, 4.504f, 68}, {collapse, 30, 0.0f, 0},
        {collapse, 45, 16.1f, 255},  {collapse, 59, 29.181f, 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.effect->m_effectId << " age " << c.age);
        const int step = c.effect->StepAt(c.age);
        EXPECT_NEAR(c.effect->SphereScale(step), c.scale, 2e-2f);
        EXPECT_EQ(c.effect->AlphaAt(c.age, step), c.alpha);
    }
    // The first tick's sphere and ring.
    g_effectMgr->ProcessAll();
    const CParticle& quad = *grow->GetSphere()[0];
    EXPECT_EQ(quad.alpha, 17);
    EXPECT_NEAR(quad.transform.GetRow(0).x, 1.131f * std::cos(3.0f * 3.1415927f / 180.0f), 2e-3f);
    const CParticle& segment = *grow->GetRing()[1];
    EXPECT_NEAR(segment.corners[0].x, (1.75f - 1.75f / 60.0f) * std::cos(36.0f * 3.1415927f / 180.0f), 2e-3f);
    EXPECT_FLOAT_EQ(segment.corners[2].x, 0.0f); // no inner edge until the ring is 12 wide
    EXPECT_EQ(segment.renderFlags, 513);
    EXPECT_EQ(quad.renderFlags, 1);
}

TEST_F(StarEmperorEffectTest, TheSphereCoversThePolesAndTheEffectPlaysItsDuration)
{
    CStarEmperorEffect* grow = Launch(CStarEmperorEffect::kGrowId);
    ASSERT_EQ(grow->GetSphere().size(), 72u);
    ASSERT_EQ(grow->GetRing().size(), 10u);
    // Band 0 starts at a pole, band 5 ends at the other; sector windows of the texture.
    const CParticle& first = *grow->GetSphere()[0];
    EXPECT_NEAR(std::abs(first.corners[0].y), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(grow->GetSphere()[71]->corners[3].y), 1.0f, 1e-5f);
    EXPECT_NEAR(first.fparam[3], 1.0f / 12.0f, 1e-6f);
    EXPECT_NEAR(grow->GetSphere()[71]->fparam[1], 1.0f, 1e-6f);
    EXPECT_TRUE(env.sounds.empty());
    for (int tick = 0; tick < 29; ++tick)
        g_effectMgr->ProcessAll();
    EXPECT_TRUE(g_effectMgr->HasEffect(0, CStarEmperorEffect::kGrowId));
    g_effectMgr->ProcessAll();
    g_effectMgr->ProcessAll();
    EXPECT_FALSE(g_effectMgr->HasEffect(0, CStarEmperorEffect::kGrowId));

    // The collapsing form has its two pillar sounds.
    Launch(CStarEmperorEffect::kCollapseId);
    for (int tick = 0; tick < 32; ++tick)
        g_effectMgr->ProcessAll();
    ASSERT_EQ(env.sounds.size(), 2u);
    EXPECT_EQ(env.sounds[1].name, "effect\\wizard_fire_pillar_b.wav");
}

TEST_F(StarEmperorEffectTest, TheGrowingSphereMatchesItsGolden)
{
    g_texMgr.SetImageSource(effect_pictures::Serve(effect_pictures::StarSphere()));
    {
        RenderRig rig(2, 160, 120);
        ASSERT_EQ(rig.result, 0);
        Matrix tilt;
        tilt.MakeRotateX(-0.5f);
        Matrix back;
        back.MakeTranslate(0.0f, 0.0f, 90.0f);
        env.view.Multiply(tilt, back);
        CStarEmperorEffect* star = Launch(CStarEmperorEffect::kGrowId);
        ASSERT_NE(star, nullptr);
        CRenderer& r = *rig.renderer;
        for (int frame = 0; frame < 10; ++frame)
        {
            g_effectMgr->ProcessAll();
            r.SetBackgroundColor(0xFF081018);
            r.ClearBackground();
            g_effectMgr->RenderAll();
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
        }
        ExpectMatchesGolden(rig.window, (std::filesystem::path(__FILE__).parent_path().parent_path() / "golden" /
                                         "star_sphere.png")
                                            .string());
        CEffectMgr::DestroyInstance();
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

} // namespace
