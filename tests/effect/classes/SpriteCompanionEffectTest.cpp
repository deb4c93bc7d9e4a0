#include "effect/CSpriteParticle.h"
#include "effect/classes/auras/CRootTwistEffect.h"
#include "effect/classes/auras/CSpriteMableEffect.h"
#include "effect/classes/auras/CTunaPartyEffect.h"
#include "effect/classes/missiles/CStemSpearEffect.h"
#include "effect/classes/missiles/CSvgSpiritEffect.h"
#include "foundation/math/DegreeTables.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <cmath>
#include <vector>

namespace
{

class SpriteCompanionEffectTest : public EffectClassTest
{
protected:
    void TearDown() override
    {
        CCmdSwitchTable::Instance().Reset();
        EffectClassTest::TearDown();
    }
    // The missile of that id from the effect's place toward an actor at the target.
    template <typename T> T* LaunchAt(int id, const Vec3f& target)
    {
        env.AddActor(50, target);
        SEffectLaunchInfo info;
        info.effectId = id;
        info.targetGid = 50;
        return dynamic_cast<T*>(g_effectMgr->LaunchEffect(info));
    }
    size_t QueuedQuads()
    {
        const CRenderer& r = *rig->renderer;
        size_t count = 0;
        for (const auto* list : {&r.opaqueList, &r.groundList, &r.lightmapList, &r.opaqueWrapList,
                                 &r.customBlendList, &r.customBlendEarlyList})
            count += list->size();
        for (const auto* list : {&r.alphaZWriteList, &r.twoPassList, &r.overlayList, &r.alphaList,
                                 &r.twoPassWrapList, &r.additiveZWriteList, &r.additiveList, &r.additiveOverlayList,
                                 &r.overlayEarlyList, &r.alphaTestList, &r.customBlendOverlayList})
            count += list->size();
        return count;
    }

    // Sprite files of the tests; they outlive the pools, whose particles hold them.
    ActorTestFiles files;
};

TEST_F(SpriteCompanionEffectTest, MarblesCircleAThirdOfATurnApartAndFaceTheirWayAsTheCameraSeesIt)
{
    auto* marbles = Launch<CSpriteMableEffect>(CSpriteMableEffect::kEffectId, 0, {10.0f, 0.0f, 20.0f});
    ASSERT_NE(marbles, nullptr);
    EXPECT_EQ(marbles->m_duration, 9999);
    const auto& sprites = marbles->GetSprites();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_FLOAT_EQ(sprites[1]->size, 0.3f);
    EXPECT_EQ(sprites[2]->alpha, 200);
    EXPECT_EQ(sprites[0]->playMode, CSpriteParticle::PLAY_FROZEN);

    // The first marble after one tick travels at 0.02 radians (1 degree).
    struct Case
    {
        float longitude;
        int frame;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 10}, {200.0f, 2}, {300.0f, 0}, {-100.0f, 0}})
    {
        g_effectMgr->DeleteAllEffects();
        env.longitude = c.longitude;
        auto* seen = Launch<CSpriteMableEffect>(CSpriteMableEffect::kEffectId);
        ASSERT_NE(seen, nullptr);
        Tick(1);
        EXPECT_EQ(seen->GetSprites()[0]->motionIndex, c.frame) << c.longitude;
    }
    g_effectMgr->DeleteAllEffects();
    env.longitude = 0.0f;
    marbles = Launch<CSpriteMableEffect>(CSpriteMableEffect::kEffectId, 0, {10.0f, 0.0f, 20.0f});
    Tick(500);
    for (int i = 0; i < 3; ++i)
    {
        const CSpriteParticle& marble = *marbles->GetSprites()[static_cast<size_t>(i)];
        const float orbit = static_cast<float>(i) * 2.0943947f + 500 * 0.02f;
        EXPECT_NEAR(marble.position.x, 10.0f + 6.0f * std::sin(orbit), 1e-3f) << i;
        EXPECT_NEAR(marble.position.z, 20.0f + 6.0f * std::cos(orbit), 1e-3f) << i;
        EXPECT_NEAR(marble.position.y, 3.0f * std::sin(500 * 0.05f) - 6.0f, 1e-3f) << i;
    }
}

TEST_F(SpriteCompanionEffectTest, MarblesAreDrawnOnlyWhileTheirSwitchIsOn)
{
    for (const char* colour : {"green", "red", "blue"})
        files.WriteAt(std::string("이팩트\\su_spritemable\\su_spritemable_") + colour, {12}); // the disk's names are UTF-8
    env.view.MakeTranslate(0.0f, 0.0f, 60.0f);
    auto* marbles = Launch<CSpriteMableEffect>(CSpriteMableEffect::kEffectId);
    ASSERT_NE(marbles, nullptr);
    ASSERT_NE(marbles->GetSprites()[0]->GetSprite(), nullptr);
    Tick(1);
    const Vec3f before = marbles->GetSprites()[0]->position;
    rig->renderer->ClearRenderLists();
    g_effectMgr->RenderAll();
    EXPECT_EQ(QueuedQuads(), 0u);
    Tick(1);
    EXPECT_NE(marbles->GetSprites()[0]->position.x, before.x); // still moving
    CCmdSwitchTable::Instance().Set(238, 1);
    g_effectMgr->RenderAll();
    EXPECT_EQ(QueuedQuads(), 3u);
    rig->renderer->ClearRenderLists();
}

TEST_F(SpriteCompanionEffectTest, TheTunaCirclesAboveItsOwnerInEightDirections)
{
    struct Case
    {
        float longitude;
        int frame;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 5}, {180.0f, 0}, {270.0f, 7}, {163.0f, 0}, {159.8f, 1}})
    {
        env.longitude = c.longitude;
        auto* tuna = Launch<CTunaPartyEffect>(CTunaPartyEffect::kEffectId);
        ASSERT_NE(tuna, nullptr);
        ASSERT_EQ(tuna->GetSprites().size(), 1u);
        EXPECT_EQ(tuna->GetSprites()[0]->index, 1);
        EXPECT_EQ(tuna->GetSprites()[0]->renderFlags, 257);
        Tick(1);
        const CSpriteParticle& fish = *tuna->GetSprites()[0];
        EXPECT_EQ(fish.motionIndex, c.frame) << c.longitude;
        EXPECT_NEAR(fish.position.x, 10.0f * std::sin(0.05f), 1e-4f);
        EXPECT_FLOAT_EQ(fish.position.y, -10.0f);
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(SpriteCompanionEffectTest, TheRootLoopsAtTheOwnersFeetWithItsSound)
{
    env.AddActor(3, {5.0f, -2.0f, 5.0f});
    auto* root = Launch<CRootTwistEffect>(CRootTwistEffect::kEffectId, 3);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetSprites().size(), 1u);
    const CSpriteParticle& sprite = *root->GetSprites()[0];
    EXPECT_FLOAT_EQ(sprite.frameDelay, 8.0f);
    EXPECT_FLOAT_EQ(sprite.depthBias, 0.00015f);
    EXPECT_EQ(sprite.playMode, CSpriteParticle::PLAY_LOOP);
    EXPECT_NE(sprite.styleFlags & CParticle::kStyleClipColours, 0u);
    Tick(1);
    EXPECT_FLOAT_EQ(sprite.position.y, 1.0f);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\su_roottwist.wav");
    env.world.DeleteActor(3);
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(3, CRootTwistEffect::kEffectId));
}

TEST_F(SpriteCompanionEffectTest, SpearsFlyOneAfterAnotherToTheTargetAndFadeOut)
{
    auto* spears = LaunchAt<CStemSpearEffect>(CStemSpearEffect::kEffectId, {0.0f, 0.0f, -160.0f});
    ASSERT_NE(spears, nullptr);
    EXPECT_EQ(spears->m_duration, 16);
    const auto& sprites = spears->GetSprites();
    ASSERT_EQ(sprites.size(), 4u);
    std::vector<int> ages;
    for (const CSpriteParticle* spear : sprites)
    {
        ages.push_back(spear->age);
        EXPECT_EQ(spear->iparam0, 180); // heading toward -z
        EXPECT_FLOAT_EQ(spear->frameDelay, 10.0f);
    }
    EXPECT_EQ(ages, (std::vector<int>{0, -4, -8, -12}));
    env.longitude = 30.0f;
    Tick(12);
    EXPECT_FLOAT_EQ(sprites[3]->offset.z, 0.0f); // still waiting
    Tick(1);
    EXPECT_FLOAT_EQ(sprites[3]->offset.z, -10.0f); // spear 3 starts at tick 12
    EXPECT_FLOAT_EQ(sprites[3]->angle, 150.0f);
    EXPECT_FLOAT_EQ(sprites[0]->position.y, -10.0f);
    EXPECT_NEAR(sprites[0]->offset.z, -130.0f, 1e-3f);
    EXPECT_EQ(sprites[0]->alpha, 255 - 3 * 40);
    Tick(3);
    EXPECT_NEAR(sprites[0]->offset.z, -160.0f, 1e-3f); // there after 16 steps
    Tick(11); // through tick 26
    EXPECT_TRUE(spears->IsAlive());
    for (const CSpriteParticle* spear : sprites)
        EXPECT_EQ(spear->alpha, 0);
    Tick(1); // the last spear is 16 at tick 27
    EXPECT_FALSE(spears->IsAlive());
}

TEST_F(SpriteCompanionEffectTest, ASpiritKeepsFlyingTowardItsLostTargetAndStaysOnItsOwnPlace)
{
    auto* spirit = LaunchAt<CSvgSpiritEffect>(CSvgSpiritEffect::kEffectId, {30.0f, 0.0f, 40.0f});
    ASSERT_NE(spirit, nullptr);
    ASSERT_EQ(spirit->GetSprites().size(), 1u);
    const CSpriteParticle& sprite = *spirit->GetSprites()[0];
    EXPECT_FLOAT_EQ(sprite.frameDelay, 50.0f / 16.0f);
    Tick(2);
    env.world.DeleteActor(50);
    Tick(14);
    EXPECT_NEAR(sprite.offset.x, 30.0f, 1e-3f);
    EXPECT_NEAR(sprite.offset.z, 40.0f, 1e-3f);
    EXPECT_FALSE(spirit->IsAlive());

    g_effectMgr->DeleteAllEffects();
    auto* still = LaunchAt<CSvgSpiritEffect>(CSvgSpiritEffect::kEffectId, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(still, nullptr);
    Tick(5);
    EXPECT_FLOAT_EQ(still->GetSprites()[0]->offset.x, 0.0f);
    EXPECT_FLOAT_EQ(still->GetSprites()[0]->frameDelay, 0.0f);
}

} // namespace
