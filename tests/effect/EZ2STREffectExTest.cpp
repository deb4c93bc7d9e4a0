#include "effect/CEZ2STREffectEx.h"
#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectUtility.h"
#include "foundation/data/JsonCppLoader.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/StrWriter.h"

#include <gtest/gtest.h>

namespace
{

using fixtures::StrEffectEntry;

// A clip of one layer from frame 0 to frame `end`.
std::vector<uint8_t> Clip(int end)
{
    fixtures::StrLayer layer;
    layer.keys = {fixtures::StrKey{}, fixtures::StrKey{end, 0}};
    fixtures::StrFile file;
    file.layers = {layer};
    return fixtures::StrBytes(file);
}

class EZ2STREffectExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.RunLua("function IsForceRenderEffect(id) return false end\nfunction GetTableSizeForC(n) return 0 end\n");
        StrEffectEntry looping;
        looping.filePath = "loop.str";
        looping.infinite = true;
        looping.soundLoop = true;
        looping.soundPath = "effect\\loop.wav";
        looping.quakeDelay = 0;
        looping.posX = 3.0f;
        looping.posY = 4.0f;
        StrEffectEntry once;
        once.filePath = "once.str";
        once.floor = true;
        once.startDelay = 100;
        once.soundPath = "effect\\once.wav";
        fixtures::BsonDocument list;
        list.Document("loop", fixtures::StrEffectEntryDocument(looping))
            .Document("once", fixtures::StrEffectEntryDocument(once));
        JsonCppLoader loader;
        ASSERT_TRUE(CEZ2STREffectMgr::GetInstance()->LoadBsonBytes(
            fixtures::BsonDocument().Document("EZ2STREffect", list).Bytes(), loader));
        env.AddClip("loop.str", Clip(3));
        env.AddClip("once.str", Clip(3));
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
        env.AddActor(7, Vec3f{10.0f, 0.0f, 20.0f});
    }
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
        CEZ2STREffectMgr::DestroyInstance();
    }
    CEZ2STREffectEx* Launch(const char* name, int owner = 7)
    {
        SEffectLaunchInfo info;
        info.ownerGid = owner;
        info.effectId = CEZ2STREffectMgr::GetInstance()->GetEffectId(name);
        return dynamic_cast<CEZ2STREffectEx*>(g_effectMgr->LaunchEffect(info));
    }

    FakeEffectEnvironment env;
};

TEST_F(EZ2STREffectExTest, TheEntrySetsUpLoopFloorCuesAndDelay)
{
    CEZ2STREffectEx* looping = Launch("loop");
    ASSERT_NE(looping, nullptr);
    EXPECT_TRUE(looping->m_isExclusive);
    EXPECT_TRUE(looping->GetParticle()->loop);
    EXPECT_TRUE(looping->GetParticle()->soundLoop);
    ASSERT_EQ(looping->m_cues.size(), 2u);
    EXPECT_EQ(looping->m_cues[0].frame, 1);  // the sound one frame after the start
    EXPECT_EQ(looping->m_cues[1].kind, 1);   // the shake in the first frame
    EXPECT_EQ(looping->m_cues[1].frame, 0);
    EXPECT_EQ(Launch("loop"), looping);      // one per owner

    CEZ2STREffectEx* once = Launch("once");
    EXPECT_EQ(once->GetStartFrame(), 6);
    EXPECT_EQ(once->m_cues.size(), 1u);
    EXPECT_EQ(once->m_cues[0].frame, 7);
    EXPECT_EQ(once->GetParticle()->renderFlags, CParticle::kFlagsFloor);
    EXPECT_EQ(once->GetParticle()->startDelay, 100);
    once->SetStartDelay(32);
    EXPECT_EQ(once->GetStartFrame(), 2);
    EXPECT_EQ(once->m_cues[0].frame, 3);
}

TEST_F(EZ2STREffectExTest, TheOffsetIsTakenInViewSpace)
{
    CEZ2STREffectEx* looping = Launch("loop");
    env.view.MakeRotateY(1.0f);
    g_effectMgr->ProcessAll();
    Matrix inverse;
    ASSERT_TRUE(inverse.MakeInverse(env.view));
    Vec3f expected = env.view.TransformPoint({10.0f, 0.0f, 20.0f});
    expected.x += 3.0f;
    expected.y -= 4.0f;
    expected = inverse.TransformPoint(expected);
    const Vec3f& p = looping->GetParticle()->position;
    EXPECT_NEAR(p.x, expected.x, 1e-4);
    EXPECT_NEAR(p.y, expected.y, 1e-4);
    EXPECT_NEAR(p.z, expected.z, 1e-4);
}

TEST_F(EZ2STREffectExTest, ALoopingSoundPlaysAgainAtEveryPass)
{
    Launch("loop");
    for (int tick = 0; tick < 12; ++tick)
        g_effectMgr->ProcessAll();
    // Passes of four frames: the sound at frames 1, 5 and 9 of the effect's counter.
    EXPECT_EQ(env.sounds.size(), 3u);
    EXPECT_EQ(env.quakes, std::vector<int>{0});
}

TEST_F(EZ2STREffectExTest, EffectsEndByClipByOwnerOrByFading)
{
    Launch("once");
    CEZ2STREffectEx* looping = Launch("loop");
    for (int tick = 0; tick < 20; ++tick)
        g_effectMgr->ProcessAll();
    EXPECT_FALSE(g_effectMgr->HasEffect(7, CEZ2STREffectMgr::GetInstance()->GetEffectId("once")));
    EXPECT_TRUE(g_effectMgr->HasEffect(7, looping->m_effectId));
    looping->FadeOut();
    for (int tick = 0; tick < 19; ++tick)
        g_effectMgr->ProcessAll();
    EXPECT_TRUE(g_effectMgr->HasEffect(7, looping->m_effectId));
    g_effectMgr->ProcessAll();
    g_effectMgr->ProcessAll();
    EXPECT_FALSE(g_effectMgr->HasEffect(7, looping->m_effectId));
    // An id without an entry has no particle and ends at once.
    CEZ2STREffectEx orphan;
    orphan.m_effectId = 10005;
    EXPECT_FALSE(orphan.Init());
    EXPECT_EQ(orphan.GetParticle(), nullptr);
    EXPECT_FALSE(orphan.IsAlive());
    orphan.Update();
    orphan.Render();
}

// The listed animation is drawn over its owner only while the owner shows: a hidden owner
// (either show flag clear) or one whose state hides it (state flag 0x4) draws nothing.
TEST_F(EZ2STREffectExTest, NothingIsDrawnWhileTheOwnerIsHidden)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, 0);
    fixtures::StrLayer layer;
    layer.keys = {fixtures::StrKey{}, fixtures::StrKey{200, 0}};
    fixtures::StrFile file;
    file.layers = {layer, layer};
    env.AddClip("loop.str", fixtures::StrBytes(file));
    CEZ2STREffectEx* looping = Launch("loop");
    ASSERT_NE(looping, nullptr);
    ASSERT_NE(looping->GetParticle(), nullptr);
    int drawn = 0;
    looping->GetParticle()->submit = [&drawn](RenderPrimitive*, int) { ++drawn; };
    CGameActor* owner = dynamic_cast<CGameActor*>(FindEffectOwner(7));
    ASSERT_NE(owner, nullptr);
    struct Step
    {
        const char* name;
        uint8_t shown, shown2;
        int stateFlags;
        bool drawn;
    } steps[] = {{"shown", 1, 1, 0, true},
                 {"hidden", 0, 1, 0, false},
                 {"second flag clear", 1, 0, 0, false},
                 {"state hides", 1, 1, 0x4, false},
                 {"other state", 1, 1, 0x2, true}};
    for (const Step& step : steps)
    {
        owner->isVisible = step.shown;
        owner->isVisible2 = step.shown2;
        env.facts[owner].stateFlags = step.stateFlags;
        drawn = 0;
        g_effectMgr->ProcessAll();
        g_effectMgr->RenderAll();
        EXPECT_EQ(drawn > 0, step.drawn) << step.name;
    }
}

} // namespace
