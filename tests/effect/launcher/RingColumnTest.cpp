#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

class RingColumnTest : public RoutineTest
{
protected:
    // For each frame that launched something: the primitive ids launched, in order.
    std::map<int, std::vector<int>> LaunchFrames(CVelEffect* effect, int frames)
    {
        std::map<int, std::vector<int>> out;
        for (int frame = 0; frame < frames; ++frame)
        {
            const size_t before = Prims(effect).size();
            EXPECT_TRUE(Run(effect));
            for (size_t i = before; i < Prims(effect).size(); ++i)
                out[frame].push_back(Prims(effect)[i]->primId);
        }
        return out;
    }
};

TEST_F(RingColumnTest, HealingColumnsRaiseTheirSparklesOnTheirFrames)
{
    struct Case
    {
        int id;
        std::map<int, std::vector<int>> launches;
    };
    auto sparkles = [](std::initializer_list<int> frames)
    {
        std::map<int, std::vector<int>> out;
        for (int f : frames)
            out[f].push_back(59);
        return out;
    };
    std::map<int, std::vector<int>> heal325 =
        sparkles({2, 6, 11, 12, 18, 20, 24, 29, 30, 36, 38, 42, 47, 48});
    heal325[0] = {60};
    heal325[1] = {60};
    std::map<int, std::vector<int>> heal313 = sparkles({6, 12, 18, 24, 30, 36, 42, 48});
    heal313[0] = {60};
    std::map<int, std::vector<int>> heal312 = heal313;
    std::map<int, std::vector<int>> heal320 = sparkles({6, 12, 18, 24});
    heal320[0] = {60};
    const Case cases[] = {{325, heal325}, {313, heal313}, {312, heal312}, {320, heal320}, {253, {{0, {60}}}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 200);
        EXPECT_EQ(LaunchFrames(effect, 60), c.launches);
        const CEffectPrim* column = Prims(effect)[0];
        EXPECT_FLOAT_EQ(column->height, c.id == 253 ? 4.0f : c.id == 320 ? 5.0f : 9.0f);
        if (c.id != 253)
        {
            ASSERT_FALSE(rig.env.sounds.empty());
            EXPECT_EQ(rig.env.sounds[0].name, "_heal_effect.wav");
        }
        Reset();
    }
    // Kind 0's column and a sparkle of each kind.
    CVelEffect* heal = Start(313, 200);
    ASSERT_TRUE(Run(heal, 7));
    const std::vector<CEffectPrim*> prims = Prims(heal);
    ASSERT_EQ(prims.size(), 2u);
    const CEffectPrim* column = prims[0];
    EXPECT_FLOAT_EQ(column->segments[2].distance, 12.0f);
    EXPECT_EQ(column->segments[0].angle, 60);
    EXPECT_EQ(column->segments[1].angleStep, 180);
    const CEffectPrim* sparkle = prims[1];
    EXPECT_EQ(sparkle->textureCount, 2);
    EXPECT_EQ(TextureName(sparkle, 1), "effect\\pok3.tga");
    for (const SPrimSegment& s : sparkle->segments)
    {
        EXPECT_GE(s.profile[2], 0.4f - 1e-6f);
        EXPECT_LE(s.profile[2], 0.79f + 1e-6f);
        EXPECT_LE(std::fabs(s.corners[0].x - 40.0f), 6.0f);
        EXPECT_EQ(s.pointDone[2], 11);
        EXPECT_EQ(s.pointDone[1], 1);
    }
    Reset();
    CVelEffect* plain = Start(312, 200);
    ASSERT_TRUE(Run(plain, 7));
    EXPECT_EQ(Prims(plain)[1]->textureCount, 1);
    EXPECT_EQ(Prims(plain)[1]->segments[0].pointDone[1], 0);
}

TEST_F(RingColumnTest, GlassWallsEndOnTheirDurationAndTheVariantPicksItsColumns)
{
    CVelEffect* wall = Start(754, 100);
    // The rising ring layers of the same case come first on frame 0.
    const std::map<int, std::vector<int>> want754 = {{0, {63, 60}}, {30, {60}}, {60, {60}}};
    EXPECT_EQ(LaunchFrames(wall, 70), want754);
    EXPECT_FLOAT_EQ(Prims(wall)[2]->segments[0].distance, 34.0f);
    EXPECT_EQ(Prims(wall)[1]->segments[3].state, 0);
    Reset();
    CVelEffect* small = Start(883, 100);
    const std::map<int, std::vector<int>> want883 = {{0, {60}}, {30, {60}}};
    std::map<int, std::vector<int>> got;
    for (const auto& [frame, ids] : LaunchFrames(small, 70))
        for (int id : ids)
            if (id == 60)
                got[frame].push_back(id);
    EXPECT_EQ(got, want883);
    Reset();
    // The result: false only when the frame count equals the duration.
    CVelEffect* direct = Start(315, 100);
    direct->m_frame = 5;
    EXPECT_TRUE(direct->ProcessGlassWall315("effect\\alpha_down.tga"));
    direct->m_frame = 100;
    EXPECT_FALSE(direct->ProcessGlassWall315("effect\\alpha_down.tga"));
    direct->m_frame = 100;
    EXPECT_FALSE(direct->ProcessGlassWall754("effect\\alpha_down.tga", 1));
}

TEST_F(RingColumnTest, PortalTeleportHeartAndTripleRings)
{
    CVelEffect* portal = Start(344, 100);
    ASSERT_TRUE(Run(portal, 2));
    ASSERT_EQ(Prims(portal).size(), 1u);
    const CEffectPrim* p = Prims(portal)[0];
    EXPECT_EQ(p->segments[3].param, 5);
    EXPECT_EQ(p->segments[0].angle, 1400);
    EXPECT_EQ(p->segments[2].pointDone[21], 2);
    EXPECT_FLOAT_EQ(rig.env.sounds.at(0).y, -150.0f);
    Reset();

    CVelEffect* teleport = Start(314, 100);
    ASSERT_TRUE(Run(teleport));
    const CEffectPrim* t = Prims(teleport)[0];
    EXPECT_FLOAT_EQ(t->segments[0].distance, 180.0f);
    EXPECT_EQ(t->segments[0].angleStep, 270);
    EXPECT_FLOAT_EQ(t->segments[3].scale, 2.4f);
    Reset();

    // Twenty small columns on a heart, each ring's corner carrying its place.
    CVelEffect* heart = Start(343, 80);
    ASSERT_TRUE(Run(heart, 2));
    ASSERT_EQ(Prims(heart).size(), 20u);
    const CEffectPrim* first = Prims(heart)[0];
    EXPECT_EQ(first->primId, 110);
    EXPECT_FLOAT_EQ(first->segments[0].corners[0].z, 9.99f);
    EXPECT_FLOAT_EQ(first->segments[1].corners[0].y, 1234.5f);
    EXPECT_EQ(first->segments[0].angle, 55);
    EXPECT_EQ(first->segments[0].pointDone[5], 33);
    EXPECT_EQ(first->segments[2].state, 0);
    EXPECT_FLOAT_EQ(Prims(heart)[10]->segments[0].corners[0].z, -16.2f);
    Reset();

    // The triple rings: a restart request launches again at once and lasts.
    CVelEffect* triple = Start(200, 100);
    ASSERT_TRUE(Run(triple));
    ASSERT_EQ(Prims(triple).size(), 1u);
    EXPECT_EQ(Prims(triple)[0]->segments[1].angle2, 315);
    EXPECT_EQ(Prims(triple)[0]->segments[1].alpha, 120);
    EXPECT_EQ(Prims(triple)[0]->segments[3].state, 0);
    triple->m_frame = CVelEffect::kRestartFrame;
    ASSERT_TRUE(Run(triple));
    EXPECT_EQ(Prims(triple).size(), 2u);
    EXPECT_EQ(triple->m_duration, CVelEffect::kRestartDuration);
    EXPECT_EQ(Prims(triple)[1]->duration, CVelEffect::kRestartDuration);
    Reset();
    CVelEffect* wide = Start(650, 100);
    ASSERT_TRUE(Run(wide));
    for (const CEffectPrim* prim : Prims(wide))
        if (prim->primId == 23)
        {
            EXPECT_EQ(prim->segments[0].angle, 1);
            EXPECT_FLOAT_EQ(prim->segments[2].scale, 13.3f);
        }
}

} // namespace
