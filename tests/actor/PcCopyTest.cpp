#include "actor/CBlurPC.h"
#include "actor/CHalluPC.h"
#include "actor/CHalluPC2.h"
#include "actor/CPlayer.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/RecordingPcSpriteNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A copy of each kind that counts its own deletion.
template <typename Copy> class Counted : public Copy
{
public:
    Counted(const CGameActor& source, int& deleted) : Copy(source), m_deleted(deleted) {}
    ~Counted() override { ++m_deleted; }

private:
    int& m_deleted;
};

class PcCopyTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        source = Spawn<CPc>(5, 1, 4, 4);
        source->angle = 135.0f;
        source->SetHeadgearLayer3(11);
        source->SetRobe(5, 0);
        source->actionIndex = 19;
        source->motionIndex = 2;
    }

    // Ticks until the world has no object left but the source, at most the limit.
    int RunUntilGone(size_t objectsLeft, int limit)
    {
        int ticks = 0;
        while (world.GetGameObjects().size() > objectsLeft && ticks < limit)
        {
            world.ProcessGameObjects();
            ++ticks;
        }
        return ticks;
    }

    RecordingPcSpriteNames names;
    CPc* source = nullptr;
};

TEST_F(PcCopyTest, ACopyTakesThePlaceFacingActionAndLookOfTheMomentButNoId)
{
    CHalluPC copy(*source);
    EXPECT_EQ(copy.aid, 0);
    EXPECT_EQ(copy.position.x, source->position.x);
    EXPECT_EQ(copy.position.z, source->position.z);
    EXPECT_EQ(copy.angle, 135.0f);
    EXPECT_EQ(copy.actionIndex, 19);
    EXPECT_EQ(copy.motionIndex, 2);
    EXPECT_EQ(copy.GetSpriteNames(), source->GetSpriteNames());
    EXPECT_TRUE(CPc::IsPlayerCharacter(&copy));
    EXPECT_FALSE(CPc::IsPlayerCharacter(nullptr));
    CGameActor monster;
    EXPECT_FALSE(CPc::IsPlayerCharacter(&monster));
    // Later changes of the source leave the copy as it was.
    source->SetHeadgearLayer3(12);
    EXPECT_NE(copy.GetSpriteNames(), source->GetSpriteNames());
    // A copy of a monster is drawn with its job's body.
    CHalluPC ofMonster(monster);
    EXPECT_EQ(ofMonster.GetJob(), monster.GetJob());
}

TEST_F(PcCopyTest, MessageZeroColoursTheCopyOnlyAnIllusionOfItsOwnColourKeepsIt)
{
    CHalluPC hallu(*source);
    CBlurPC blur(*source);
    CHalluPC2 own(*source);
    for (CPcCopy* copy : {static_cast<CPcCopy*>(&hallu), static_cast<CPcCopy*>(&blur), static_cast<CPcCopy*>(&own)})
    {
        copy->OnProcess();
        EXPECT_LT(copy->GetAlpha(), CPcCopy::kStartAlpha);
        const Vec3f before = copy->position;
        copy->SendMsg(nullptr, 0, 0x10, 0x20, 0x30);
        EXPECT_EQ(copy->GetAlpha(), CPcCopy::kStartAlpha);
        EXPECT_FALSE(copy->IsWalking());
        EXPECT_EQ(copy->position.x, before.x);
    }
    EXPECT_EQ(hallu.GetArgb(), 0xB4102030u);
    EXPECT_EQ(blur.GetArgb(), 0xB4102030u);
    EXPECT_EQ(own.GetArgb(), 0xB4000000u | CHalluPC2::kOwnColour);
}

TEST_F(PcCopyTest, CopiesFadeAndTheWorldDeletesThemWhereverTheyAreFiled)
{
    int deleted = 0;
    const size_t before = world.GetGameObjects().size();
    auto* hallu = new Counted<CHalluPC>(*source, deleted);
    auto* hallu2 = new Counted<CHalluPC2>(*source, deleted);
    auto* blur = new Counted<CBlurPC>(*source, deleted);
    ASSERT_TRUE(world.AddGameObject(hallu));
    ASSERT_TRUE(world.AddGameObject(hallu2));
    // A trail image filed only as an actor is still processed and deleted.
    ASSERT_TRUE(world.AddActor(blur));
    hallu->SendMsg(nullptr, 0, 255, 0, 0);
    const int limit = CPcCopy::kStartAlpha / CPcCopy::kFadePerTick + 2;
    const int ticks = RunUntilGone(before, limit * 2);
    EXPECT_EQ(deleted, 3);
    EXPECT_LE(ticks, limit);
    EXPECT_EQ(world.GetGameObjects().size(), before);
    EXPECT_EQ(world.GetActors().size(), 1u); // the source
}

TEST_F(PcCopyTest, ManyFramesOfATrailLeaveNothingBehind)
{
    int deleted = 0;
    const size_t before = world.GetGameObjects().size();
    for (int frame = 0; frame < 200; ++frame)
    {
        if (frame % 3 == 0)
            world.AddActor(new Counted<CBlurPC>(*source, deleted));
        world.ProcessGameObjects();
    }
    RunUntilGone(before, 100);
    EXPECT_EQ(deleted, 67);
    EXPECT_EQ(world.GetGameObjects().size(), before);
}

} // namespace
