#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using KindLaunchTest = RoutineTest;

TEST_F(KindLaunchTest, SpreadingRingsFollowTheirKindAndTheReducedEffects)
{
    struct Case
    {
        int id;
        bool reduced;
        float distance;
        int16_t alpha, angle;
        float value1;
    };
    const Case cases[] = {
        {318, false, 50.0f, 30, 864, 5.0f},    {318, true, 10.0f, 30, 864, 5.0f},
        {319, false, 16.0f, 120, 1880, 2.5f},  {405, false, 32.0f, 30, 29999, 2.5f},
        {1088, false, 16.0f, 120, 1880, 2.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        rig.env.minEffect = c.reduced;
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        const CEffectPrim* prim = Prims(effect)[0];
        EXPECT_EQ(prim->primId, 64);
        SPrimSegment s = prim->segments[0];
        EXPECT_FLOAT_EQ(s.distance, c.distance);
        EXPECT_EQ(s.alpha, c.alpha);
        EXPECT_EQ(s.angle, c.angle);
        EXPECT_FLOAT_EQ(s.profile[0], c.value1);
        EXPECT_EQ(prim->segments[1].state, 0);
        Reset();
    }
    // Kind 3 gets its distance but keeps alpha and angle unset.
    CVelEffect* effect = Start(318, 100);
    effect->ProcessEffect318("effect\\ring_red.tga", 3);
    SPrimSegment s = Prims(effect)[0]->segments[0];
    EXPECT_FLOAT_EQ(s.distance, 16.0f);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(s.angle, 0);
    EXPECT_FLOAT_EQ(s.profile[3], 3.0f);
}

// Effect 889 scatters twenty sparks on its first frame, six while effects are reduced;
// the other two users of the routine keep their counts either way.
TEST_F(KindLaunchTest, ReducedEffectsThinTheSparksOfEffect889Only)
{
    const struct
    {
        int id;
        bool reduced;
        size_t sparks;
    } cases[] = {
        {889, false, 20}, {889, true, 6}, {262, true, 20}, {266, true, 24},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + (c.reduced ? " reduced" : ""));
        rig.env.minEffect = c.reduced;
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        EXPECT_EQ(prims.size(), c.sparks);
        for (const CEffectPrim* prim : prims)
            EXPECT_EQ(prim->primId, 44);
        Reset();
    }
    rig.env.minEffect = false;
}

TEST_F(KindLaunchTest, FannedLaunchesSpreadTheirSegmentsByIndex)
{
    struct Case
    {
        int id;
        size_t count;
        int step;
        int32_t delay;
    };
    const Case cases[] = {{386, 12, 7, 0}, {366, 5, 22, -24}, {377, 8, 22, 0}, {399, 6, 22, -24}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        // Some rows launch on a later frame: run until the fan is out.
        for (int i = 0; i < 10 && Prims(effect).empty(); ++i)
            ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), c.count);
        for (size_t i = 0; i < prims.size(); ++i)
        {
            EXPECT_EQ(prims[i]->primId, 89);
            EXPECT_EQ(prims[i]->segments[0].param, static_cast<int16_t>(c.step * static_cast<int>(i)));
            EXPECT_EQ(prims[i]->segments[1].param, static_cast<int16_t>(90 + c.step * static_cast<int>(i)));
            EXPECT_EQ(prims[i]->segments[0].frameCounter, c.delay);
            EXPECT_FLOAT_EQ(prims[i]->segments[0].profile[0], -12.0f);
        }
        Reset();
    }
}

TEST_F(KindLaunchTest, WaterfallsByShape)
{
    struct Case
    {
        int id;
        float distances[4];
        int16_t alpha;
        uint8_t mode, mode2;
        const char* texture;
    };
    const Case cases[] = {
        {557, {80, 67, 54, 41}, 120, 0, 1, "effect\\waterfall11.tga"},
        {558, {80, 67, 54, 41}, 120, 1, 1, "effect\\waterfall11.tga"},
        {559, {30, 24, 18, 12}, 120, 0, 1, "effect\\waterfall11.tga"},
        {711, {0, 0, 0, 0}, 70, 0, 10, "effect\\alpha_down.tga"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        std::vector<CEffectPrim*> prims;
        for (CEffectPrim* p : Prims(effect))
            if (p->primId == 79)
                prims.push_back(p);
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0]->textureCount, 3);
        EXPECT_EQ(TextureName(prims[0], 0), c.texture);
        for (int k = 0; k < 4; ++k)
        {
            const SPrimSegment& s = prims[0]->segments[k];
            EXPECT_FLOAT_EQ(s.distance, c.distances[k]);
            EXPECT_EQ(s.alpha, c.alpha);
            EXPECT_EQ(s.pointDone[0], c.mode);
            EXPECT_EQ(s.pointDone[1], c.mode2);
            EXPECT_FLOAT_EQ(s.scale, static_cast<float>(36 + k));
            EXPECT_FLOAT_EQ(s.profile[19], 760.0f);
            EXPECT_FLOAT_EQ(s.profile[20], 0.0f);
            EXPECT_FLOAT_EQ(s.corners[0].z, 0.25f * static_cast<float>(k) - 1.0f);
        }
        Reset();
    }
}

TEST_F(KindLaunchTest, SingleLaunchesByKind)
{
    struct Case
    {
        int id;
        int primId;
        float height;
        float scale;
        int16_t alpha;
        const char* texture;
    };
    const Case cases[] = {
        {242, 39, 5.0f, 7.0f, 100, "effect\\aaa copy.bmp"},
        {404, 39, 5.0f, 12.0f, 100, "effect\\spiderweb.tga"},
        {671, 39, 111.0f, 10.0f, 250, "effect\\hanmoon1.tga"},
        {334, 71, 0.0f, 65.0f, 0, "effect\\fullb.tga"},
        {484, 71, 0.0f, 40.0f, 0, "effect\\fullb.tga"},
        {475, 71, 0.0f, 130.0f, 0, "effect\\fullb.tga"},
        {517, 114, 5.0f, 1.6f, 0, "effect\\white02.bmp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        const CEffectPrim* prim = Prims(effect)[0];
        EXPECT_EQ(prim->primId, c.primId);
        if (c.primId != 71)
        {
            EXPECT_FLOAT_EQ(prim->height, c.height);
        }
        EXPECT_FLOAT_EQ(prim->segments[0].scale, c.scale);
        EXPECT_EQ(prim->segments[0].alpha, c.alpha);
        EXPECT_EQ(prim->segments[1].state, 0);
        EXPECT_EQ(TextureName(prim), c.texture);
        Reset();
    }
    // The light's second texture and its mark; the launcher sits 9 lower until the next copy.
    CVelEffect* light = Start(484, 100);
    ASSERT_TRUE(Run(light));
    const CEffectPrim* prim = Prims(light)[0];
    EXPECT_EQ(TextureName(prim, 1), "effect\\white02.bmp");
    EXPECT_EQ(prim->renderFlags, 0x201);
    EXPECT_EQ(prim->segments[0].pointDone[0], 1);
    EXPECT_FLOAT_EQ(light->position.y, -9.0f);
}

TEST_F(KindLaunchTest, CrossingLinesByKind)
{
    for (int id : {277, 287, 292, 294})
    {
        SCOPED_TRACE(id);
        CVelEffect* effect = Start(id, 100);
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        const CEffectPrim* prim = Prims(effect)[0];
        EXPECT_EQ(prim->primId, 48);
        for (int k = 0; k < 4; ++k)
        {
            const SPrimSegment& s = prim->segments[k];
            switch (id)
            {
            case 277: // kind 0: lines anywhere in a 40 square from the centre
                EXPECT_EQ(s.state, 1);
                EXPECT_EQ(s.alpha, 15);
                EXPECT_GE(s.corners[2].x, -20.0f);
                EXPECT_LE(s.corners[2].x, 19.0f);
                EXPECT_FLOAT_EQ(s.corners[0].x, 0.0f);
                break;
            case 287:
            case 292: // kinds 1 and 2: a grid of crossing short lines
                EXPECT_EQ(s.alpha, 50);
                if (k < 2)
                {
                    EXPECT_FLOAT_EQ(s.corners[0].x, -s.corners[2].x);
                    EXPECT_FLOAT_EQ(s.corners[2].z, -3.0f);
                }
                else
                {
                    EXPECT_FLOAT_EQ(s.corners[0].z, -s.corners[2].z);
                    EXPECT_FLOAT_EQ(s.corners[2].x, -3.0f);
                }
                break;
            default: // kind 4: a cross of two lines
                EXPECT_EQ(s.state, k < 2 ? 1 : 0);
                EXPECT_EQ(s.alpha, 100);
                EXPECT_FLOAT_EQ(s.corners[2].x, k == 0 ? 6.0f : 0.0f);
                EXPECT_FLOAT_EQ(s.corners[0].z, k == 0 ? 0.0f : 6.0f);
                break;
            }
        }
        Reset();
    }
    // The twirl: one segment of a 315-degree arc in the colour mode of its code.
    CVelEffect* twirl = Start(285, 100);
    ASSERT_TRUE(Run(twirl));
    const CEffectPrim* prim = Prims(twirl)[0];
    EXPECT_EQ(prim->primId, 50);
    EXPECT_FLOAT_EQ(prim->height, 4.0f);
    EXPECT_EQ(prim->segments[0].angle2, 315);
    EXPECT_GE(prim->segments[0].distance, 25.0f);
    EXPECT_LE(prim->segments[0].distance, 34.0f);
    EXPECT_GT(prim->segments[0].alpha, 40);
    EXPECT_EQ(prim->segments[1].state, 0);
}

} // namespace
