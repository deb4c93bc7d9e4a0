#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

class ColumnStreakRoutineTest : public RoutineTest
{
protected:
    // A clip under the name the id plays, long enough for the test.
    void AddClipFor(int id, int frames)
    {
        fixtures::StrFile clip;
        clip.layers = {StrLayerOf({StrKeyAt(0), StrKeyAt(frames - 1)})};
        rig.AddClip(CVelEffect::ChooseStrFile(id, false).name, clip);
    }
    // The frames on which the effect launched a primitive of the kind, until it ended.
    static std::vector<int> FramesOf(CVelEffect* effect, int kind, int frames, int* endedAt = nullptr)
    {
        std::vector<int> launches;
        for (int frame = 0; frame < frames; ++frame)
        {
            const size_t before = effect->m_prims.size();
            if (!effect->OnProcess())
            {
                if (endedAt)
                    *endedAt = frame;
                break;
            }
            const std::vector<CEffectPrim*> prims = Prims(effect);
            for (size_t i = before; i < prims.size(); ++i)
                if (prims[i]->primId == kind)
                    launches.push_back(frame);
        }
        return launches;
    }
};

TEST_F(ColumnStreakRoutineTest, ColumnsRiseOnTheirFrames)
{
    struct Case
    {
        int id;
        std::vector<int> columns;
        float heightSpeed;
        int life;
    };
    for (const Case& c : {Case{218, {0}, 2.0f, 50}, Case{219, {30}, 1.9f, 30}, Case{221, {0, 1, 2, 3, 4}, 1.0f, 50}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        AddClipFor(c.id, 100);
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 150);
        EXPECT_EQ(FramesOf(effect, 13, static_cast<int>(c.columns.back()) + 1), c.columns);
        const CEffectPrim* column = Prims(effect).back();
        EXPECT_FLOAT_EQ(column->sizeSpeed, c.heightSpeed);
        EXPECT_EQ(column->duration, c.life);
        EXPECT_EQ(column->fadeOutFrame, c.life - 10);
        EXPECT_FLOAT_EQ(column->maxAlpha, 90.0f);
        EXPECT_FLOAT_EQ(column->maxSize, 100.0f);
        if (c.id != 221)
        {
            ASSERT_EQ(rig.env.sounds.size(), 1u);
            // At the listener.
            EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 0.0f);
            EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 0.0f);
        }
    }
}

TEST_F(ColumnStreakRoutineTest, FuryTintsTheMasterUntilFrameOneHundredFiftyOne)
{
    struct Case
    {
        int id;
        int tintRed, streakGreen;
        size_t sounds;
    };
    for (const Case& c : {Case{756, 250, 240, 0}, Case{220, 250, 0, 1}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        rig.env.quakes.clear();
        CVelEffect* effect = Start(c.id, 199);
        int endedAt = -1;
        std::vector<int> streaks;
        for (int frame = 0; frame < 199; ++frame)
        {
            const size_t before = effect->m_prims.size();
            const bool kept = effect->OnProcess();
            if (frame == 0)
            {
                EXPECT_TRUE(rig.master->IsTinted());
                EXPECT_EQ(rig.master->GetTintRed(), c.tintRed);
            }
            if (!kept)
            {
                endedAt = frame;
                break;
            }
            const std::vector<CEffectPrim*> prims = Prims(effect);
            for (size_t i = before; i < prims.size(); ++i)
                if (prims[i]->primId == 16)
                {
                    streaks.push_back(frame);
                    EXPECT_EQ(prims[i]->green, c.streakGreen);
                    EXPECT_FLOAT_EQ(prims[i]->maxAlpha, 180.0f);
                }
        }
        // Frame 151 takes the tint off and ends the effect, also without an animation.
        EXPECT_EQ(endedAt, 151);
        EXPECT_FALSE(rig.master->IsTinted());
        ASSERT_EQ(streaks.size(), 24u);
        EXPECT_EQ(streaks.front(), 16);
        EXPECT_EQ(streaks.back(), 108);
        EXPECT_EQ(rig.env.quakes, std::vector<int>{1});
        EXPECT_EQ(rig.env.sounds.size(), c.sounds);
    }
}

TEST_F(ColumnStreakRoutineTest, FuryEndedEarlyTakesItsTintOff)
{
    Reset();
    CVelEffect* effect = Start(756, 60);
    ASSERT_TRUE(Run(effect));
    ASSERT_TRUE(rig.master->IsTinted());
    // The world steps its objects and deletes the effect at the end of its 60 frames.
    for (int step = 0; step < 70; ++step)
        rig.env.world.ProcessGameObjects();
    const auto& objects = rig.env.world.GetGameObjects();
    EXPECT_EQ(std::find(objects.begin(), objects.end(), effect), objects.end());
    EXPECT_FALSE(rig.master->IsTinted());
}

TEST_F(ColumnStreakRoutineTest, AgilityGlowsDriftUpAndStreaksComeEveryEvenFrame)
{
    struct Case
    {
        int id;
        uint8_t runMode;
        const char* glow;
    };
    for (const Case& c : {Case{43, 0, "effect\\dex_agi_up.bmp"}, Case{37, CEffectPrim::kRunAlways, "effect\\agi_up.bmp"}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 60);
        ASSERT_TRUE(Run(effect));
        std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 2u);
        EXPECT_EQ(prims[0]->primId, 0);
        EXPECT_EQ(TextureName(prims[0]), platform::AcpLiteral(c.glow));
        EXPECT_FLOAT_EQ(prims[0]->scaleSpeed, 1.5f / 60.0f * -1.2f);
        EXPECT_EQ(prims[0]->segments[0].state, c.runMode);
        EXPECT_EQ(prims[1]->primId, 16);
        EXPECT_EQ(prims[1]->segments[0].state, c.runMode);
        EXPECT_FLOAT_EQ(prims[1]->size, 0.18f);
        EXPECT_EQ(FramesOf(effect, 16, 4), (std::vector<int>{1, 3})); // its frames 2 and 4
    }
    // A duration of 0 from message 80 leaves the glow's slowing finite.
    Reset();
    CVelEffect* effect = Start(43, 60);
    effect->SetParam(0);
    effect->OnProcess();
    ASSERT_FALSE(effect->m_prims.empty());
    EXPECT_FLOAT_EQ(effect->m_prims.front()->scaleSpeed, 1.5f * -1.2f);
}

} // namespace
