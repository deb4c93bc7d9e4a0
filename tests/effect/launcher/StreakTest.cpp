#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using StreakTest = RoutineTest;

std::vector<const CEffectPrim*> PrimsOf(const CVelEffect* effect, int primId)
{
    std::vector<const CEffectPrim*> out;
    for (const CEffectPrim* prim : effect->m_prims)
        if (prim->primId == primId)
            out.push_back(prim);
    return out;
}

TEST_F(StreakTest, LineBundlesAimAlongTheDirectionToTheTarget)
{
    struct Case
    {
        int id;
        int32_t renderFlags;
        int bundles;
        int modeLow, modeHigh;
    };
    const Case cases[] = {{836, 0x201, 8, 10, 12}, {893, 5, 8, 30, 32}, {1409, 0x201, 8, 0, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 20);
        // The target straight along +z from the master.
        effect->m_targetPos = Vec3f{40.0f, 0.0f, 170.0f};
        ASSERT_TRUE(Run(effect, 3));
        const std::vector<const CEffectPrim*> lines = PrimsOf(effect, 56);
        ASSERT_EQ(static_cast<int>(lines.size()), c.bundles);
        for (size_t b = 0; b < lines.size(); ++b)
        {
            EXPECT_EQ(lines[b]->renderFlags, c.renderFlags);
            for (const SPrimSegment& s : lines[b]->segments)
            {
                EXPECT_EQ(s.param, 91);
                EXPECT_EQ(s.state, 1);
                EXPECT_GE(s.pointDone[0], c.modeLow);
                EXPECT_LE(s.pointDone[0], c.modeHigh);
                // The calls alternate the kinds whose lines bend to either side.
                if (b % 2 == 0)
                    EXPECT_LE(s.profile[0], -15.0f);
                else
                    EXPECT_GE(s.profile[0], 15.0f);
            }
        }
    }
}

TEST_F(StreakTest, NotesFanWithinFortyFiveDegreesOfTheTargetOnFramesZeroTenAndTwenty)
{
    struct Case
    {
        Vec3f target;
        int direction;
    };
    // Along +z; at the launcher itself; a direction of 10, whose fan wraps below 0.
    const Case cases[] = {{{40.0f, 0.0f, 170.0f}, 91}, {{40.0f, 0.0f, 70.0f}, 180}};
    for (const Case& c : cases)
    {
        Reset();
        CVelEffect* effect = Start(854, 40);
        effect->m_targetPos = c.target;
        std::vector<int> frames;
        for (int frame = 0; frame < 30; ++frame)
        {
            const size_t before = PrimsOf(effect, 155).size();
            ASSERT_TRUE(Run(effect));
            if (PrimsOf(effect, 155).size() != before)
                frames.push_back(frame);
        }
        EXPECT_EQ(frames, (std::vector<int>{0, 10, 20}));
        const std::vector<const CEffectPrim*> notes = PrimsOf(effect, 155);
        ASSERT_EQ(notes.size(), 6u);
        for (const CEffectPrim* note : notes)
        {
            const SPrimSegment& s = note->segments[0];
            EXPECT_EQ(s.param, c.direction);
            for (int n : {1, 2, 6, 7})
            {
                EXPECT_GE(s.profile[n], static_cast<float>(c.direction - 45));
                EXPECT_LE(s.profile[n], static_cast<float>(c.direction + 45));
            }
            EXPECT_FLOAT_EQ(s.profile[8], 180.0f);
        }
        EXPECT_EQ(PrimsOf(effect, 154).size(), 1u);
    }
}

TEST_F(StreakTest, FannedAnglesBelowZeroComeBackIntoTheTurn)
{
    CVelEffect* effect = Start(854, 40);
    ASSERT_TRUE(Run(effect)); // placed at the master
    effect->m_frame = 0;
    // A target whose direction from the launcher is small: the fan reaches below 0.
    bool wrapped = false;
    for (int call = 0; call < 40; ++call)
    {
        effect->m_targetPos = Vec3f{effect->position.x + 100.0f, 0.0f, effect->position.z + 17.6f};
        effect->ProcessEffect854B("effect\\melody_a.bmp", 0);
    }
    for (const CEffectPrim* note : PrimsOf(effect, 155))
        for (int n : {1, 2, 6, 7})
        {
            EXPECT_GE(note->segments[0].profile[n], 0.0f);
            EXPECT_LT(note->segments[0].profile[n], 360.0f);
            wrapped = wrapped || note->segments[0].profile[n] > 300.0f;
        }
    EXPECT_TRUE(wrapped);
}

TEST_F(StreakTest, BoltsComeEveryTenFramesAndArcsFollowTheFacing)
{
    const std::vector<int> expected = {0, 10, 20, 30};
    CVelEffect* bolts = Start(857, 100);
    std::vector<int> frames;
    for (int frame = 0; frame < 35; ++frame)
    {
        const size_t before = PrimsOf(bolts, 157).size();
        ASSERT_TRUE(Run(bolts));
        if (PrimsOf(bolts, 157).size() != before)
            frames.push_back(frame);
    }
    EXPECT_EQ(frames, expected);
    // They go on every tenth frame up to frame 990 and stop there.
    Reset();
    CVelEffect* storm = Start(857, 1100);
    ASSERT_TRUE(Run(storm, 991));
    EXPECT_EQ(PrimsOf(storm, 157).size(), 100u);
    ASSERT_TRUE(Run(storm, 50));
    EXPECT_EQ(PrimsOf(storm, 157).size(), 100u);
    Reset();
    rig.master->angle = 30.0f;
    CVelEffect* arcs = Start(794, 20);
    ASSERT_TRUE(Run(arcs, 2));
    const std::vector<const CEffectPrim*> prims = PrimsOf(arcs, 135);
    ASSERT_EQ(prims.size(), 2u);
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 4; ++i)
        {
            const SPrimSegment& s = prims[p]->segments[i];
            EXPECT_EQ(s.param, 300);
            EXPECT_EQ(s.angle, p);
            EXPECT_EQ(s.alpha, i == 0 ? 250 : 140 - 30 * i);
            EXPECT_FLOAT_EQ(s.corners[0].y, -10.0f);
        }
}

TEST_F(StreakTest, TheSingleLineAndTheNoteTakeTheirOwnLook)
{
    CVelEffect* line = Start(863, 50);
    ASSERT_TRUE(Run(line));
    const std::vector<const CEffectPrim*> lines = PrimsOf(line, 154);
    ASSERT_EQ(lines.size(), 1u);
    const SPrimSegment& s = lines[0]->segments[0];
    EXPECT_FLOAT_EQ(s.profile[0], 50.0f);
    EXPECT_FLOAT_EQ(s.profile[2], 80.0f);
    EXPECT_FLOAT_EQ(s.distance, 5.0f);
    EXPECT_EQ(s.pointDone[0], 2);
    EXPECT_EQ(lines[0]->segments[1].state, 0);
    Reset();
    CVelEffect* note = Start(860, 50);
    ASSERT_TRUE(Run(note));
    const std::vector<const CEffectPrim*> notes = PrimsOf(note, 156);
    ASSERT_EQ(notes.size(), 1u);
    const SPrimSegment& n = notes[0]->segments[0];
    EXPECT_EQ(n.alpha, 120);
    EXPECT_FLOAT_EQ(n.scale, 6.0f);
    EXPECT_EQ(n.angle2, 45);
    EXPECT_EQ(n.pointDone[1], 1);
    EXPECT_FLOAT_EQ(n.corners[2].y, note->position.y - 6.0f);
}

} // namespace
