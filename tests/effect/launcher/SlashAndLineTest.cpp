#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

namespace
{

using SlashAndLineTest = RoutineTest;

TEST_F(SlashAndLineTest, FlyingLinesTakeTheirRangesFromTheLineCode)
{
    struct Case
    {
        int code;
        const char* texture;
        float value1Min, value1Max;
        int modeMin, modeMax;
        float distanceMin, distanceMax;
        float value3Min, value3Max;
        float value4Min, value4Max;
    };
    const Case cases[] = {
        {0, "effect\\line3.tga", -25, -15, 0, 2, 0.3f, 0.6f, 20, 50, 1.5f, 3.5f},
        {1, "effect\\line3.tga", 15, 25, 0, 2, 0.3f, 0.6f, 20, 50, 1.5f, 3.5f},
        {11, "effect\\line3y.tga", 15, 25, 10, 12, 0.5f, 1.0f, 40, 70, 1.0f, 2.0f},
        {20, "effect\\line3y.tga", -25, -15, 20, 22, 0.4f, 0.7f, 30, 60, 1.5f, 3.5f},
    };
    // The target straight along +x: direction 0.
    for (const Case& c : cases)
        for (int round = 0; round < 20; ++round)
        {
            SCOPED_TRACE(c.code);
            CVelEffect* effect = Start(439, 100);
            effect->m_targetPos = Vec3f{140.0f, 0.0f, 70.0f};
            effect->ProcessEffect439(static_cast<int16_t>(c.code));
            ASSERT_EQ(Prims(effect).size(), 1u);
            const CEffectPrim* line = Prims(effect)[0];
            EXPECT_EQ(line->primId, 56);
            EXPECT_EQ(line->renderFlags, 0x201);
            EXPECT_EQ(TextureName(line), c.texture);
            for (int k = 0; k < 4; ++k)
            {
                SPrimSegment s = line->segments[k];
                EXPECT_EQ(s.state, 1);
                EXPECT_FLOAT_EQ(s.scale, 100.0f);
                EXPECT_GE(s.profile[0], c.value1Min);
                EXPECT_LE(s.profile[0], c.value1Max);
                EXPECT_GE(s.pointDone[0], c.modeMin);
                EXPECT_LE(s.pointDone[0], c.modeMax);
                EXPECT_GE(s.distance, c.distanceMin - 1e-5f);
                EXPECT_LE(s.distance, c.distanceMax + 1e-5f);
                EXPECT_GE(s.profile[2], c.value3Min);
                EXPECT_LE(s.profile[2], c.value3Max);
                EXPECT_GE(s.profile[3], c.value4Min - 1e-5f);
                EXPECT_LE(s.profile[3], c.value4Max + 1e-5f);
                EXPECT_LT(s.profile[1], 200.0f);
                EXPECT_EQ(s.param, 0);
                EXPECT_EQ(s.alpha, 0);
            }
            Reset();
        }
    // Effect 439 flies eight lines, four to each side.
    CVelEffect* effect = Start(439, 100);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> lines = Prims(effect);
    ASSERT_EQ(lines.size(), 8u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->segments[0].profile[0] > 0.0f, i % 2 == 1) << i;
}

TEST_F(SlashAndLineTest, AimedRoutinesFaceTheTarget)
{
    struct Case
    {
        Vec3f target; // relative to the master at (40, 0, 70)
        int16_t mark, slash;
    };
    const Case cases[] = {
        {{10.0f, 0.0f, 0.0f}, 90, 0},
        {{0.0f, 0.0f, 10.0f}, 181, 91},
        {{-10.0f, 0.0f, 0.0f}, 270, 180},
        {{0.0f, 0.0f, -10.0f}, 359, 269},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slash);
        const Vec3f target = Vec3f{40.0f, 0.0f, 70.0f} + c.target;
        CVelEffect* mark = Start(416, 100);
        mark->m_targetPos = target;
        ASSERT_TRUE(Run(mark));
        ASSERT_EQ(Prims(mark).size(), 1u);
        const CEffectPrim* m = Prims(mark)[0];
        EXPECT_EQ(m->primId, 98);
        EXPECT_EQ(m->segments[0].param, c.mark);
        EXPECT_FLOAT_EQ(m->segments[0].corners[0].x, target.x);
        EXPECT_EQ(m->segments[1].state, 0);
        EXPECT_EQ(TextureName(m), "effect\\emp shock.tga");

        CVelEffect* slash = Start(303, 100);
        slash->m_targetPos = target;
        // Nothing before frame 40; its two calls there launch a mirrored pair.
        ASSERT_TRUE(Run(slash, 40));
        EXPECT_TRUE(Prims(slash).empty());
        ASSERT_TRUE(Run(slash));
        const std::vector<CEffectPrim*> pair = Prims(slash);
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(pair[0]->segments[0].param, c.slash);
        EXPECT_FLOAT_EQ(pair[0]->segments[1].profile[0], -17.5f);
        EXPECT_FLOAT_EQ(pair[1]->segments[1].profile[0], 17.5f);
        EXPECT_EQ(pair[0]->renderFlags, 0x201);
        EXPECT_FLOAT_EQ(slash->position.y, -9.0f);
        ASSERT_TRUE(Run(slash, 5));
        EXPECT_EQ(Prims(slash).size(), 2u);
        EXPECT_FLOAT_EQ(slash->position.y, 0.0f);
        Reset();
    }
}

TEST_F(SlashAndLineTest, ShockwaveColumnAndSnow)
{
    CVelEffect* wave = Start(300, 100);
    ASSERT_TRUE(Run(wave));
    const std::vector<CEffectPrim*> waves = Prims(wave);
    ASSERT_EQ(waves.size(), 2u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(waves[0]->segments[k].param, 30 + 90 * k);
        EXPECT_EQ(waves[1]->segments[k].param, 60 + 90 * k);
    }
    EXPECT_EQ(TextureName(waves[0]), "effect\\shockwave_c.bmp");

    // The column rewrites the target 40 above the launcher and stays where it rose.
    CVelEffect* column = Start(703, 100);
    column->ProcessEffect703("effect\\alpha_upper.tga", 0);
    ASSERT_EQ(Prims(column).size(), 1u);
    EXPECT_FLOAT_EQ(column->m_targetPos.y, -40.0f);
    EXPECT_FLOAT_EQ(column->m_targetPos.x, 40.0f);
    const CEffectPrim* c = Prims(column)[0];
    EXPECT_EQ(c->segments[3].state, 0);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_FLOAT_EQ(c->segments[k].distance, 3.0f + 0.5f * static_cast<float>(k));
        EXPECT_EQ(c->segments[k].angleStep, 25 * k);
        EXPECT_FLOAT_EQ(c->segments[k].corners[3].y, -40.0f);
    }
    rig.master->position = Vec3f{0.0f, 0.0f, 0.0f};
    column->m_frame = 1;
    column->ProcessEffect703("effect\\alpha_upper.tga", 0);
    EXPECT_FLOAT_EQ(column->position.x, 40.0f);
    rig.master->position = Vec3f{40.0f, 0.0f, 70.0f};

    // Snow thrown back from the target toward the launcher, from a point 12 up.
    CVelEffect* snow = Start(791, 100);
    snow->m_targetPos = Vec3f{140.0f, 0.0f, 70.0f};
    ASSERT_TRUE(Run(snow));
    const std::vector<CEffectPrim*> flakes = Prims(snow);
    ASSERT_EQ(flakes.size(), 3u);
    for (const CEffectPrim* f : flakes)
    {
        EXPECT_EQ(f->textureCount, 4);
        EXPECT_EQ(TextureName(f, 3), "effect\\E9_snow03.tga");
        EXPECT_FLOAT_EQ(f->bindOffset.x, 140.0f);
        for (int k = 0; k < 4; ++k)
        {
            const SPrimSegment& s = f->segments[k];
            // Back along -x (180) plus 160 to 200, brought under a turn.
            const int turned = (180 + 160 + 360) % 360;
            const int param = (s.param - turned + 360) % 360;
            EXPECT_LE(param, 40) << s.param;
            EXPECT_FLOAT_EQ(s.corners[0].y, -12.0f);
            EXPECT_LT(s.pointDone[2], 4);
            EXPECT_EQ(s.pointDone[0], 3);
            EXPECT_GE(s.pointDone[5], 40);
            EXPECT_LE(s.pointDone[5], 60);
        }
    }
}

} // namespace
