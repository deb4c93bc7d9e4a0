#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using ScreenSparkleTest = RoutineTest;

int SoundsNamed(const LauncherTestRig& rig, const std::string& name)
{
    int count = 0;
    for (const auto& s : rig.env.sounds)
        count += s.name == name;
    return count;
}

TEST_F(ScreenSparkleTest, SparklesComeEveryEvenFrameFadingOverTwentyOfTheirFiftyFrames)
{
    struct Case
    {
        int id;
        float lift; // how far above the master's bearing point the sparkle sits
        float scaleSpeed;
    };
    for (const Case& c : {Case{813, 20.0f, 0.015f}, Case{847, 5.0f, -0.015f}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 10);
        std::vector<int> launchFrames;
        for (int frame = 0; frame < 10; ++frame)
        {
            const size_t before = effect->m_prims.size();
            const bool kept = Run(effect);
            if (!kept)
                break;
            if (effect->m_prims.size() != before)
                launchFrames.push_back(frame);
            // The sparkle of this frame.
            if (frame == 8)
            {
                const CEffectPrim* prim = Prims(effect).back();
                EXPECT_EQ(prim->primId, 16);
                EXPECT_EQ(prim->duration, 50);
                EXPECT_FLOAT_EQ(prim->maxAlpha, 200.0f);
                EXPECT_FLOAT_EQ(prim->alphaSpeed, 10.0f);
                EXPECT_EQ(prim->fadeOutFrame, 30);
                EXPECT_FLOAT_EQ(prim->scaleSpeed, c.scaleSpeed);
                EXPECT_FLOAT_EQ(prim->size, 0.18f);
                EXPECT_GE(prim->width, 3.0f);
                EXPECT_LE(prim->width, 8.9f);
                EXPECT_EQ(prim->segments[0].state, 0);
                EXPECT_EQ(TextureName(prim), platform::AcpLiteral("effect\\ac_center2.tga"));
                // 3 to 9 out on the ground, lifted.
                const float out = std::hypot(prim->relPos.x, prim->relPos.z);
                EXPECT_GE(out, 2.99f);
                EXPECT_LE(out, 9.01f);
                EXPECT_FLOAT_EQ(prim->relPos.y, -c.lift);
            }
        }
        // A launcher of duration 10 launches five sparkles.
        EXPECT_EQ(launchFrames, (std::vector<int>{0, 2, 4, 6, 8}));
    }
}

TEST_F(ScreenSparkleTest, SparkleColoursFollowTheirRoutineAndKind)
{
    // 813: each channel white or grey; 847 kind 1 a red with equal green and blue, kind 2
    // a blue with equal red and green.
    struct Case
    {
        int id;
        bool (*fits)(int32_t r, int32_t g, int32_t b);
    };
    const Case cases[] = {
        {813, [](int32_t r, int32_t g, int32_t b)
         { return (r == 255 || r == 140) && (g == 255 || g == 140) && (b == 255 || b == 140); }},
        {847, [](int32_t r, int32_t g, int32_t b) { return r == 255 && g == b && g >= 0 && g <= 255; }},
        {848, [](int32_t r, int32_t g, int32_t b) { return b == 255 && r == g && r >= 0 && r <= 255; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, 40));
        bool grey = false;
        int sparkles = 0;
        for (const CEffectPrim* prim : Prims(effect))
        {
            if (prim->primId != 16)
                continue;
            ++sparkles;
            EXPECT_TRUE(c.fits(prim->red, prim->green, prim->blue))
                << prim->red << " " << prim->green << " " << prim->blue;
            grey = grey || prim->green != 255;
        }
        EXPECT_EQ(sparkles, 20);
        // Twenty sparkles are not all plain white.
        EXPECT_TRUE(grey);
    }
}

TEST_F(ScreenSparkleTest, StatusIconsRiseOrSinkWithTheirSoundAndSparkles)
{
    struct Case
    {
        int id;
        std::string icon;
        std::string sound;
        float scale, scaleSpeed, relY, angle;
        int32_t red, green, blue;
    };
    const Case cases[] = {
        {2288, "effect\\status_effect\\C_rate_Up.bmp", "effect\\EF_IncAgility.wav", 1.5f, -0.018f, 0.0f, 0.0f,
         0, 255, 255},
        {2289, "effect\\status_effect\\C_rate_Down.bmp", "effect\\EF_DecAgility.wav", 1.0f, -0.01f, -80.0f,
         180.0f, 255, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, 4));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 3u); // the icon, sparkles on frames 0 and 2
        const CEffectPrim* icon = prims[0];
        EXPECT_EQ(icon->primId, 0);
        EXPECT_EQ(TextureName(icon), platform::AcpLiteral(c.icon.c_str()));
        // The test pictures are 2 by 2.
        EXPECT_FLOAT_EQ(icon->width, 1.25f);
        EXPECT_FLOAT_EQ(icon->size, 1.25f);
        EXPECT_EQ(icon->segments[0].state, 99);
        EXPECT_EQ(icon->duration, 100);
        EXPECT_EQ(icon->fadeOutFrame, 85);
        EXPECT_FLOAT_EQ(icon->alphaSpeed, 200.0f / 15.0f);
        EXPECT_FLOAT_EQ(icon->scale, c.scale);
        EXPECT_FLOAT_EQ(icon->scaleSpeed, c.scaleSpeed);
        EXPECT_FLOAT_EQ(icon->relPos.y, c.relY);
        EXPECT_FLOAT_EQ(icon->angle, c.angle);
        EXPECT_EQ(SoundsNamed(rig, c.sound), 1);
        for (size_t i = 1; i < prims.size(); ++i)
        {
            EXPECT_EQ(prims[i]->primId, 16);
            EXPECT_EQ(prims[i]->segments[0].state, 99);
            EXPECT_EQ(prims[i]->duration, 50);
            EXPECT_EQ(prims[i]->red, c.red);
            EXPECT_EQ(prims[i]->green, c.green);
            EXPECT_EQ(prims[i]->blue, c.blue);
        }
    }
}

TEST_F(ScreenSparkleTest, AStatusIconWithoutATextureEndsTheEffectSilently)
{
    // Without a render device the texture manager has no placeholder and answers null.
    g_texMgr.DeleteAll();
    render.reset();
    rig.env.sounds.clear();
    CVelEffect* effect = Start(2290, 100);
    EXPECT_FALSE(Run(effect));
    EXPECT_TRUE(rig.env.sounds.empty());
}

TEST_F(ScreenSparkleTest, CloakingDarkensTheMasterEveryFrameUntilTheEffectGoes)
{
    CVelEffect* effect = Start(809, 5);
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(rig.master->GetArgb(), 50u << 24);
    EXPECT_EQ(SoundsNamed(rig, "effect\\assasin_cloaking.wav"), 1);
    // Something else colours the master and it walks on: the next pass darkens it again
    // and the cloaking stays where it began.
    rig.master->SetArgb(255, 200, 200, 200);
    rig.master->position.x = 90.0f;
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(rig.master->GetArgb(), 50u << 24);
    EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
    // Once the world lets the effect go the master is drawn in its own colour again.
    for (int pass = 0; pass < 10; ++pass)
        rig.env.world.ProcessGameObjects();
    EXPECT_EQ(rig.master->FindEffect(809), nullptr);
    EXPECT_EQ(rig.master->GetArgb() >> 24, 255u);
}

TEST_F(ScreenSparkleTest, ThePortalGlowsOnFrameZeroRingsOnOneAndTwoAndSparklesEveryTenth)
{
    for (int colour : {0, 1})
    {
        SCOPED_TRACE(colour);
        Reset();
        CVelEffect* effect = Start(colour == 0 ? 321 : 1185, 100);
        ASSERT_TRUE(Run(effect, 21));
        std::vector<int> ids;
        for (const CEffectPrim* prim : Prims(effect))
            ids.push_back(prim->primId);
        EXPECT_EQ(ids, (std::vector<int>{12, 7, 65, 65, 7, 7}));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        const CEffectPrim* glow = prims[0];
        EXPECT_EQ(glow->duration, CVelEffect::kRestartDuration);
        EXPECT_FLOAT_EQ(glow->alphaSpeed, 12.8f);
        EXPECT_EQ(TextureName(glow), platform::AcpLiteral("effect\\alpha_down.tga"));
        const CEffectPrim* first = prims[2];
        const CEffectPrim* second = prims[3];
        EXPECT_FLOAT_EQ(first->height, colour == 0 ? 11.0f : 18.0f);
        EXPECT_FLOAT_EQ(second->height, colour == 0 ? 4.0f : 18.0f);
        EXPECT_EQ(TextureName(first),
                  platform::AcpLiteral(colour == 0 ? "effect\\ring_blue.tga" : "effect\\ring_red.tga"));
        const float firstScales[] = {2.5f, 5.0f, 7.5f, 10.0f};
        const int secondSteps[] = {271, 1, 91, 181};
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_FLOAT_EQ(first->segments[k].scale, firstScales[k]);
            EXPECT_FLOAT_EQ(first->segments[k].distance, firstScales[k]);
            EXPECT_EQ(second->segments[k].angleStep, secondSteps[k]);
            EXPECT_EQ(second->segments[k].angle2, 360);
        }
        const CEffectPrim* spark = prims[1];
        EXPECT_EQ(spark->duration, 70);
        EXPECT_EQ(spark->fadeOutFrame, 47);
        EXPECT_TRUE(spark->radius == 4.5f || spark->radius == 5.25f) << spark->radius;
        EXPECT_NEAR(std::hypot(spark->relPos.x, spark->relPos.z), spark->radius, 1e-4);
        EXPECT_FLOAT_EQ(spark->riseAccel, 0.3f / 70.0f / 1.5f);
    }
}

TEST_F(ScreenSparkleTest, ThePortalsRestartSetsTheCountBackAndRelaunchesAllButTheGlow)
{
    CVelEffect* effect = Start(321, 100);
    ASSERT_TRUE(Run(effect, 3));
    const size_t before = effect->m_prims.size();
    effect->m_frame = CVelEffect::kRestartFrame;
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(effect->m_frame, 1);
    EXPECT_EQ(effect->m_duration, 100);
    EXPECT_EQ(effect->m_prims.size(), before);
    ASSERT_TRUE(Run(effect, 10)); // frames 1 to 10
    std::vector<int> ids;
    const std::vector<CEffectPrim*> prims = Prims(effect);
    for (size_t i = before; i < prims.size(); ++i)
        ids.push_back(prims[i]->primId);
    EXPECT_EQ(ids, (std::vector<int>{65, 65, 7}));
}

} // namespace
