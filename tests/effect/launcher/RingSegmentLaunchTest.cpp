#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using RingSegmentLaunchTest = RoutineTest;

struct BandCase
{
    int kind;
    int duration;
    int16_t innerAlpha;
    int16_t innerAngle, outerAngle;
    float innerValue1[2];
    float outerScale[2];
    float outerValue1, outerValue4;
    float distance0;
};

TEST_F(RingSegmentLaunchTest, TwinBandsTakeTheirValuesFromTheKindAndTheDuration)
{
    const BandCase cases[] = {
        {10, 600, 65, 510, 510, {7.0f, 7.4f}, {0.0f, 30.2f}, 7.8f, 18.6f, 30.0f},
        {10, 40000, 65, 30000, 30000, {7.0f, 7.4f}, {0.0f, 30.2f}, 7.8f, 18.6f, 30.0f},
        {11, 600, 32, 510, 510, {8.5f, 8.9f}, {15.1f, 45.3f}, 9.3f, 18.6f, 20.0f},
        {0, 600, 65, 2415, 2415, {12.5f, 12.9f}, {0.0f, 53.2f}, 13.3f, 26.6f, 30.0f},
        {1, 600, 32, 2385, 2415, {14.0f, 14.4f}, {26.6f, 79.8f}, 14.8f, 26.6f, 20.0f},
        {20, 600, 65, 2170, 2170, {7.0f, 7.4f}, {0.0f, 30.2f}, 7.8f, 18.6f, 30.0f},
        {21, 600, 32, 2140, 2170, {8.5f, 8.9f}, {15.1f, 45.3f}, 9.3f, 18.6f, 20.0f},
    };
    for (const BandCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.duration);
        CVelEffect* effect = Start(715, c.duration);
        effect->ProcessEffect374("effect\\ring_blue.tga", static_cast<int8_t>(c.kind));
        ASSERT_EQ(Prims(effect).size(), 1u);
        const CEffectPrim* prim = Prims(effect)[0];
        EXPECT_EQ(prim->primId, 90);
        EXPECT_EQ(prim->renderFlags, 5);
        EXPECT_EQ(prim->duration, c.duration);
        for (int k = 0; k < 4; ++k)
        {
            SPrimSegment s = prim->segments[k];
            EXPECT_EQ(s.state, 1);
            EXPECT_FLOAT_EQ(s.distance, c.distance0 + static_cast<float>(k));
            EXPECT_FLOAT_EQ(s.profile[4], static_cast<float>(c.kind));
            if (k < 2)
            {
                EXPECT_EQ(s.alpha, c.innerAlpha);
                EXPECT_EQ(s.angle, c.innerAngle);
                EXPECT_FLOAT_EQ(s.profile[0], c.innerValue1[k]);
                EXPECT_FLOAT_EQ(s.profile[1], c.innerValue1[k]);
            }
            else
            {
                EXPECT_EQ(s.alpha, 15);
                EXPECT_EQ(s.angle, c.outerAngle);
                EXPECT_FLOAT_EQ(s.scale, c.outerScale[k - 2]);
                EXPECT_FLOAT_EQ(s.profile[0], c.outerValue1);
                EXPECT_FLOAT_EQ(s.profile[3], c.outerValue4);
            }
        }
        Reset();
    }
    // Effect 374 itself launches an even-kind and an odd-kind band.
    CVelEffect* effect = Start(374, 100);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_FLOAT_EQ(prims[0]->segments[0].profile[4], 0.0f);
    EXPECT_FLOAT_EQ(prims[1]->segments[0].profile[4], 1.0f);
    EXPECT_EQ(TextureName(prims[0]), "effect\\alpha_down.tga");
}

TEST_F(RingSegmentLaunchTest, LaunchFramesOfTheRingRoutines)
{
    struct Case
    {
        int id;
        std::set<int> launchFrames;
        int primId;
        int renderFlags;
        float height;
        const char* texture;
    };
    const Case cases[] = {
        {438, {0, 4}, 106, 5, 4.0f, "effect\\cloud11.tga"},
        {437, {0}, 105, 0x201, 100.0f, "effect\\ring_blue.tga"},
        {487, {1, 2}, 107, 5, 12.0f, "effect\\ring_black.tga"},
        {222, {0}, 24, 5, 0.0f, "effect\\ring_black.tga"},
        {252, {0}, 24, 5, 0.0f, "effect\\ring_yellow.tga"},
        {939, {0, 1, 2, 3}, 169, 5, 0.0f, "effect\\ring_blue.tga"},
        {239, {0}, 36, 5, 0.0f, "effect\\ring_red.tga"},
        {620, {0}, 36, 5, 14.0f, "effect\\ring_blue.tga"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        for (int frame = 0; frame < 8; ++frame)
        {
            auto count = [&effect, &c]
            {
                size_t n = 0;
                for (const CEffectPrim* prim : Prims(effect))
                    n += prim->primId == c.primId ? 1 : 0;
                return n;
            };
            const size_t before = count();
            ASSERT_TRUE(Run(effect));
            EXPECT_EQ(count() - before, c.launchFrames.count(frame)) << "frame " << frame;
        }
        // Effect 437 also shows a glow of its own first.
        std::vector<CEffectPrim*> prims;
        for (CEffectPrim* prim : Prims(effect))
            if (prim->primId == c.primId)
                prims.push_back(prim);
        ASSERT_FALSE(prims.empty());
        EXPECT_EQ(prims[0]->renderFlags, c.renderFlags);
        EXPECT_FLOAT_EQ(prims[0]->height, c.height);
        EXPECT_EQ(TextureName(prims[0]), c.texture);
        Reset();
    }
}

TEST_F(RingSegmentLaunchTest, WallsOfTheSegmentTables)
{
    // (angleStep, scale, param) of effect 487's two rings; the wall height is the radius.
    CVelEffect* effect = Start(487, 100);
    ASSERT_TRUE(Run(effect, 3));
    const std::vector<CEffectPrim*> rings = Prims(effect);
    ASSERT_EQ(rings.size(), 2u);
    const float want[2][4][3] = {{{270, 2.5f, 53}, {0, 5.0f, 60}, {90, 7.5f, 55}, {180, 10.0f, 50}},
                                 {{271, 2.7f, 52}, {1, 5.2f, 59}, {91, 7.7f, 54}, {181, 10.2f, 49}}};
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < 4; ++k)
        {
            const SPrimSegment& s = rings[static_cast<size_t>(p)]->segments[k];
            EXPECT_EQ(s.angleStep, static_cast<int16_t>(want[p][k][0])) << p << k;
            EXPECT_FLOAT_EQ(s.scale, want[p][k][1]);
            EXPECT_FLOAT_EQ(s.distance, want[p][k][1]);
            EXPECT_EQ(s.param, static_cast<int16_t>(want[p][k][2]));
            EXPECT_EQ(s.angle2, 360);
        }
    Reset();

    // Effect 939: the primitive of frame 2 has base scales 4.5 .. 6.0, jittered by up to 2.
    effect = Start(939, 100);
    ASSERT_TRUE(Run(effect, 4));
    const std::vector<CEffectPrim*> small = Prims(effect);
    ASSERT_EQ(small.size(), 4u);
    for (int k = 0; k < 4; ++k)
    {
        const SPrimSegment& s = small[2]->segments[k];
        const float base = 4.0f + 0.5f * static_cast<float>(k + 1);
        EXPECT_FLOAT_EQ(s.corners[1].x, base);
        const float jitter = s.scale - base;
        EXPECT_LE(std::abs(jitter), 2.0f + 1e-4f);
        EXPECT_TRUE(k % 2 == 0 ? jitter <= 0.0f : jitter >= 0.0f) << k;
        EXPECT_FLOAT_EQ(s.distance, static_cast<float>(15 + k));
        EXPECT_LT(s.alpha, 100);
        EXPECT_LT(s.angleStep, 360);
    }
}

TEST_F(RingSegmentLaunchTest, AFireWallStaysWhereItWasCastAndSoundsFromTheOldPlace)
{
    rig.env.durations[537] = 100;
    CVelEffect* effect = rig.Launch(537);
    ASSERT_NE(effect, nullptr);
    // The launcher stood elsewhere before its first pass.
    effect->position = Vec3f{10.0f, 0.0f, 20.0f};
    effect->ProcessFireWall("effect\\ring_black.tga", 33);
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\EF_FireWall.wav");
    EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 10.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 20.0f);
    EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
    ASSERT_EQ(Prims(effect).size(), 1u);
    const CEffectPrim* wall = Prims(effect)[0];
    EXPECT_EQ(wall->primId, 118);
    EXPECT_FLOAT_EQ(wall->height, 13.0f);
    EXPECT_FLOAT_EQ(wall->segments[3].distance, 30.0f);
    EXPECT_EQ(wall->segments[3].param, 90);
    rig.master->position = Vec3f{90.0f, 0.0f, 90.0f};
    effect->m_frame = 1;
    effect->ProcessFireWall("effect\\ring_black.tga", 33);
    EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
    EXPECT_EQ(Prims(effect).size(), 1u);
}

} // namespace
