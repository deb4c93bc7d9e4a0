#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "tests/effect/launcher/RoutineTest.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

class ScreenSpaceRoutineTest : public RoutineTest
{
protected:
    // The primitives each frame launched, by frame, for that many frames.
    static std::map<int, std::vector<CEffectPrim*>> ByFrame(CVelEffect* effect, int frames)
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
    int SoundsNamed(const std::string& name) const
    {
        int n = 0;
        for (const auto& sound : rig.env.sounds)
            n += sound.name == name ? 1 : 0;
        return n;
    }
};

TEST_F(ScreenSpaceRoutineTest, ExplosionsComeOncePerFrameForFifteenFramesWithOneSound)
{
    Reset();
    rig.env.sounds.clear();
    CVelEffect* effect = Start(32, 40);
    const auto launched = ByFrame(effect, 30);
    ASSERT_EQ(launched.size(), 15u);
    for (const auto& [frame, prims] : launched)
    {
        SCOPED_TRACE(frame);
        EXPECT_LT(frame, 15);
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0]->primId, 0);
        EXPECT_EQ(prims[0]->duration, 30);
        EXPECT_EQ(prims[0]->textureCount, 8);
        EXPECT_EQ(prims[0]->loopFrames, 0);
        EXPECT_EQ(prims[0]->fadeOutFrame, 20);
    }
    EXPECT_EQ(SoundsNamed("effect\\EF_NapalmBeat.wav"), 1);
}

TEST_F(ScreenSpaceRoutineTest, SandGrainsBlowOnEvenFramesForPartOfTheEffectsLife)
{
    Reset();
    CVelEffect* effect = Start(46, 180);
    const auto launched = ByFrame(effect, 70);
    int grains = 0;
    for (const auto& [frame, prims] : launched)
    {
        SCOPED_TRACE(frame);
        EXPECT_EQ(frame % 2, 0);
        EXPECT_LT(frame, 60);
        for (const CEffectPrim* p : prims)
        {
            ++grains;
            EXPECT_GE(p->duration, 81);
            EXPECT_LE(p->duration, 180);
            EXPECT_EQ(p->flags, 0x8u);
            EXPECT_GE(p->angle, 130.0f);
            EXPECT_LT(p->angle, 145.0f);
        }
    }
    EXPECT_EQ(grains, 30);
}

// The ray burst ends in a puff of smoke at the master, once, on frame 35.
TEST_F(ScreenSpaceRoutineTest, RayBurstEndsInOnePuffOfSmokeAtTheMaster)
{
    Reset();
    std::vector<std::pair<int, int>> puffs; // (frame, owner)
    CVelEffect* effect = nullptr;
    ScopedRestore<decltype(ActorHooks::newMsgEffect)> hook{
        g_actorHooks.newMsgEffect,
        [&](int kind, int64_t, CGameObject* owner, uint8_t) -> CMsgEffect*
        {
            if (kind == 5)
                puffs.emplace_back(effect->m_frame, owner ? owner->aid : 0);
            return nullptr;
        }};
    effect = Start(215, 60);
    const auto launched = ByFrame(effect, 50);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched.at(0).size(), 20u);
    EXPECT_EQ(puffs, (std::vector<std::pair<int, int>>{{35, rig.master->aid}}));
}

TEST_F(ScreenSpaceRoutineTest, ShrinkingDiscThenAGroundRingWhereTheMasterStandsOnFrameFifty)
{
    Reset();
    rig.env.sounds.clear();
    CVelEffect* effect = Start(82, 80);
    const auto first = ByFrame(effect, 45);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first.at(0).size(), 6u); // the disc and its five rays
    EXPECT_EQ(first.at(0)[0]->primId, 4);
    EXPECT_FLOAT_EQ(first.at(0)[0]->radius, 370.0f);
    EXPECT_FLOAT_EQ(first.at(0)[0]->radiusSpeed, -18.5f);
    for (size_t k = 1; k < 6; ++k)
        EXPECT_EQ(first.at(0)[k]->primId, 3) << k;
    EXPECT_EQ(SoundsNamed("effect\\EF_Bash.wav"), 1);
    // The master walks on; the ring opens at its place of frame 50.
    rig.master->position = Vec3f{90.0f, -4.0f, 20.0f};
    const auto later = ByFrame(effect, 10);
    ASSERT_EQ(later.size(), 1u);
    const std::vector<CEffectPrim*>& ring = later.at(5);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0]->primId, 15);
    EXPECT_FLOAT_EQ(ring[0]->basePos.x, 90.0f);
    EXPECT_FLOAT_EQ(ring[0]->basePos.z, 20.0f);
    EXPECT_FLOAT_EQ(ring[0]->spin, 90.0f);
    EXPECT_EQ(ring[0]->switchFrame, 15);
}

// The stone curse keeps its disc going long after its table duration; the other form of
// it lives its own duration and gives that to its disc.
TEST_F(ScreenSpaceRoutineTest, StoneCurseOfTheFirstFormOutlivesItsTableDuration)
{
    struct Case
    {
        int id;
        int discLife;
        bool aliveAtFrame150;
        int sounds;
    };
    for (const Case& c : {Case{128, 40, true, 2}, Case{121, 100, false, 1}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        const auto launched = ByFrame(effect, 1);
        ASSERT_EQ(launched.at(0).size(), 1u);
        EXPECT_EQ(launched.at(0)[0]->primId, 4);
        EXPECT_EQ(launched.at(0)[0]->duration, c.discLife);
        EXPECT_EQ(SoundsNamed("effect\\EF_StoneCurse.wav"), 1);
        EXPECT_EQ(static_cast<int>(rig.env.sounds.size()), c.sounds);
        EXPECT_EQ(Run(effect, 149), c.aliveAtFrame150);
    }
}

} // namespace
