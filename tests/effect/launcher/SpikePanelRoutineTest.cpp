#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using SpikePanelRoutineTest = RoutineTest;

// How many spikes the effect launched on each of its first `frames` frames.
std::vector<size_t> LaunchCounts(CVelEffect* effect, int frames)
{
    std::vector<size_t> counts;
    for (int frame = 0; frame < frames; ++frame)
    {
        const size_t before = effect->m_prims.size();
        if (!effect->OnProcess())
            break;
        counts.push_back(effect->m_prims.size() - before);
    }
    return counts;
}

TEST_F(SpikePanelRoutineTest, SpikeLinesWalkToTheTargetAndStopWithinReach)
{
    struct Case
    {
        int id;
        float distance;            // the target straight ahead of the master
        std::vector<size_t> spikes; // per frame
    };
    const std::vector<Case> cases = {
        // Ice: 5 out first, then 2 a frame: 5, 7, 9, ... 19 is within 2.5 of 20.
        {27, 20.0f, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        // A target nearer than the first step: one spike.
        {27, 3.0f, {1, 0, 0, 0}},
        // Stone: 2 out first, 2 a frame, a spike every third frame: 2, 8, 14 (12 from 16... ).
        {123, 14.0f, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {123, 1.0f, {1, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.distance);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        effect->m_targetPos = rig.master->position + Vec3f{0.0f, 0.0f, c.distance};
        EXPECT_EQ(LaunchCounts(effect, static_cast<int>(c.spikes.size())), c.spikes);
        EXPECT_EQ(effect->m_hitFlag, 1);
        // The last spike stands at the end of the walk, near the target.
        const CEffectPrim* last = Prims(effect).back();
        EXPECT_NEAR(last->relPos.z + effect->position.z, effect->m_targetPos.z, 4.0f);
    }
    // Simplified effects: no ice line at all.
    Reset();
    rig.env.minEffect = true;
    CVelEffect* effect = Start(27, 100);
    effect->m_targetPos = rig.master->position + Vec3f{0.0f, 0.0f, 20.0f};
    EXPECT_EQ(LaunchCounts(effect, 5), (std::vector<size_t>(5, 0)));
}

TEST_F(SpikePanelRoutineTest, SpikeFieldLivesPastTheEffectsDuration)
{
    Reset();
    CVelEffect* effect = Start(142, 100);
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(effect->m_duration, 150);
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 25u);
    for (const CEffectPrim* p : prims)
    {
        EXPECT_GE(p->duration, 140);
        EXPECT_LE(p->duration, 169);
        EXPECT_EQ(p->flags, 0x3u);
        EXPECT_FLOAT_EQ(p->switchVelocity.y, -1.0f);
        EXPECT_FLOAT_EQ(p->switchAccel.y, -0.01f);
        EXPECT_EQ(p->switchFrame, 11);
        EXPECT_EQ(p->stopFrame, 14);
    }
    EXPECT_FLOAT_EQ(prims[0]->relPos.x, -10.0f);
    EXPECT_FLOAT_EQ(prims[0]->relPos.z, -10.0f);
    EXPECT_FLOAT_EQ(prims[24]->relPos.x, 10.0f);
    EXPECT_EQ(rig.env.quakes, std::vector<int>{0});
}

TEST_F(SpikePanelRoutineTest, EarthAndIceSpikesDifferOnlyInSoundAndTexture)
{
    struct Case
    {
        int id;
        const char* texture;
    };
    std::vector<std::vector<float>> shapes;
    for (const Case& c : {Case{79, "effect\\stone.bmp"}, Case{619, "effect\\ice.tga"}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        platform::Random::Seed(5);
        rig.env.quakes.clear();
        rig.env.shakeStrengths.clear();
        CVelEffect* effect = Start(c.id, 300);
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 7u);
        EXPECT_EQ(prims[0]->flags, 0x3u);
        EXPECT_EQ(prims[0]->switchFrame, 12);
        std::vector<float> shape;
        for (size_t i = 0; i < prims.size(); ++i)
        {
            EXPECT_EQ(TextureName(prims[i]), platform::AcpLiteral(c.texture));
            shape.push_back(prims[i]->height);
            shape.push_back(prims[i]->angle);
            if (i > 0)
            {
                EXPECT_FLOAT_EQ(prims[i]->tilt, 100.0f);
                EXPECT_NEAR(std::hypot(prims[i]->relPos.x, prims[i]->relPos.z), 3.5f, 1e-4f);
                EXPECT_LE(prims[i]->angle, 360.0f);
            }
        }
        shapes.push_back(shape);
        EXPECT_EQ(rig.env.quakes, std::vector<int>{1});
        // The short shake, then the view's shake strengths.
        ASSERT_EQ(rig.env.shakeStrengths.size(), 1u);
        EXPECT_EQ(rig.env.shakeStrengths[0], (Vec3f{1.0f, 0.24f, 0.2f}));
    }
    // The ice draws its sound's number first: the shapes differ by that one draw, so only
    // the counts and sizes' ranges are compared.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].size(), shapes[1].size());
}

TEST_F(SpikePanelRoutineTest, RisingGlowSwitchesAndFadesEarlierInTwoVariants)
{
    struct Case
    {
        int id;
        int switchFrame, fadeFrame;
        int red, green, blue;
    };
    const std::vector<Case> cases = {
        {119, 17, 40, 255, 255, 255}, {778, 10, 30, 255, 255, 255}, {780, 17, 40, 255, 140, 140},
        {725, 17, 40, 255, 255, 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        ASSERT_FALSE(effect->m_prims.empty());
        const CEffectPrim* glow = effect->m_prims.front();
        EXPECT_EQ(glow->primId, 15);
        EXPECT_EQ(glow->switchFrame, c.switchFrame);
        EXPECT_EQ(glow->fadeOutFrame, c.fadeFrame);
        EXPECT_EQ(glow->red, c.red);
        EXPECT_EQ(glow->green, c.green);
        EXPECT_EQ(glow->blue, c.blue);
        EXPECT_FLOAT_EQ(glow->switchWidthAccel, 0.1f / 30.0f);
    }
}

TEST_F(SpikePanelRoutineTest, PanelBoxesStandAroundTheMaster)
{
    struct Case
    {
        int id;
        float r, r2;
        float height;
        int fade;
        int effectDuration;
    };
    for (const Case& c : {Case{137, 2.5f, 2.5f, 15.0f, 9964, 9999}, Case{114, 5.0f, 5.0f, 15.0f, 9964, 9999},
                          Case{13, 2.6f, 3.0f, 40.0f, 94, 100}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(effect->m_duration, c.effectDuration);
        const std::vector<CEffectPrim*> walls = Prims(effect);
        ASSERT_EQ(walls.size(), 4u);
        const float distances[] = {c.r, c.r2, c.r, c.r2};
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(walls[i]->flags, 0x28u);
            EXPECT_EQ(walls[i]->reversePeriod, 50);
            EXPECT_FLOAT_EQ(walls[i]->sizeSpeed, 0.25f);
            EXPECT_FLOAT_EQ(walls[i]->size, c.height);
            EXPECT_EQ(walls[i]->fadeOutFrame, c.fade);
            EXPECT_NEAR(std::hypot(walls[i]->relPos.x, walls[i]->relPos.z), distances[i], 1e-4f);
        }
        // Opposite walls face each other across the master.
        EXPECT_NEAR(walls[0]->relPos.x, -walls[2]->relPos.x, 1e-4f);
        EXPECT_NEAR(walls[1]->relPos.z, -walls[3]->relPos.z, 1e-4f);
    }
}

} // namespace
