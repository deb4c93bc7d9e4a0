#include "actor/CBlurPC.h"
#include "actor/CHalluNPC.h"
#include "actor/CHalluPC.h"
#include "actor/CHalluPC2.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class MasterCopyRoutineTest : public RoutineTest
{
protected:
    template <typename Copy> std::vector<const Copy*> CopiesOf() const
    {
        std::vector<const Copy*> copies;
        for (const CGameObject* object : rig.env.world.GetGameObjects())
            if (const auto* copy = dynamic_cast<const Copy*>(object))
                copies.push_back(copy);
        return copies;
    }
    // The red, green and blue bytes of an object's colour.
    static uint32_t Rgb(const CRenderObject& object) { return object.GetArgb() & 0xFFFFFFu; }
    static uint32_t Rgb(int red, int green, int blue)
    {
        CRenderObject probe;
        probe.SetArgb(255, red, green, blue);
        return Rgb(probe);
    }
    // An effect of the id on the master with its colour given by message 44.
    CVelEffect* StartColoured(int id, int duration, int preset, int presetSet = 65535)
    {
        CVelEffect* effect = Start(id, duration);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, presetSet, preset, duration);
        return effect;
    }
};

TEST_F(MasterCopyRoutineTest, AfterImagesTrailAWalkingMasterEveryFifthFrameInTheMessagedColour)
{
    struct Case
    {
        int state;     // the master's state kind
        int duration;  // 30 leaves a copy every frame
        size_t copies; // over frames 0..9
    };
    for (const Case& c : {Case{1, 9999, 2}, Case{0, 9999, 0}, Case{6, 9999, 0}, Case{0, 30, 10}})
    {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " duration " << c.duration);
        Reset();
        rig.master->ChangeState(c.state, 0);
        CVelEffect* effect = StartColoured(166, c.duration, 169); // (180, 180, 250)
        if (c.duration == 30)
            effect->SetParam(30);
        for (int frame = 0; frame < 10; ++frame)
            ASSERT_TRUE(Run(effect));
        const std::vector<const CBlurPC*> copies = CopiesOf<CBlurPC>();
        EXPECT_EQ(copies.size(), c.copies);
        // The copies carry no id: the world's lookups by id never find one.
        EXPECT_EQ(rig.env.world.GetActorByAID(0), nullptr);
        EXPECT_EQ(rig.env.world.GetGameActorByAID(0), nullptr);
        EXPECT_EQ(dynamic_cast<const CBlurPC*>(rig.env.world.GetPcByGID(0)), nullptr);
        EXPECT_EQ(Rgb(*rig.master), Rgb(180, 180, 250));
        for (const CBlurPC* copy : copies)
            EXPECT_EQ(Rgb(*copy), Rgb(180, 180, 250));
    }
}

TEST_F(MasterCopyRoutineTest, TintedMasterAndItsCopiesTakeTheBlendOfTintAndColour)
{
    struct Case
    {
        int id;
        size_t copies; // over frames 0..20
    };
    for (const Case& c : {Case{166, 5}, Case{925, 5}, Case{824, 1}, Case{792, 2}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.master->SendMsg(nullptr, 127, 150, 150, 150); // the tint
        CVelEffect* effect = StartColoured(c.id, 9999, 792); // (250, 250, 250)
        for (int frame = 0; frame <= 20; ++frame)
            ASSERT_TRUE(Run(effect));
        EXPECT_EQ(Rgb(*rig.master), Rgb(200, 200, 200));
        std::vector<const CGameActor*> copies;
        for (const CGameObject* object : rig.env.world.GetGameObjects())
            if (object != rig.master)
                if (const CGameActor* actor = object->AsActor())
                    copies.push_back(actor);
        EXPECT_EQ(copies.size(), c.copies);
        for (const CGameActor* copy : copies)
            EXPECT_EQ(Rgb(*copy), Rgb(200, 200, 200));
    }
}

TEST_F(MasterCopyRoutineTest, FlickerMarkColoursTheMasterAndLeavesNoCopies)
{
    Reset();
    rig.master->ChangeState(1, 0);
    CVelEffect* effect = StartColoured(166, 9999, 128, 65534); // the mark (-1, -1, -1)
    int white = 0;
    for (int frame = 0; frame < 140; ++frame)
    {
        ASSERT_TRUE(Run(effect));
        const uint32_t colour = Rgb(*rig.master);
        ASSERT_TRUE(colour == Rgb(250, 200, 200) || colour == Rgb(250, 250, 250));
        white += colour == Rgb(250, 250, 250);
    }
    EXPECT_GT(white, 0);
    EXPECT_LT(white, 40);
    EXPECT_TRUE(CopiesOf<CBlurPC>().empty());

    Reset();
    CVelEffect* warm = StartColoured(166, 9999, 130, 65534); // the mark (-2, -2, -2)
    ASSERT_TRUE(Run(warm));
    EXPECT_EQ(Rgb(*rig.master), Rgb(250, 250, 200));
}

TEST_F(MasterCopyRoutineTest, IllusionsFollowTheirScheduleAndClass)
{
    Reset();
    CVelEffect* one = StartColoured(824, 9999, 824);
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(Run(one));
    EXPECT_EQ(CopiesOf<CHalluPC>().size(), 1u);
    // The count wraps at 9998 and a new illusion comes.
    one->m_frame = 9998;
    ASSERT_TRUE(Run(one));
    EXPECT_EQ(CopiesOf<CHalluPC>().size(), 2u);
    EXPECT_EQ(one->m_frame, 1);

    // The own-coloured illusions leave the master's colour alone.
    Reset();
    const uint32_t before = rig.master->GetArgb();
    CVelEffect* own = StartColoured(925, 9999, 925);
    for (int frame = 0; frame < 11; ++frame)
        ASSERT_TRUE(Run(own));
    EXPECT_EQ(rig.master->GetArgb(), before);
    EXPECT_EQ(CopiesOf<CHalluPC2>().size(), 3u);

    // A monster's illusions are monster copies, every 20th frame.
    Reset();
    rig.master->SetJob(1002);
    CVelEffect* monster = StartColoured(792, 9999, 792);
    for (int frame = 0; frame < 41; ++frame)
        ASSERT_TRUE(Run(monster));
    EXPECT_EQ(CopiesOf<CHalluNPC>().size(), 3u);
    EXPECT_TRUE(CopiesOf<CHalluPC>().empty());
}

TEST_F(MasterCopyRoutineTest, AMasterThatIsNoActorIsColouredButNotCopied)
{
    Reset();
    CRenderObject* plain = rig.player; // the player stand-in is a plain render object
    auto* effect = new CVelEffect;
    rig.env.durations[166] = 9999;
    effect->Init(nullptr, 166, Vec3f{});
    effect->m_master = plain;
    effect->position = Vec3f{100.0f, 120.0f, 140.0f};
    for (int frame = 0; frame < 10; ++frame)
    {
        effect->ProcessEffect166();
        ++effect->m_frame;
    }
    EXPECT_EQ(Rgb(*plain), Rgb(100, 120, 140));
    EXPECT_TRUE(CopiesOf<CBlurPC>().empty());
    effect->m_master = nullptr;
    delete effect;
}

} // namespace
