#include "actor/CCharacterNpc.h"
#include "actor/CHalluPC2.h"
#include "actor/CHalluPlant.h"
#include "actor/CPc.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/effect/launcher/LauncherTestRig.h"
#include "tests/support/myResouceGetErrorMessageOutputAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace
{

// The master's look after each frame of an effect: the draw-style word and the colour.
struct Look
{
    uint32_t style;
    uint32_t rgb;
};

class LauncherCodedCasesTest : public ::testing::Test
{
protected:
    CVelEffect* Launch(int id, int duration = 1000, Vec3f offset = {})
    {
        rig.env.durations[id] = duration;
        return rig.Launch(id, offset);
    }
    // Runs frames of the effect, the master drawn (so its styles cleared) before each.
    std::vector<Look> Run(CVelEffect* effect, int frames)
    {
        std::vector<Look> looks;
        for (int i = 0; i < frames; ++i)
        {
            rig.master->drawnSinceTick = 1;
            effect->OnProcess();
            looks.push_back({rig.master->drawStyle, rig.master->GetArgb() & 0xFFFFFFu});
        }
        return looks;
    }

    template <typename T>
    int CountInWorld() const
    {
        const auto& objects = rig.env.world.GetGameObjects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                              [](CGameObject* o) { return dynamic_cast<T*>(o) != nullptr; }));
    }

    LauncherTestRig rig;
};

TEST_F(LauncherCodedCasesTest, BlinkingAndTintingWriteTheMasterOnlyInsideTheirSpans)
{
    struct Case
    {
        int id;
        int frame;
        uint32_t style;
        uint32_t rgb;
    };
    const Case cases[] = {
        {500, 0, 0x9, 0x0000FF},    {500, 1, 0x8, 0xFFFFFF},  {500, 30, 0x9, 0x0000FF},
        {500, 31, 0x0, 0x0000FF},   // nothing written: the colour of frame 30 stays
        {303, 19, 0x0, 0xFFFFFF},   {303, 20, 0x8, 0xFFFF96}, {303, 121, 0x0, 0xFFFF96},
        {392, 0, 0x8, 0x646464},    {392, 3, 0x8, 0xFAFAFA},  {392, 30, 0x0, 0xFAFAFA},
        {387, 35, 0x0, 0xFFFFFF},   {387, 30, 0x1, 0xFFFFFF}, {379, 5, 0x0, 0xC8C8FF},
        {1207, 60, 0x8, 0x8282FA}, // (130, 130, 250)
        {1065, 4, 0x1, 0xFFFFFF},   {963, 0, 0x0, 0x696969},  {823, 0, 0x100000, 0xFFFFFF},
        {934, 12, 0x9, 0xFFFFFF},   {934, 14, 0x0, 0xFFFFFF},
    };
    for (const Case& c : cases)
    {
        rig.master->SetArgb(-1, 255, 255, 255);
        CVelEffect* effect = Launch(c.id);
        ASSERT_NE(effect, nullptr) << c.id;
        const std::vector<Look> looks = Run(effect, c.frame + 1);
        EXPECT_EQ(looks.back().style, c.style) << c.id << " f" << c.frame;
        EXPECT_EQ(looks.back().rgb, c.rgb) << c.id << " f" << c.frame;
    }
}

TEST_F(LauncherCodedCasesTest, FlagValuesAreWrittenWhenTheBitWasClearOrAlwaysWhereTheRowSays)
{
    // 1420 on frame 151 and later: glow level 15 when it is the first to ask for the bit.
    CVelEffect* glow = Launch(1420);
    Run(glow, 152);
    EXPECT_EQ(rig.master->glowLevel, 15);
    EXPECT_NE(rig.master->drawStyle & CRenderObject::kStyleBlueGlow, 0u);

    // 413 asks for 0x20 once another effect has set it: the timer is left alone.
    CVelEffect* drop = Launch(413);
    Run(drop, 17);
    rig.master->effectTimer = 777;
    rig.master->drawnSinceTick = 0; // not drawn: the word is not cleared
    rig.master->drawStyle = CRenderObject::kStyleHop;
    drop->OnProcess();
    EXPECT_EQ(rig.master->effectTimer, 777);
    Run(drop, 1); // frame 18: the bit was clear again
    EXPECT_EQ(rig.master->effectTimer, 1);

    // 425 sets its bit and timer also when the bit is already set.
    CVelEffect* after = Launch(425);
    Run(after, 40);
    rig.master->drawnSinceTick = 0;
    rig.master->drawStyle = CRenderObject::kStyleAfterImages;
    after->OnProcess();
    EXPECT_EQ(rig.master->effectTimer, 40 - 30);

    // 488 keeps its double-image alpha from frame 400 on while it renews the flag.
    CVelEffect* images = Launch(488);
    Run(images, 400);
    EXPECT_EQ(rig.master->doubleImageAlpha, static_cast<uint8_t>(144 - 399));
    Run(images, 5);
    EXPECT_EQ(rig.master->doubleImageAlpha, static_cast<uint8_t>(144 - 399));
    EXPECT_NE(rig.master->drawStyle & CRenderObject::kStyleFade, 0u);
}

TEST_F(LauncherCodedCasesTest, TheSoothingFadeStartsOnTheFirstFrameAndOnlyItsSoundWaitsForFrameFive)
{
    CVelEffect* effect = Launch(488);
    for (int frame = 0; frame <= 5; ++frame)
    {
        rig.env.sounds.clear();
        rig.master->drawnSinceTick = 1;
        ASSERT_TRUE(effect->OnProcess());
        EXPECT_NE(rig.master->drawStyle & CRenderObject::kStyleFade, 0u) << frame;
        EXPECT_EQ(rig.master->doubleImageAlpha, frame) << frame;
        EXPECT_EQ(rig.env.sounds.size(), frame == 5 ? 1u : 0u) << frame;
    }
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, platform::AcpLiteral("effect\\T_안락한마법.wav"));
}

TEST_F(LauncherCodedCasesTest, LoopingCasesNeverEndByTheirDuration)
{
    for (int id : {421, 1131, 1122})
    {
        CVelEffect* effect = Launch(id, 10);
        int kept = 0;
        while (kept < 50 && effect->OnProcess())
            ++kept;
        EXPECT_EQ(kept, 50) << id;
        EXPECT_LT(effect->m_frame, 10) << id;
    }
}

TEST_F(LauncherCodedCasesTest, SpinsTurnTheMasterAndWrapOnceAbove360)
{
    rig.master->angle = 350.0f;
    CVelEffect* effect = Launch(890);
    Run(effect, 1);
    EXPECT_FLOAT_EQ(rig.master->angle, 2.0f); // 350 + 12 - 360
    Run(effect, 45);                          // frames 1..45
    const float atEnd = rig.master->angle;
    Run(effect, 10);
    EXPECT_FLOAT_EQ(rig.master->angle, atEnd);

    // 501 spins only while its master stands.
    rig.master->angle = 0.0f;
    rig.master->ChangeState(6, 0);
    CVelEffect* sitting = Launch(501);
    Run(sitting, 3);
    EXPECT_FLOAT_EQ(rig.master->angle, 0.0f);
}

TEST_F(LauncherCodedCasesTest, RandomColoursAreDrawnBlueGreenRed)
{
    platform::Random::Seed(9);
    const int blue = platform::Random::Next() % 256;
    const int green = platform::Random::Next() % 256;
    const int red = platform::Random::Next() % 256;
    platform::Random::Seed(9);
    CVelEffect* effect = Launch(805);
    Run(effect, 1);
    EXPECT_EQ(rig.master->GetArgb() & 0xFFFFFFu,
              static_cast<uint32_t>(red << 16 | green << 8 | blue));
}

TEST_F(LauncherCodedCasesTest, SceneCasesPutObjectsAndPrimitivesIntoTheWorld)
{
    // 1004: one copy a frame, 5 units behind the facing, drawn at alpha 100.
    rig.master->angle = 0.0f;
    CVelEffect* copies = Launch(1004);
    Run(copies, 3);
    EXPECT_EQ(CountInWorld<CHalluPC2>(), 3);
    for (CGameObject* object : rig.env.world.GetGameObjects())
    {
        if (auto* copy = dynamic_cast<CHalluPC2*>(object))
        {
            EXPECT_FLOAT_EQ(copy->position.x, 40.0f);
            EXPECT_FLOAT_EQ(copy->position.z, 75.0f);
            EXPECT_EQ(copy->GetArgb() >> 24, 100u);
        }
    }

    // 1602: one plant on frame 0, where the effect stands.
    CVelEffect* plant = Launch(1602);
    plant->position = Vec3f{1.0f, 2.0f, 3.0f};
    Run(plant, 3);
    ASSERT_EQ(CountInWorld<CHalluPlant>(), 1);
    for (CGameObject* object : rig.env.world.GetGameObjects())
    {
        if (auto* p = dynamic_cast<CHalluPlant*>(object))
        {
            EXPECT_EQ(p->position, (Vec3f{1.0f, 2.0f, 3.0f}));
        }
    }

    // 140: a band every 25th frame; the first lasts as long as the effect.
    CVelEffect* band = Launch(140, 200);
    Run(band, 26);
    ASSERT_EQ(band->m_prims.size(), 2u);
    const CEffectPrim* first = band->m_prims.front();
    const CEffectPrim* second = band->m_prims.back();
    EXPECT_EQ(first->primId, 13);
    EXPECT_EQ(first->duration, 200);
    EXPECT_EQ(first->fadeOutFrame, 180);
    EXPECT_FLOAT_EQ(first->extentY, 11.0f);
    EXPECT_FLOAT_EQ(first->extentXSpeed, 0.0f);
    EXPECT_EQ(second->duration, 60);
    EXPECT_EQ(second->fadeOutFrame, 30);
    EXPECT_FLOAT_EQ(second->extentY, 10.5f);
    EXPECT_FLOAT_EQ(second->extentYAccel, 0.003f);
    EXPECT_EQ(band->m_curPrim, second);

    // 1448: its rune panel on frame 0 only.
    CVelEffect* rune = Launch(1448, 100);
    Run(rune, 41);
    ASSERT_EQ(rune->m_prims.size(), 1u);
    EXPECT_EQ(rune->m_prims.front()->primId, 15);
    EXPECT_EQ(rune->m_prims.front()->duration, 100);
    EXPECT_EQ(rune->m_prims.front()->switchFrame, 20);
}

TEST_F(LauncherCodedCasesTest, MessagesToTheMasterEndItsEffectOrShowANumber)
{
    CVelEffect* target = Launch(604);
    CVelEffect* ender = Launch(605);
    ASSERT_NE(target, nullptr);
    Run(ender, 1);
    EXPECT_EQ(target->GetMaster(), nullptr); // told its master is gone: it ends at its next step
    EXPECT_FALSE(target->OnProcess());
    // Without an effect of 604 on the master the message does nothing.
    CVelEffect* alone = Launch(605);
    Run(alone, 2);
    EXPECT_NE(alone->GetMaster(), nullptr);
}

TEST_F(LauncherCodedCasesTest, IllusionTrailHalvesTheDistanceToAStandingMaster)
{
    rig.env.durations[1081] = 100;
    CVelEffect* effect = rig.Launch(1081);
    ASSERT_NE(effect, nullptr);
    effect->m_targetPos = Vec3f{0.0f, 0.0f, 70.0f}; // 40 units from the master
    Run(effect, 11);
    std::vector<float> xs;
    for (CGameObject* object : rig.env.world.GetGameObjects())
        if (object != rig.master && object != rig.player && dynamic_cast<CGameActor*>(object))
            xs.push_back(static_cast<CGameActor*>(object)->position.x);
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 20.0f, 30.0f}));
    EXPECT_EQ(rig.master->GetArgb() & 0xFFFFFFu, 0xC8C800u);
    // Cloaking draws the master at alpha 50 and keeps its colour.
    CVelEffect* cloak = Launch(120);
    Run(cloak, 2);
    EXPECT_EQ(rig.master->GetArgb() >> 24, 50u);
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\assasin_cloaking.wav");
}

// The casting rings follow their master every frame and play the casting sound on frame 0,
// before the ring; the ring-only routines do neither.
TEST_F(LauncherCodedCasesTest, CastingRingsFollowTheMasterAndPlayTheCastingSoundOnce)
{
    struct Case
    {
        int id;
        bool casts;
    };
    const Case cases[] = {{12, true},   {54, true},   {55, true},   {56, true},  {57, true},
                          {58, true},   {59, true},   {1664, true}, {1709, true}, {2367, true},
                          {172, false}, {179, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        rig.master->position = Vec3f{40.0f, 0.0f, 70.0f};
        rig.env.sounds.clear();
        rig.calls.clear();
        CVelEffect* effect = Launch(c.id, 100);
        ASSERT_NE(effect, nullptr);
        effect->position = Vec3f{0.0f, 0.0f, 0.0f};
        Run(effect, 1);
        ASSERT_FALSE(rig.calls.empty()); // the ring on frame 0
        if (c.casts)
        {
            ASSERT_EQ(rig.env.sounds.size(), 1u);
            EXPECT_EQ(rig.env.sounds[0].name, "effect\\EF_BeginSpell.wav");
            // Heard from where the master stands, the player at the origin.
            EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 40.0f);
            EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 70.0f);
        }
        else
        {
            EXPECT_TRUE(rig.env.sounds.empty());
        }
        rig.master->position = Vec3f{-8.0f, 0.0f, 12.0f};
        Run(effect, 3);
        EXPECT_EQ(rig.env.sounds.size(), c.casts ? 1u : 0u);
        if (c.casts)
        {
            EXPECT_EQ(effect->position, (Vec3f{-8.0f, 0.0f, 12.0f}));
        }
    }
}

TEST(LauncherTransformPoint, AppliesTheRowsAndTheTranslation)
{
    Matrix identity;
    Vec3f out;
    CVelEffect::TransformPoint(&out, Vec3f{1.0f, 2.0f, 3.0f}, identity);
    EXPECT_EQ(out, (Vec3f{1.0f, 2.0f, 3.0f}));
    Matrix moved;
    moved.MakeTranslate(10.0f, 20.0f, 30.0f);
    CVelEffect::TransformPoint(&out, Vec3f{1.0f, 2.0f, 3.0f}, moved);
    EXPECT_EQ(out, (Vec3f{11.0f, 22.0f, 33.0f}));
}

} // namespace

namespace
{

// From frame 61 on, case 812 locks a player master in (255, 128, 255) only while bit 0x1 of
// its option word is set; any other master keeps its colour free, an NPC drawn with a
// player's body (whose player-character flag is clear) too.
TEST_F(LauncherCodedCasesTest, Case812LocksAPlayersColourOnlyWithTheFirstOptionBit)
{
    enum Kind
    {
        kActor,
        kPlayer,
        kNpcWithPlayerBody,
    };
    struct Case
    {
        Kind kind;
        uint32_t option;
        bool locked;
    };
    for (const Case c : {Case{kPlayer, 0x1, true}, Case{kPlayer, 0x3, true}, Case{kPlayer, 0x2, false},
                         Case{kPlayer, 0, false}, Case{kActor, 0x1, false}, Case{kNpcWithPlayerBody, 0x1, false}})
    {
        CGameActor* master = c.kind == kPlayer ? new CPc()
                             : c.kind == kNpcWithPlayerBody ? static_cast<CGameActor*>(new CCharacterNpc())
                                                            : new CGameActor();
        master->aid = 31;
        master->position = Vec3f{40.0f, 0.0f, 70.0f};
        master->option = c.option;
        rig.env.world.AddActor(master);
        rig.master = master;
        CVelEffect* effect = Launch(812);
        ASSERT_NE(effect, nullptr);
        const std::vector<Look> looks = Run(effect, 62);
        EXPECT_EQ(master->colourLock, c.locked ? 1 : 0) << c.kind << " option " << c.option;
        EXPECT_EQ(looks.back().rgb == 0xFF80FFu, c.locked) << c.kind << " option " << c.option;
        EXPECT_NE(looks[60].rgb, 0xFF80FFu) << "not before frame 61";
        rig.env.world.ClearObjects();
    }
}

} // namespace

TEST_F(LauncherCodedCasesTest, ThePlantIllusionFindsItsKoreanNamedActionFile)
{
    // The green plant's action file and its job's sprite, both in the monster folder.
    ActorTestFiles files;
    files.WriteAt("몬스터\\green_plant", {1});
    files.WriteAt("몬스터\\ruroze", {1});
    myResouceGetErrorMessageOutput& failures = CResMgr::GetInstance()->GetReporter();
    TestAccess<myResouceGetErrorMessageOutput>::Clear(failures);
    CVelEffect* effect = Launch(1602);
    Run(effect, 1);
    ASSERT_EQ(CountInWorld<CHalluPlant>(), 1);
    // No file was missed: neither the action file nor the job's sprite; the action file
    // is held under the code-page name the packed archives know it by.
    EXPECT_EQ(TestAccess<myResouceGetErrorMessageOutput>::GetPendingCount(failures), 0u);
    CResMgr* resources = CResMgr::GetInstance();
    EXPECT_NE(resources->FindLoaded(resources->GetTypeIndex("act"),
                                    platform::AcpLiteral("sprite\\몬스터\\green_plant.act").c_str()),
              nullptr);
    for (CGameObject* object : rig.env.world.GetGameObjects())
    {
        if (auto* plant = dynamic_cast<CHalluPlant*>(object))
        {
            EXPECT_NE(plant->GetAct(), nullptr);
        }
    }
    // The plant goes before its files do.
    rig.env.world.ClearObjects();
    rig.env.world.OnFrameFlushed();
}
