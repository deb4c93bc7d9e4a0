#include "foundation/math/DegreeTables.h"
#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{

class SightProjectileRoutineTest : public RoutineTest
{
protected:
    // The primitives each frame launched, by frame, until the effect ended.
    std::map<int, std::vector<CEffectPrim*>> ByFrame(CVelEffect* effect, int frames)
    {
        std::map<int, std::vector<CEffectPrim*>> launched;
        for (int frame = 0; frame < frames; ++frame)
        {
            const size_t before = effect->m_prims.size();
            const bool kept = effect->OnProcess();
            const std::vector<CEffectPrim*> prims = Prims(effect);
            for (size_t i = before; i < prims.size(); ++i)
                launched[frame].push_back(prims[i]);
            if (!kept)
                break;
        }
        return launched;
    }
};

TEST_F(SightProjectileRoutineTest, CirclingFireBallsTraceTheirAngles)
{
    Reset();
    CVelEffect* effect = Start(33, 100);
    const auto launched = ByFrame(effect, 10);
    const int frames[] = {0, 3, 6, 9};
    const int angles[] = {0, -11, -23, -34};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(frames[i]);
        const std::vector<CEffectPrim*>& pair = launched.at(frames[i]);
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_NEAR(pair[0]->relPos.x, 15.0f * SinDeg(angles[i]), 1e-4f);
        EXPECT_NEAR(pair[0]->relPos.z, -15.0f * CosDeg(angles[i]), 1e-4f);
        EXPECT_FLOAT_EQ(pair[0]->relPos.y, -10.0f);
        EXPECT_FLOAT_EQ(pair[1]->relPos.y, 0.0f);
        EXPECT_FLOAT_EQ(pair[0]->height, 3.0f);
        EXPECT_FLOAT_EQ(pair[1]->alpha, 150.0f);
        EXPECT_EQ(pair[1]->frameInterval, 2);
        EXPECT_EQ(pair[0]->fadeOutFrame, 19);
    }
    EXPECT_EQ(launched.size(), 4u);
}

TEST_F(SightProjectileRoutineTest, SightBurstFliesOutInEightDirectionsOnFourFrames)
{
    Reset();
    CVelEffect* effect = Start(62, 100);
    const auto launched = ByFrame(effect, 20);
    ASSERT_EQ(launched.size(), 4u);
    size_t sprites = 0, rings = 0;
    for (const auto& [frame, prims] : launched)
        for (const CEffectPrim* p : prims)
            (p->primId == 12 ? rings : sprites) += 1;
    EXPECT_EQ(sprites, 64u);
    EXPECT_EQ(rings, 1u);
    EXPECT_EQ(launched.at(10).back()->primId, 12);
    const std::vector<CEffectPrim*>& last = launched.at(15);
    ASSERT_EQ(last.size(), 16u);
    EXPECT_EQ(last[0]->duration, 70);
    EXPECT_FLOAT_EQ(last[0]->alpha, 120.0f);
    EXPECT_EQ(last[0]->switchFrame, 20);
    EXPECT_EQ(last[0]->flags & 0x400u, 0x400u);
    // Direction k = 2 (-90 degrees) flies along -x.
    EXPECT_NEAR(last[2]->velocity.x, -1.0f, 1e-5f);
    EXPECT_NEAR(last[2]->switchVelocity.x, -0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(last[8]->relPos.y, 0.0f); // the shadows lie on the ground
}

// The burst takes over from the circling fire balls: those of the master end at once.
TEST_F(SightProjectileRoutineTest, SightBurstEndsTheMastersCirclingFireBalls)
{
    Reset();
    CVelEffect* circling = Start(22, 9999);
    ASSERT_TRUE(Run(circling, 6));
    ASSERT_NE(rig.master->FindEffect(22), nullptr);
    CVelEffect* burst = Start(62, 100);
    ASSERT_TRUE(Run(burst));
    EXPECT_EQ(rig.master->FindEffect(22), nullptr);
    EXPECT_NE(rig.master->FindEffect(62), nullptr);
}

TEST_F(SightProjectileRoutineTest, TorchSanitisesItsParameters)
{
    Reset();
    CVelEffect* effect = Start(47, 100);
    const float params[4] = {0.0f, 0.5f, 0.0f, 0.0f};
    effect->m_params[0] = params[0];
    effect->m_params[1] = params[1];
    ASSERT_TRUE(Run(effect));
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_FLOAT_EQ(effect->m_prims.front()->height, 1.0f);
    EXPECT_EQ(effect->m_prims.front()->frameInterval, 1);
    EXPECT_FLOAT_EQ(effect->m_params[0], 1.0f);
    EXPECT_FLOAT_EQ(effect->m_params[1], 1.0f);
    // A delay too large for an int is held at the int range.
    Reset();
    CVelEffect* huge = Start(47, 100);
    huge->m_params[0] = 2.0f;
    huge->m_params[1] = 1e20f;
    ASSERT_TRUE(Run(huge));
    EXPECT_GT(huge->m_prims.front()->frameInterval, 0);
}

TEST_F(SightProjectileRoutineTest, SoulBoltsByLevel)
{
    struct Case
    {
        int level;
        std::vector<int> frames;
        std::vector<float> rolls;
    };
    for (const Case& c : {Case{3, {6, 17, 28}, {0.0f, 90.0f, 180.0f}}, Case{1, {6}, {1.0f}}, Case{8, {}, {}},
                          Case{0, {}, {}}, Case{7, {6, 17, 28, 39, 50, 61, 72}, {-65, -40, -15, 10, 35, 60, 85}}})
    {
        SCOPED_TRACE(c.level);
        Reset();
        CVelEffect* effect = Start(15, 100);
        effect->m_targetPos = rig.master->position + Vec3f{0.0f, 0.0f, 80.0f};
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, c.level, 0, 0);
        const auto launched = ByFrame(effect, 80);
        std::vector<int> frames;
        std::vector<float> rolls;
        for (const auto& [frame, prims] : launched)
            for (const CEffectPrim* p : prims)
            {
                frames.push_back(frame);
                rolls.push_back(p->spin);
                EXPECT_EQ(p->primId, 8);
                EXPECT_NEAR(p->radius, 80.0f, 1e-3f);
                EXPECT_NEAR(p->scale, 2.0f, 1e-4f);
                EXPECT_EQ(p->trailLength, 12);
                EXPECT_FLOAT_EQ(p->auxPos.z, p->destPos.z);
            }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(rolls, c.rolls);
    }
}

TEST_F(SightProjectileRoutineTest, IceBoltsFallByLevelAndRingOncePerFrame)
{
    Reset();
    CVelEffect* effect = Start(26, 100);
    effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, 3, 0, 0);
    const auto launched = ByFrame(effect, 40);
    std::vector<int> bolts;
    for (const auto& [frame, prims] : launched)
        for (const CEffectPrim* p : prims)
            if (p->primId == 16)
            {
                bolts.push_back(frame);
                EXPECT_FLOAT_EQ(p->width, 11.5f);
                EXPECT_EQ(TextureName(p), platform::AcpLiteral("effect\\icearrow.tga"));
            }
    EXPECT_EQ(bolts, (std::vector<int>{12, 22, 32}));
    EXPECT_EQ(launched.size(), 3u); // no sparks
    effect->SetStepCounter(1);
    effect->SetStepCounter(1);
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(Prims(effect).back()->primId, 12);
    EXPECT_EQ(TextureName(Prims(effect).back()), platform::AcpLiteral("effect\\ring_blue.tga"));
    EXPECT_EQ(effect->m_hitFlag, 0);
}

TEST_F(SightProjectileRoutineTest, SpearsFlyFourTimesFainterEachTime)
{
    Reset();
    CVelEffect* effect = Start(80, 100);
    effect->m_targetPos = rig.master->position + Vec3f{0.0f, 0.0f, 60.0f};
    const auto launched = ByFrame(effect, 14);
    std::vector<int> frames;
    std::vector<float> alphas;
    for (const auto& [frame, prims] : launched)
    {
        frames.push_back(frame);
        alphas.push_back(prims.front()->alpha);
        EXPECT_NEAR(prims.front()->scale, -4.0f, 1e-3f);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 8, 12}));
    EXPECT_EQ(alphas, (std::vector<float>{254.0f, 180.0f, 130.0f, 80.0f}));
}

TEST_F(SightProjectileRoutineTest, BillboardsAtTheMaster)
{
    Reset();
    CVelEffect* ball = Start(94, 100);
    const auto launched = ByFrame(ball, 41);
    std::map<int, size_t> counts;
    for (const auto& [frame, prims] : launched)
        counts[frame] = prims.size();
    EXPECT_EQ(counts, (std::map<int, size_t>{{0, 1}, {10, 1}, {20, 1}, {40, 1}}));
    EXPECT_EQ(launched.at(10).front()->duration, 300);
    EXPECT_EQ(launched.at(10).front()->textureCount, 5);

    Reset();
    CVelEffect* spout = Start(116, 250);
    ASSERT_TRUE(Run(spout));
    EXPECT_FLOAT_EQ(spout->m_prims.front()->velocity.y, -0.1f);
    EXPECT_EQ(spout->m_prims.front()->flags, 0x140u);

    Reset();
    CVelEffect* balls = Start(93, 100);
    balls->m_targetPos = rig.master->position + Vec3f{0.0f, 0.0f, 40.0f};
    ASSERT_TRUE(Run(balls));
    const std::vector<CEffectPrim*> prims = Prims(balls);
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[1]->flags, 0x440u);
    EXPECT_EQ(prims[1]->textureCount, 6);
    EXPECT_NEAR(prims[0]->scale, -2.0f, 1e-3f);
}

} // namespace
