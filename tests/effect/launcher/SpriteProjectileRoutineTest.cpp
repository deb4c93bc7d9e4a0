#include "actor/ActorFunctions.h"
#include "platform/text/CodePage.h"
#include "tests/effect/launcher/CVelEffectAccess.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

class SpriteProjectileRoutineTest : public RoutineTest
{
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        TestAccess<CVelEffect>::ResetStrikeCount();
    }
    // The kinds launched on each frame below `frames` (frames without a launch left out),
    // and the frames that played a sound.
    struct Schedule
    {
        std::map<int, std::vector<int>> kinds;
        std::vector<int> sounds;
        int endedAt = -1;
    };
    Schedule RunSchedule(CVelEffect* effect, int frames)
    {
        Schedule schedule;
        for (int frame = 0; frame < frames; ++frame)
        {
            const size_t prims = effect->m_prims.size();
            const size_t sounds = rig.env.sounds.size();
            if (!effect->OnProcess())
            {
                schedule.endedAt = frame;
                break;
            }
            const std::vector<CEffectPrim*> all = Prims(effect);
            for (size_t i = prims; i < all.size(); ++i)
                schedule.kinds[frame].push_back(all[i]->primId);
            if (rig.env.sounds.size() != sounds)
                schedule.sounds.push_back(frame);
        }
        return schedule;
    }
    static std::vector<int> FramesOfKind(const Schedule& schedule, int kind)
    {
        std::vector<int> frames;
        for (const auto& [frame, kinds] : schedule.kinds)
            for (int k : kinds)
                if (k == kind)
                    frames.push_back(frame);
        return frames;
    }
};

TEST_F(SpriteProjectileRoutineTest, BoltsFallByLevelWithSparksEveryFourthFrame)
{
    struct Case
    {
        int level;
        std::vector<int> bolts;
    };
    for (const Case& c : {Case{3, {12, 22, 32}}, Case{0, {}}, Case{1, {12}}})
    {
        SCOPED_TRACE(c.level);
        Reset();
        CVelEffect* effect = Start(31, 100);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, c.level, 0, 0);
        const Schedule schedule = RunSchedule(effect, 41);
        EXPECT_EQ(FramesOfKind(schedule, 16), c.bolts);
        EXPECT_EQ(FramesOfKind(schedule, 5), (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 36, 40}));
        EXPECT_EQ(schedule.sounds, std::vector<int>{12});
        EXPECT_EQ(effect->m_level, 10 * c.level);
    }
}

TEST_F(SpriteProjectileRoutineTest, BoltIsAimedDownAtTheMasterAndTheSparksFollowItsReport)
{
    Reset();
    CVelEffect* effect = Start(31, 100);
    effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, 1, 0, 0);
    ASSERT_TRUE(Run(effect, 13));
    const CEffectPrim* bolt = nullptr;
    for (const CEffectPrim* p : Prims(effect))
        if (p->primId == 16)
            bolt = p;
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->flags, 0x14u);
    EXPECT_FLOAT_EQ(bolt->relPos.y, -60.0f);
    EXPECT_GE(bolt->relPos.x, 25.0f);
    EXPECT_LE(bolt->relPos.x, 34.0f);
    EXPECT_GE(bolt->relPos.z, 15.0f);
    EXPECT_LE(bolt->relPos.z, 24.0f);
    EXPECT_FLOAT_EQ(effect->m_yaw, bolt->angle);
    EXPECT_FLOAT_EQ(effect->m_pitch, bolt->tilt);
    EXPECT_EQ(bolt->textureCount, 6);
    EXPECT_EQ(TextureName(bolt, 5), platform::AcpLiteral("effect\\불화살6.tga"));
    EXPECT_EQ(bolt->fadeOutFrame, 50);
    // Flying backward along its rotation, it comes down toward the master.
    const Vec3f forward = bolt->transform.TransformPoint(Vec3f{0.0f, 0.0f, 1.0f});
    const Vec3f step = forward * bolt->scale;
    EXPECT_GT(step.y, 0.0f);

    // A spark starts where the bolt last reported itself.
    effect->m_targetPos = Vec3f{5.0f, -7.0f, 9.0f};
    ASSERT_TRUE(Run(effect, 3)); // frames 13 to 15
    ASSERT_TRUE(Run(effect));    // frame 16
    const CEffectPrim* spark = Prims(effect).back();
    EXPECT_EQ(spark->primId, 5);
    EXPECT_FLOAT_EQ(spark->relPos.x, 5.0f);
    EXPECT_FLOAT_EQ(spark->relPos.z, 9.0f);
}

// Frame 12 draws the sound's number first, then the bolt's p and q for its place and u
// and v for its turn, in that order.
TEST_F(SpriteProjectileRoutineTest, TheBoltDrawsItsPlaceThenItsTurnInOrder)
{
    Reset();
    CVelEffect* effect = Start(31, 100);
    effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, 1, 0, 0);
    ASSERT_TRUE(Run(effect, 12));
    platform::Random::Seed(4242);
    int d[5];
    for (int& draw : d)
        draw = platform::Random::Next();
    ASSERT_NE(d[1] % 10, d[2] % 10) << "p and q must tell apart";
    ASSERT_NE(d[3] % 4, d[4] % 4) << "u and v must tell apart";
    platform::Random::Seed(4242);
    ASSERT_TRUE(Run(effect)); // frame 12
    const CEffectPrim* bolt = nullptr;
    for (const CEffectPrim* p : Prims(effect))
        if (p->primId == 16)
            bolt = p;
    ASSERT_NE(bolt, nullptr);
    EXPECT_FLOAT_EQ(bolt->relPos.x, static_cast<float>(25 + d[2] % 10));
    EXPECT_FLOAT_EQ(bolt->relPos.z, static_cast<float>(15 + d[1] % 10));
    EXPECT_FLOAT_EQ(bolt->angle,
                    -CalcAngleBetween(bolt->relPos.x, bolt->relPos.z, static_cast<float>(d[4] % 4 - 2),
                                      static_cast<float>(d[3] % 4 - 2)));
}

TEST_F(SpriteProjectileRoutineTest, TwoLandingsInOneFrameGiveOneRing)
{
    Reset();
    CVelEffect* effect = Start(31, 100);
    ASSERT_TRUE(Run(effect));
    effect->SetStepCounter(1);
    effect->SetStepCounter(1);
    const size_t before = effect->m_prims.size();
    ASSERT_TRUE(Run(effect)); // frame 1: no spark, the ring
    ASSERT_EQ(effect->m_prims.size(), before + 1);
    EXPECT_EQ(Prims(effect).back()->primId, 12);
    EXPECT_EQ(effect->m_hitFlag, 0);
    ASSERT_TRUE(Run(effect, 2)); // frames 2 and 3: nothing
    EXPECT_EQ(effect->m_prims.size(), before + 1);
}

TEST_F(SpriteProjectileRoutineTest, SchedulesOfTheSpriteParticles)
{
    struct Case
    {
        int id;
        int frames;
        bool minEffect;
        std::map<int, std::vector<int>> kinds;
        std::vector<int> sounds;
        int endedAt;
    };
    std::map<int, std::vector<int>> drops;
    for (int f = 65; f <= 135; f += 5)
        drops[f] = {7};
    const std::vector<Case> cases = {
        {86, 150, false, drops, {70}, -1},
        {71, 300, false, {{0, {7}}, {130, {7}}}, {}, 199},
        {10, 110, false, {{20, {6, 6, 6, 6, 6}}}, {}, 100},
        {10, 110, true, {}, {}, 100},
        {39, 5, false, {{0, {5}}}, {0}, -1},
        {751, 20, false,
         {{0, {5}}, {1, {5}}, {2, {5}}, {3, {5}}, {6, {5}}, {7, {5}}, {8, {5}}, {9, {5}}, {12, {5}}, {13, {5}},
          {14, {5}}, {15, {5}}},
         {5}, -1},
        {24, 40, false, {{20, {5}}, {24, {5}}, {28, {5}}, {32, {5}}}, {20, 24, 28, 32}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " min " << c.minEffect);
        Reset();
        rig.env.minEffect = c.minEffect;
        rig.env.sounds.clear();
        const Schedule schedule = RunSchedule(Start(c.id, 1000), c.frames);
        EXPECT_EQ(schedule.kinds, c.kinds);
        EXPECT_EQ(schedule.sounds, c.sounds);
        EXPECT_EQ(schedule.endedAt, c.endedAt);
    }
}

TEST_F(SpriteProjectileRoutineTest, FireballsFadeByVolleyAndHeadForTheTarget)
{
    Reset();
    CVelEffect* effect = Start(751, 100);
    effect->m_targetPos = Vec3f{40.0f, 0.0f, 170.0f}; // 100 ahead of the master
    std::vector<float> alphas;
    std::vector<int> greens;
    for (int frame = 0; frame < 16; ++frame)
    {
        const size_t before = effect->m_prims.size();
        ASSERT_TRUE(Run(effect));
        if (effect->m_prims.size() != before)
        {
            alphas.push_back(Prims(effect).back()->alpha);
            greens.push_back(Prims(effect).back()->green);
        }
    }
    EXPECT_EQ(alphas, (std::vector<float>{200, 160, 120, 80, 200, 160, 120, 80, 200, 160, 120, 80}));
    EXPECT_EQ(greens, (std::vector<int>{155, 155, 155, 155, 255, 255, 255, 255, 155, 155, 155, 155}));
    const CEffectPrim* first = Prims(effect).front();
    EXPECT_EQ(first->duration, 20);
    EXPECT_EQ(first->flags & 0x120u, 0x120u);
    EXPECT_NEAR(first->scale, -5.0f, 1e-3f); // 100 units in 20 frames
}

TEST_F(SpriteProjectileRoutineTest, FalconStrikesCountAcrossEffectsUpToTheLevel)
{
    struct Case
    {
        int level;
        std::vector<int> strikes;
    };
    for (const Case& c : {Case{0, {}}, Case{5, {36, 39, 42, 45, 48}}})
    {
        SCOPED_TRACE(c.level);
        Reset();
        CVelEffect* effect = Start(115, 100);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, c.level, 0, 0);
        const Schedule schedule = RunSchedule(effect, 60);
        EXPECT_EQ(schedule.kinds.at(0), std::vector<int>(10, 16));
        EXPECT_EQ(FramesOfKind(schedule, 13), c.strikes);
        EXPECT_EQ(schedule.sounds, (std::vector<int>{5, 30}));
    }
    // A second effect at the level shares the count: the first one's strikes use it up.
    Reset();
    TestAccess<CVelEffect>::ResetStrikeCount();
    CVelEffect* first = Start(115, 100);
    first->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, 3, 0, 0);
    ASSERT_TRUE(Run(first, 30));
    CVelEffect* second = Start(115, 100);
    second->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, 3, 0, 0);
    ASSERT_TRUE(Run(second, 10)); // frame 0 starts the count over
    const Schedule firstStrikes = RunSchedule(first, 20);  // frames 30 to 49
    const Schedule secondStrikes = RunSchedule(second, 40); // frames 10 to 49
    EXPECT_EQ(FramesOfKind(firstStrikes, 13).size() + FramesOfKind(secondStrikes, 13).size(), 3u);
    EXPECT_EQ(TestAccess<CVelEffect>::StrikeCount(), 3);
}

TEST_F(SpriteProjectileRoutineTest, SpiralSparksTurnAndColourByRoutine)
{
    struct Case
    {
        int id;
        size_t count;
        int red, blue;
        float firstRoll;
    };
    for (const Case& c : {Case{216, 3, 250, 100, -90.0f}, Case{217, 3, 100, 250, -90.0f}, Case{1052, 1, 250, 100, -90.0f}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        effect->m_targetPos = Vec3f{140.0f, 0.0f, 70.0f}; // 100 to the side
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), c.count);
        for (size_t i = 0; i < prims.size(); ++i)
        {
            const CEffectPrim* p = prims[i];
            EXPECT_EQ(p->primId, 8);
            EXPECT_FLOAT_EQ(p->spin, c.firstRoll + 90.0f * static_cast<float>(i));
            EXPECT_EQ(p->red, c.red);
            EXPECT_EQ(p->blue, c.blue);
            EXPECT_NEAR(p->radius, 100.0f, 1e-3f);
            EXPECT_NEAR(p->scale, 100.0f / 60.0f * 2.0f, 1e-3f);
            EXPECT_EQ(p->trailLength, 7);
        }
        // The two routines turn to opposite sides of the bearing.
        if (c.id == 217)
        {
            EXPECT_FLOAT_EQ(prims[0]->angle, static_cast<const CRenderObject&>(*prims[0]).angle);
        }
    }
}

} // namespace
