#include "actor/CHalluPC2.h"
#include "actor/CItem.h"
#include "effect/CSpriteParticle.h"
#include "effect/classes/auras/CSpriteEffect.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <string>
#include <vector>

namespace
{

class SpriteEffectTest : public EffectClassTest
{
protected:
    static constexpr int kOwner = 40;
    static constexpr int kItem = 9200;

    // An owner riding a bird mount: what floats above it rises 6 more.
    CGameActor* MountedOwner(Vec3f at)
    {
        CGameActor* owner = env.AddActor(kOwner, at);
        owner->SetJob(7);
        owner->option = 0x20;
        return owner;
    }
    CSpriteParticle& Sprite(CSpriteEffect& effect)
    {
        EXPECT_EQ(effect.GetSprites().size(), 1u);
        return *effect.GetSprites().front();
    }
    int AfterImages()
    {
        int count = 0;
        for (CGameObject* object : env.world.GetGameObjects())
            count += dynamic_cast<CHalluPC2*>(object) != nullptr;
        return count;
    }

    // Sprite files of the tests; they outlive the pools, whose particles hold them.
    ActorTestFiles files;
};

TEST_F(SpriteEffectTest, EachIdSetsUpItsOneSpriteFromItsRow)
{
    files.WriteAt("이팩트\\subject_aura\\subject_aura", {2, 2, 2}); // the disk's names are UTF-8
    struct Case
    {
        int id;
        float frameDelay;
        int playMode;
        int renderFlags;
        float depthBias;
        float size;
        int actionIndex;
    };
    const std::vector<Case> cases = {
        {990, 4.0f, 0, 512, 0.0f, 1.5f, 0},     {1130, 8.0f, 0, 257, 0.0003f, 1.0f, 0},
        {1147, 8.0f, 1, 512, 0.0003f, 1.0f, 0}, {1155, 2.0f, 0, 512, 0.0003f, 1.0f, 0},
        {1211, 8.0f, 0, 257, 0.0003f, 1.0f, 2}, {1212, 8.0f, 0, 257, 0.0003f, 1.0f, 0},
        {1213, 8.0f, 0, 257, 0.0003f, 1.0f, 1}, {1233, 4.0f, 1, 257, 0.0f, 1.0f, 0},
        {1377, 6.0f, 0, 257, 0.001f, 1.0f, 0},  {1618, 6.0f, 0, 1, 0.0001f, 1.0f, 0},
        {2203, 6.0f, 0, 1, 0.0001f, 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        auto* effect = Launch<CSpriteEffect>(c.id);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->m_duration, 100);
        const CSpriteParticle& sprite = Sprite(*effect);
        EXPECT_EQ(sprite.ownerEffectId, c.id);
        EXPECT_EQ(sprite.index, 1);
        EXPECT_EQ(sprite.alpha, 255);
        EXPECT_NE(sprite.styleFlags & CParticle::kStyleClipColours, 0u);
        EXPECT_FLOAT_EQ(sprite.frameDelay, c.frameDelay);
        EXPECT_EQ(sprite.playMode, c.playMode);
        EXPECT_EQ(sprite.renderFlags, c.renderFlags);
        EXPECT_FLOAT_EQ(sprite.depthBias, c.depthBias);
        EXPECT_FLOAT_EQ(sprite.size, c.size);
        EXPECT_EQ(sprite.actionIndex, c.actionIndex);
        EXPECT_EQ(sprite.GetSprite() != nullptr, c.id >= 1211 && c.id <= 1213);
        EXPECT_EQ(sprite.GetAction() != nullptr, c.id >= 1211 && c.id <= 1213);
    }
    // 1419 plays the sprite of 2203; an id without a row is no sprite effect.
    files.WriteAt("이팩트\\c_amdarais_effect", {2});
    const CSprRes* shared = Sprite(*Launch<CSpriteEffect>(1419)).GetSprite();
    EXPECT_NE(shared, nullptr);
    EXPECT_EQ(Sprite(*Launch<CSpriteEffect>(2203)).GetSprite(), shared);
    EXPECT_EQ(Launch<CSpriteEffect>(1000), nullptr);
}

TEST_F(SpriteEffectTest, TheSpriteFloatsAboveItsOwnerByIdAndMount)
{
    const Vec3f at{10.0f, -5.0f, 20.0f};
    struct Case
    {
        int id;
        float withOwner; // y of the sprite, the owner riding at y -5
        float without;   // the effect alone at y -5
    };
    const std::vector<Case> cases = {
        {1130, -19.0f, -13.0f}, {1147, -15.0f, -15.0f}, {1192, -15.0f, -15.0f}, {1151, -36.0f, -30.0f},
        {1160, -36.0f, -30.0f}, {1211, -19.0f, -5.0f},  {1377, -14.0f, -5.0f},  {1241, -7.5f, -7.5f},
        {2203, -18.0f, -18.0f}, {990, -5.0f, -5.0f},    {1619, -5.0f, -5.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_FLOAT_EQ(MountedOwner(at)->GetMountHeightOffset(), 6.0f);
        auto* owned = Launch<CSpriteEffect>(c.id, kOwner, at);
        ASSERT_NE(owned, nullptr);
        owned->Update();
        EXPECT_FLOAT_EQ(Sprite(*owned).position.y, c.withOwner);
        EXPECT_EQ(Sprite(*owned).age, 1);
        g_effectMgr->DeleteAllEffects();
        env.world.DeleteActor(kOwner);

        auto* alone = Launch<CSpriteEffect>(c.id, 0, at);
        ASSERT_NE(alone, nullptr);
        Sprite(*alone).position = at;
        alone->Update();
        EXPECT_FLOAT_EQ(Sprite(*alone).position.y, c.without);
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(SpriteEffectTest, AuraAndWingsStayWhereTheyWereWhenTheOwnerGoes)
{
    for (int id : {1212, 1377})
    {
        SCOPED_TRACE(id);
        MountedOwner({0.0f, 0.0f, 0.0f});
        auto* effect = Launch<CSpriteEffect>(id, kOwner);
        ASSERT_NE(effect, nullptr);
        Tick(2);
        const Vec3f placed = Sprite(*effect).position;
        EXPECT_LT(placed.y, 0.0f);
        EXPECT_TRUE(effect->IsAlive());
        env.world.DeleteActor(kOwner);
        EXPECT_FALSE(effect->IsAlive());
        effect->m_position = {50.0f, 50.0f, 50.0f};
        effect->Update();
        EXPECT_EQ(Sprite(*effect).position, placed);
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(SpriteEffectTest, LifeFollowsTheRuleOfTheId)
{
    // Owner-bound ids: as long as the owner, or for ever without one.
    for (int id : {1130, 1155, 1184, 1213, 1241, 1377, 1419, 1617, 2203})
    {
        SCOPED_TRACE(id);
        env.AddActor(kOwner);
        auto* owned = Launch<CSpriteEffect>(id, kOwner);
        ASSERT_NE(owned, nullptr);
        owned->m_frameCounter = 5000;
        EXPECT_TRUE(owned->IsAlive());
        env.world.DeleteActor(kOwner);
        EXPECT_FALSE(owned->IsAlive());
        EXPECT_TRUE(Launch<CSpriteEffect>(id)->IsAlive());
        g_effectMgr->DeleteAllEffects();
    }

    // 990: its hundred frames, owner or not.
    env.AddActor(kOwner);
    auto* timed = Launch<CSpriteEffect>(990, kOwner);
    timed->m_frameCounter = 99;
    EXPECT_TRUE(timed->IsAlive());
    timed->m_frameCounter = 100;
    EXPECT_FALSE(timed->IsAlive());

    // 1192: while the world holds the ground item of the owner's id.
    auto* item = new CItem();
    item->aid = kItem;
    env.world.AddItem(item);
    auto* onItem = Launch<CSpriteEffect>(1192, kItem);
    EXPECT_TRUE(onItem->IsAlive());
    EXPECT_FALSE(Launch<CSpriteEffect>(1192)->IsAlive());
    env.hasWorld = false;
    EXPECT_FALSE(onItem->IsAlive());
    env.hasWorld = true;
    ASSERT_TRUE(env.world.DeleteItem(kItem));
    EXPECT_FALSE(onItem->IsAlive());

    // Play-once ids: while the sprite's time is not used up.
    auto* once = Launch<CSpriteEffect>(1242);
    CSpriteParticle& sprite = Sprite(*once);
    sprite.lifeSeconds = 0.0f;
    EXPECT_TRUE(once->IsAlive());
    sprite.lifeSeconds = 1.0f;
    sprite.age = 59;
    EXPECT_TRUE(once->IsAlive());
    sprite.age = 60;
    EXPECT_FALSE(once->IsAlive());
}

TEST_F(SpriteEffectTest, APlayOnceAnimationEndsTheEffectAfterItsLastFrame)
{
    files.WriteAt("이팩트\\EF_POPCORN\\EF_POPCORN", {3});
    auto* popcorn = Launch<CSpriteEffect>(1147);
    ASSERT_NE(popcorn, nullptr);
    ASSERT_NE(Sprite(*popcorn).GetAction(), nullptr);
    // Frame delay 8: the three frames turn at ages 8, 16 and 24; then it has run through.
    int endedAt = 0;
    for (int tick = 1; tick <= 40 && endedAt == 0; ++tick)
    {
        popcorn->Update();
        popcorn->Render();
        if (!popcorn->IsAlive())
            endedAt = tick;
    }
    EXPECT_EQ(endedAt, 24);

    // Without its files a play-once animation is over at once instead of never.
    auto* missing = Launch<CSpriteEffect>(1231);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsAlive());
}

TEST_F(SpriteEffectTest, TheHorseLeavesAnAfterImageEveryFifthFrameWhileItsOwnerIsThere)
{
    MountedOwner({3.0f, 0.0f, 4.0f});
    auto* horse = Launch<CSpriteEffect>(1241, kOwner);
    ASSERT_NE(horse, nullptr);
    Tick(4);
    EXPECT_EQ(AfterImages(), 0);
    Tick(1);
    EXPECT_EQ(AfterImages(), 1);
    Tick(10);
    EXPECT_EQ(AfterImages(), 3);

    auto* alone = Launch<CSpriteEffect>(1241);
    for (int i = 0; i < 10; ++i)
        alone->Update();
    EXPECT_EQ(AfterImages(), 3);
}

} // namespace
