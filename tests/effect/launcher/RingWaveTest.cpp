#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

namespace
{

using RingWaveTest = RoutineTest;

TEST_F(RingWaveTest, TheSpiralTightensOverTenLaunches)
{
    rig.env.sounds.clear();
    CVelEffect* effect = Start(339, 100);
    std::vector<int> launches;
    std::vector<std::pair<int, std::string>> sounds;
    for (int frame = 0; frame < 70; ++frame)
    {
        const size_t before = Prims(effect).size();
        const size_t heard = rig.env.sounds.size();
        ASSERT_TRUE(Run(effect));
        if (Prims(effect).size() != before)
            launches.push_back(frame);
        for (size_t i = heard; i < rig.env.sounds.size(); ++i)
            sounds.emplace_back(frame, rig.env.sounds[i].name);
    }
    EXPECT_EQ(launches, (std::vector<int>{27, 30, 33, 36, 39, 42, 45, 48, 51, 54}));
    EXPECT_EQ(sounds, (std::vector<std::pair<int, std::string>>{{20, "permeter_attack.wav"},
                                                                {30, "effect\\EF_MagnumBreak.wav"}}));
    const CEffectPrim* last = Prims(effect).back();
    EXPECT_EQ(last->primId, 73);
    EXPECT_FLOAT_EQ(last->height, 5.0f);
    const SPrimSegment& a = last->segments[0];
    const SPrimSegment& b = last->segments[1];
    EXPECT_NEAR(a.distance, -0.3f, 1e-4f);
    EXPECT_NEAR(a.scale, 10.8f, 1e-4f);
    EXPECT_EQ(a.param, 12);
    EXPECT_EQ(b.param, 4);
    EXPECT_EQ(a.angleStep, 174);
    EXPECT_EQ(b.angleStep, 183);
    EXPECT_EQ(b.angle, 1);
    EXPECT_EQ(last->segments[2].state, 0);
    EXPECT_EQ(effect->m_hitFlag, 10);
}

TEST_F(RingWaveTest, PulsesCrossesAndCircles)
{
    struct Case
    {
        int id;
        int frames;
        std::vector<int> primIds;
        float height;
    };
    const Case cases[] = {
        {247, 3, {41}, 4.0f},     {259, 3, {41}, 7.0f},      {488, 3, {108, 108}, 4.0f},
        {514, 3, {113}, 4.0f},    {226, 3, {34, 37}, 1.0f},  {450, 3, {34, 37}, 12.0f},
        {337, 8, {75, 75}, 9.0f}, {590, 20, {75, 75}, 4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, c.frames));
        std::vector<int> ids;
        for (const CEffectPrim* prim : Prims(effect))
            ids.push_back(prim->primId);
        EXPECT_EQ(ids, c.primIds);
        EXPECT_FLOAT_EQ(Prims(effect)[0]->height, c.height);
        Reset();
    }
    // The staggered pulse of kind 1: four rings 30 frames apart.
    CVelEffect* pulse = Start(247, 100);
    ASSERT_TRUE(Run(pulse));
    for (int k = 0; k < 4; ++k)
    {
        const SPrimSegment& s = Prims(pulse)[0]->segments[k];
        EXPECT_EQ(s.frameCounter, 30 * k);
        EXPECT_EQ(s.alpha, 70);
        EXPECT_FLOAT_EQ(s.scale, 11.0f + 0.5f * static_cast<float>(k));
    }
    Reset();
    // Effect 488's second layout and its corners.
    CVelEffect* twin = Start(488, 100);
    ASSERT_TRUE(Run(twin));
    const SPrimSegment& second = Prims(twin)[1]->segments[2];
    EXPECT_FLOAT_EQ(second.scale, 6.5f);
    EXPECT_FLOAT_EQ(second.corners[1].x, 65.0f);
    EXPECT_FLOAT_EQ(second.corners[1].y, 28.0f);
    Reset();
    // The black cross: the black ring in mode 12, arms by their signed steps.
    CVelEffect* cross = Start(450, 100);
    ASSERT_TRUE(Run(cross));
    const CEffectPrim* arms = Prims(cross)[0];
    const CEffectPrim* flash = Prims(cross)[1];
    EXPECT_EQ(TextureName(arms), "effect\\ring_black.tga");
    EXPECT_EQ(TextureName(flash), "effect\\ring_black.tga");
    EXPECT_EQ(static_cast<int8_t>(arms->segments[1].pointDone[1]), -23);
    EXPECT_EQ(static_cast<int8_t>(arms->segments[2].pointDone[0]), -23);
    EXPECT_EQ(arms->segments[3].angleStep, 270);
    EXPECT_EQ(flash->segments[2].state, 0);
    EXPECT_FLOAT_EQ(flash->segments[1].profile[1], 3.2f);
    Reset();
    CVelEffect* white = Start(226, 100);
    ASSERT_TRUE(Run(white));
    EXPECT_EQ(TextureName(Prims(white)[0]), "effect\\ring_white.tga");
    EXPECT_EQ(TextureName(Prims(white)[1]), "effect\\ring_yellow.tga");
    Reset();
    // The magic circles: 337 on frame 5, 590 on frame 15, turned by 0 and 45.
    for (int id : {337, 590})
    {
        CVelEffect* circle = Start(id, 100);
        const int frame = id == 337 ? 5 : 15;
        ASSERT_TRUE(Run(circle, frame));
        EXPECT_TRUE(Prims(circle).empty());
        ASSERT_TRUE(Run(circle));
        ASSERT_EQ(Prims(circle).size(), 2u);
        EXPECT_EQ(Prims(circle)[1]->segments[1].angleStep, 135);
        ASSERT_TRUE(Run(circle, 3));
        EXPECT_EQ(Prims(circle).size(), 2u);
        Reset();
    }
}

} // namespace
