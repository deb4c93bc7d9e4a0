#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using AmbientSprayTest = RoutineTest;

TEST_F(AmbientSprayTest, StarFieldsCountsStylesAndPlacesAroundThePlayer)
{
    struct Case
    {
        int id;
        size_t count;
        std::vector<uint8_t> styles; // mode3 of the primitives in launch order, cycling
    };
    const Case cases[] = {
        {229, 40, {0}},
        {230, 60, {0}},
        {515, 80, {12}},
        {592, 80, {14}},
        {945, 65, {23}},
        {1145, 65, {25}},
        {1115, 160, {14, 16, 17, 24}},
    };
    rig.env.playerPosition = Vec3f{100.0f, -200.0f, 300.0f};
    rig.env.hasPlayer = true;
    rig.env.groundHeight = -7.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->position.x, 100.0f);
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), c.count);
        for (size_t i = 0; i < prims.size(); ++i)
        {
            const CEffectPrim* prim = prims[i];
            EXPECT_EQ(prim->primId, 33);
            for (int k = 0; k < 4; ++k)
            {
                const SPrimSegment& s = prim->segments[k];
                EXPECT_EQ(s.pointDone[2], c.styles[i % c.styles.size()]);
                EXPECT_GE(s.angleStep, 300);
                EXPECT_LT(s.angleStep, 500);
                const float dx = s.corners[0].x - 100.0f;
                const float dz = s.corners[0].z - 300.0f;
                if (c.id == 515)
                {
                    // Fog 20 to 24 above the ground at its point.
                    EXPECT_LE(s.corners[0].y, -27.0f);
                    EXPECT_GE(s.corners[0].y, -31.0f);
                    EXPECT_LE(std::fabs(dx), 150.0f);
                }
                else if (c.id == 945 || c.id == 1145)
                {
                    EXPECT_GE(std::fabs(dx), 25.0f);
                    EXPECT_LE(std::fabs(dx), 224.0f);
                    EXPECT_GE(std::fabs(dz), 25.0f);
                    EXPECT_LE(std::fabs(dz), 224.0f);
                }
            }
        }
        Reset();
    }
    // The wide field spreads its stars twice as far.
    rig.env.worldName = "ecl_fild01.rsw";
    CVelEffect* wide = Start(945, 100);
    ASSERT_TRUE(Run(wide));
    float farthest = 0.0f;
    for (const CEffectPrim* prim : Prims(wide))
        for (const SPrimSegment& s : prim->segments)
            farthest = std::max(farthest, std::fabs(s.corners[0].x - 100.0f));
    EXPECT_GT(farthest, 224.0f);
    EXPECT_LE(farthest, 424.0f);
}

TEST_F(AmbientSprayTest, HighCloudsWaitWhileThePlayerStandsLow)
{
    rig.env.hasPlayer = true;
    for (float y : {-100.0f, -200.0f})
    {
        rig.env.playerPosition = Vec3f{0.0f, y, 0.0f};
        CVelEffect* effect = Start(229, 100);
        ASSERT_TRUE(Run(effect));
        for (const SPrimSegment& s : Prims(effect)[0]->segments)
        {
            EXPECT_EQ(s.frameCounter, y > -152.0f ? 300 : 0);
            EXPECT_FLOAT_EQ(s.profile[6], -152.0f);
        }
        Reset();
    }
}

TEST_F(AmbientSprayTest, RestartFrames)
{
    // The star field starts over only on exactly the restart frame, the sparks on any later one.
    struct Case
    {
        int id;
        int frame;
        bool launches;
    };
    const Case cases[] = {{757, 99999998, true},   {757, 100000000, true}, {229, 99999998, true},
                          {229, 100000000, false}, {757, 10, true},        {757, 11, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.frame);
        CVelEffect* effect = Start(c.id, 100);
        effect->m_frame = c.frame;
        if (c.id == 229)
            effect->ProcessStar(0);
        else
            effect->ProcessEffect757("effect\\emp shock.tga", 0);
        EXPECT_EQ(Prims(effect).size(), c.launches ? 1u : 0u);
        if (c.frame >= CVelEffect::kRestartFrame && c.launches)
        {
            EXPECT_EQ(effect->m_frame, 0);
            EXPECT_EQ(effect->m_duration, CVelEffect::kRestartDuration);
            EXPECT_EQ(Prims(effect)[0]->duration, CVelEffect::kRestartDuration);
        }
        Reset();
    }
    CVelEffect* sparks = Start(757, 100);
    ASSERT_TRUE(Run(sparks, 12));
    ASSERT_EQ(Prims(sparks).size(), 2u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(Prims(sparks)[0]->segments[k].frameCounter, -20 * k);
        EXPECT_FLOAT_EQ(Prims(sparks)[0]->segments[k].profile[3], static_cast<float>(k));
    }
}

TEST_F(AmbientSprayTest, CoinsCountedByTheTarget)
{
    struct Case
    {
        int id;
        float count;
        std::vector<float> angles;
        std::vector<uint8_t> modes;
        std::vector<float> scales;
    };
    const Case cases[] = {
        {228, 3.0f, {0, 72, 144}, {0, 0, 0}, {2, 2, 2}},
        {228, 8.0f, {0, 72, 144, 216, 288}, {20, 20, 20, 0, 0}, {2, 2, 2, 2, 2}},
        {228, 12.0f, {0, 72, 144, 216, 288}, {21, 21, 20, 20, 20}, {2, 2, 2, 2, 2}},
        {629, 4.0f, {0, 90, 180, 270}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {629, 7.0f, {0, 72, 144, 216, 288}, {1, 1, 1, 1, 1}, {2, 2, 1, 1, 1}},
        {504, 2.0f, {0, 72}, {0, 0}, {1.3f, 1.3f}},
        {228, 0.0f, {}, {}, {}},
        {228, -3.0f, {}, {}, {}},
        {228, 1e20f, {0, 72, 144, 216, 288}, {21, 21, 21, 21, 21}, {2, 2, 2, 2, 2}},
        {228, std::nanf(""), {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.count);
        CVelEffect* effect = Start(c.id, 100);
        effect->m_targetPos = Vec3f{c.count, 0.0f, 0.0f};
        ASSERT_TRUE(Run(effect));
        std::vector<float> angles, scales;
        std::vector<uint8_t> modes;
        for (const CEffectPrim* coin : Prims(effect))
        {
            EXPECT_EQ(coin->primId, 32);
            angles.push_back(coin->segments[0].profile[6]);
            modes.push_back(coin->segments[0].pointDone[0]);
            scales.push_back(coin->segments[0].scale);
        }
        EXPECT_EQ(angles, c.angles);
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(scales, c.scales);
        if (!Prims(effect).empty())
        {
            EXPECT_EQ(effect->m_curPrim, Prims(effect).back());
        }
        Reset();
    }
    // The elemental spheres turn by a random angle and take their kind as their mode.
    CVelEffect* fire = Start(735, 100);
    fire->m_targetPos = Vec3f{2.0f, 0.0f, 0.0f};
    ASSERT_TRUE(Run(fire));
    ASSERT_EQ(Prims(fire).size(), 2u);
    EXPECT_EQ(TextureName(Prims(fire)[0]), "effect\\fire-1.bmp");
    EXPECT_EQ(Prims(fire)[0]->segments[0].pointDone[0], 10);
    EXPECT_FLOAT_EQ(Prims(fire)[0]->segments[0].scale, 6.0f);
    EXPECT_LT(Prims(fire)[1]->segments[0].profile[6], 360.0f);
}

TEST_F(AmbientSprayTest, FlakesPetalsColumnAndLateFlash)
{
    // Flakes on even frames only, each living 50 frames and fading over 20.
    CVelEffect* spray = Start(456, 100);
    ASSERT_TRUE(Run(spray, 5));
    ASSERT_EQ(Prims(spray).size(), 3u);
    const CEffectPrim* flake = Prims(spray)[0];
    EXPECT_EQ(flake->primId, 16);
    EXPECT_EQ(flake->duration, 50);
    EXPECT_EQ(flake->fadeOutFrame, 30);
    EXPECT_FLOAT_EQ(flake->alphaSpeed, 3.0f);
    EXPECT_FLOAT_EQ(flake->maxAlpha, 60.0f);
    const float out = std::hypot(flake->relPos.x, flake->relPos.z);
    EXPECT_GE(out, 2.0f - 1e-3f);
    EXPECT_LE(out, 8.0f + 1e-3f);
    EXPECT_EQ(TextureName(flake), "effect\\ac_center2.tga");
    ASSERT_FALSE(rig.env.sounds.empty());
    EXPECT_EQ(rig.env.sounds.back().name, "effect\\EF_IncAgility.wav");
    Reset();

    // Fifty petals, each call with its wedding bell.
    rig.env.sounds.clear();
    CVelEffect* petals = Start(347, 100);
    ASSERT_TRUE(Run(petals));
    EXPECT_EQ(Prims(petals).size(), 50u);
    EXPECT_EQ(rig.env.sounds.size(), 50u);
    for (const SPrimSegment& s : Prims(petals)[7]->segments)
    {
        EXPECT_LE(s.corners[0].y, -110.0f);
        EXPECT_GT(s.corners[0].y, -160.0f);
        EXPECT_LE(std::fabs(s.corners[0].x), 50.0f);
    }
    Reset();

    // The column's height from the first parameter, 50 below 1.
    for (float p : {0.5f, 120.0f})
    {
        CVelEffect* column = Start(665, 100);
        column->m_params[0] = p;
        ASSERT_TRUE(Run(column));
        const CEffectPrim* c = Prims(column)[0];
        const float h = p > 1.0f ? p : 50.0f;
        EXPECT_FLOAT_EQ(c->segments[0].corners[2].y, -h);
        EXPECT_EQ(c->segments[0].pointDone[4], static_cast<uint8_t>(h));
        EXPECT_EQ(c->segments[3].state, 1);
        Reset();
    }

    // The late flash comes on frame 100 and not in a shorter effect.
    CVelEffect* late = Start(340, 100);
    ASSERT_FALSE(Run(late, 100));
    Reset();
    late = Start(340, 120);
    ASSERT_TRUE(Run(late, 100));
    EXPECT_TRUE(Prims(late).empty());
    ASSERT_TRUE(Run(late));
    ASSERT_EQ(Prims(late).size(), 1u);
    EXPECT_EQ(Prims(late)[0]->primId, 74);
    EXPECT_FLOAT_EQ(late->position.y, -10.0f);
}

} // namespace
