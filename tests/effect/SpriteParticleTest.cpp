#include "effect/CSpriteParticle.h"
#include "resource/CActRes.h"
#include "resource/CSprRes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/effect/EffectTestEnvironment.h"

#include <gtest/gtest.h>

namespace
{

// Every primitive the renderer holds for the frame.
std::vector<RenderPrimitive*> Queued(const CRenderer& r)
{
    std::vector<RenderPrimitive*> out;
    for (const auto* list : {&r.opaqueList, &r.groundList, &r.lightmapList, &r.opaqueWrapList, &r.customBlendList,
                             &r.customBlendEarlyList})
        out.insert(out.end(), list->begin(), list->end());
    for (const auto* list : {&r.alphaZWriteList, &r.twoPassList, &r.overlayList, &r.alphaList, &r.twoPassWrapList,
                             &r.additiveZWriteList, &r.additiveList, &r.additiveOverlayList, &r.overlayEarlyList,
                             &r.alphaTestList, &r.customBlendOverlayList})
        for (const auto& entry : *list)
            out.push_back(entry.second);
    return out;
}

class SpriteParticleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, 0);
        env.view.MakeTranslate(0.0f, 0.0f, 60.0f);
        name = files.Write("spark", {4});
        particle.SetSprite((name + ".spr").c_str());
        particle.SetAction((name + ".act").c_str());
        ASSERT_NE(particle.GetSprite(), nullptr);
        ASSERT_NE(particle.GetAction(), nullptr);
    }
    void TearDown() override { rig.renderer->ClearRenderLists(); }

    // Draws once at that age; the motion shown afterwards.
    int DrawAt(int age)
    {
        particle.age = age;
        particle.Render();
        return particle.motionIndex;
    }

    ActorTestFiles files;
    RenderRig rig{2, 64, 64};
    FakeEffectEnvironment env;
    std::string name;
    CSpriteParticle particle{Vec3f{}, CParticle::kFlagsEffect};
};

TEST_F(SpriteParticleTest, TheFrameAdvancesOnMultiplesOfItsDelay)
{
    particle.frameDelay = 3.0f;
    std::vector<int> motions;
    for (int age = 0; age <= 9; ++age)
        motions.push_back(DrawAt(age));
    EXPECT_EQ(motions, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3}));
    // Past the last motion: loop back.
    EXPECT_EQ(DrawAt(12), 0);
}

TEST_F(SpriteParticleTest, PlayModesHoldEndOrFreezeTheLastMotion)
{
    particle.playMode = CSpriteParticle::PLAY_HOLD;
    for (int age = 0; age < 8; ++age)
        DrawAt(age);
    EXPECT_EQ(particle.motionIndex, 3);
    rig.renderer->ClearRenderLists();
    particle.motionIndex = 3;
    particle.playMode = CSpriteParticle::PLAY_ONCE;
    DrawAt(9);
    EXPECT_FLOAT_EQ(particle.lifeSeconds, -1.0f);
    EXPECT_TRUE(Queued(*rig.renderer).empty()); // nothing drawn in that call
    particle.playMode = CSpriteParticle::PLAY_FROZEN;
    particle.motionIndex = 1;
    DrawAt(10);
    EXPECT_EQ(particle.motionIndex, 1);
}

TEST_F(SpriteParticleTest, AdditiveOnlyWithTheEffectFlags)
{
    DrawAt(0);
    std::vector<RenderPrimitive*> queued = Queued(*rig.renderer);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->srcBlend, 5u);
    EXPECT_EQ(queued[0]->destBlend, 2u);
    rig.renderer->ClearRenderLists();
    particle.renderFlags = CParticle::kFlagsFloor;
    DrawAt(1);
    queued = Queued(*rig.renderer);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->destBlend, 6u);
}

TEST_F(SpriteParticleTest, TheResetLetsGoOfTheSpriteAndTheAction)
{
    CRes* sprite = particle.GetSprite();
    CRes* action = particle.GetAction();
    EXPECT_EQ(sprite->GetLockCount(), 1);
    particle.SetSprite((name + ".spr").c_str()); // the same again: still one lock
    EXPECT_EQ(sprite->GetLockCount(), 1);
    particle.Reset();
    EXPECT_EQ(sprite->GetLockCount(), 0);
    EXPECT_EQ(action->GetLockCount(), 0);
    EXPECT_EQ(particle.GetSprite(), nullptr);
    particle.Render(); // without a sprite nothing is drawn
    EXPECT_TRUE(Queued(*rig.renderer).empty());
}

} // namespace
