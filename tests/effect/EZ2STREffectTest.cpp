#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/StrWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{

using fixtures::StrFile;
using fixtures::StrKey;
using fixtures::StrLayer;

// Two layers of a white quad 16 x 8 from frame 0 to frame `end`.
std::vector<uint8_t> QuadClip(int end = 20)
{
    StrKey start;
    start.frame = 0;
    start.posX = 320.0f;
    start.posY = 240.0f;
    const float xs[4] = {-8.0f, 8.0f, 8.0f, -8.0f};
    const float ys[4] = {-4.0f, -4.0f, 4.0f, 4.0f};
    for (int i = 0; i < 4; ++i)
    {
        start.xOffset[i] = xs[i];
        start.yOffset[i] = ys[i];
    }
    start.uv[2] = start.uv[3] = 1.0f;
    StrKey last;
    last.frame = end;
    StrLayer layer;
    layer.textures = {"white.bmp"};
    layer.keys = {start, last};
    StrFile file;
    file.frames = end;
    file.layers = {layer, layer};
    return fixtures::StrBytes(file);
}

class EZ2STREffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.RunLua("function GetTableSizeForC(name) return 4 end\n"
                   "function IsForceRenderEffect(id) return false end\n"
                   "hats = { {name='hat1.str', head=true, x=0, y=0},\n"
                   "         {name='hat2.str', before=true, x=-1, y=-30},\n"
                   "         {name=nil} }\n"
                   "function GetHatEfResName(i) local h = hats[i] return h and h.name end\n"
                   "function IsAttachedToHead(i) local h = hats[i] return h ~= nil and h.head == true end\n"
                   "function IsRenderBeforeCharacter(i) local h = hats[i] return h ~= nil and h.before == true end\n"
                   "function GetHatEfPosX(i) local h = hats[i] return h and h.x or 0 end\n"
                   "function GetHatEfPos(i) local h = hats[i] return h and h.y or 0 end\n"
                   "function IsAdjustSizeWhenShrinkState(i) return false end\n"
                   "function IsAdjustPositionWhenShrinkState(i) return false end\n"
                   "function IsIgnoredRidingState_Include_AttachedToHead(i) return false end\n");
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
        owner = env.AddActor(7, Vec3f{10.0f, 0.0f, 20.0f});
    }
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
    }

    CEZ2STREffect* Launch(int id, int ownerGid = 7, int colour = -1, int key = 0)
    {
        SEffectLaunchInfo info;
        info.ownerGid = ownerGid;
        info.effectId = id;
        info.colourParam = colour;
        info.instanceKey = key;
        auto* effect = dynamic_cast<CEZ2STREffect*>(g_effectMgr->LaunchEffect(info));
        EXPECT_NE(effect, nullptr) << id;
        return effect;
    }
    std::string LastLoaded() const { return env.loadedClips.empty() ? "" : env.loadedClips.back(); }
    static int CountCues(const CEffect& effect, int kind)
    {
        return static_cast<int>(std::count_if(effect.m_cues.begin(), effect.m_cues.end(),
                                              [kind](const SEffectCue& c) { return c.kind == kind; }));
    }

    FakeEffectEnvironment env;
    CGameActor* owner = nullptr;
};

TEST_F(EZ2STREffectTest, EachIdLoadsItsFileByLoadKind)
{
    struct Case
    {
        int id;
        bool minEffect;
        const char* expected; // empty: nothing loaded
    } cases[] = {
        {1244, false, "test_effect\\00\\00.str"},
        {1253, false, "test_effect\\09\\09.str"},
        {1392, false, "new_counter_slash\\new_counter_slash\\new_counter_slash.str"},
        {1392, true, "mineffect\\new_counter_slash\\new_counter_slash\\new_counter_slash.str"},
        {1981, false, "4ig_judge\\judge_aura\\judge_aura.str"},
        {1981, true, ""},
        {1699, false, "new_powerswing\\new_powerwing_05_clock\\new_powerwing_05_clock.str"},
        {1699, true, "mineffect\\new_powerswing\\new_powerswing_05_clock\\new_powerswing_05_clock.str"},
        {1661, true, "hackandslash\\hackandslash\\hackandslash.str"},
        {2261, false, "diluvio\\diluvio_cold_force _bottom\\diluvio_cold_force _bottom.str"},
        {1412, false, platform::AcpLiteral("빨간포션.str").c_str()},
        {2413, false, "hat1.str"},
        {2415, false, ""},
    };
    for (const Case& c : cases)
    {
        env.minEffect = c.minEffect;
        env.loadedClips.clear();
        Launch(c.id, 0);
        EXPECT_EQ(LastLoaded(), c.expected) << c.id << (c.minEffect ? " minimal" : "");
    }
    // The minimal-aware kind takes the "min_" file when it exists.
    env.minEffect = true;
    env.existing.insert("hackandslash\\hackandslash\\min_hackandslash.str");
    Launch(1661, 0);
    EXPECT_EQ(LastLoaded(), "hackandslash\\hackandslash\\min_hackandslash.str");
    // 141 draws one of three files at every set-up.
    Launch(141, 0);
    const std::string pneuma = LastLoaded();
    EXPECT_TRUE(pneuma == "Pneuma1.str" || pneuma == "Pneuma2.str" || pneuma == "Pneuma3.str") << pneuma;
}

TEST_F(EZ2STREffectTest, CuesAndSettingsFollowTheId)
{
    CEZ2STREffect* meteor = Launch(1162, 0);
    EXPECT_EQ(CountCues(*meteor, CEffect::kCueSound), 11);
    EXPECT_EQ(CountCues(*meteor, CEffect::kCueShake), 5);
    CEZ2STREffect* roar = Launch(1424, 0);
    ASSERT_EQ(roar->m_cues.size(), 3u);
    for (const SEffectCue& cue : roar->m_cues)
        EXPECT_EQ(cue.frame, 5);
    CEZ2STREffect* tremor = Launch(1893, 0, 3);
    EXPECT_FLOAT_EQ(tremor->GetParticle()->zoom, 1.25f);
    EXPECT_EQ(tremor->GetParticle()->renderFlags, CParticle::kFlagsFloor);
    EXPECT_EQ(CountCues(*tremor, CEffect::kCueSound), 1);
    CEZ2STREffect* small = Launch(1894, 0, 1);
    EXPECT_FLOAT_EQ(small->GetParticle()->zoom, 0.7f);
    EXPECT_TRUE(small->m_cues.empty());
    for (int colour : {0, 6, -1})
        EXPECT_FLOAT_EQ(Launch(1894, 0, colour)->GetParticle()->zoom, 1.0f) << colour;
    EXPECT_EQ(Launch(1992, 0)->GetParticle()->repeatCount, 2);
    EXPECT_EQ(Launch(1706, 0)->GetParticle()->renderFlags, CParticle::kFlagsEffect);
    EXPECT_EQ(Launch(1702, 0)->GetParticle()->renderFlags, CParticle::kFlagsFloor);
    EXPECT_EQ(Launch(2313, 0)->GetParticle()->renderFlags, CParticle::kFlagsScreen);
    // Strokes: one cue every 15 frames, each of the four stroke sounds.
    CEZ2STREffect* strokes = Launch(1674, 0);
    ASSERT_EQ(strokes->m_cues.size(), 5u);
    for (size_t k = 0; k < 5; ++k)
    {
        EXPECT_EQ(strokes->m_cues[k].frame, static_cast<int>(15 * k));
        EXPECT_EQ(strokes->m_cues[k].soundName.rfind("effect\\DK_STORMSLASH", 0), 0u);
    }
    env.durations[2027] = 600;
    EXPECT_FLOAT_EQ(Launch(2027, 0)->GetParticle()->lifeSeconds, 10.0f);
    // A hat drawn before the characters: render flags 13 and no cues.
    CEZ2STREffect* hat = Launch(2414, 7);
    EXPECT_EQ(hat->GetParticle()->renderFlags, CParticle::kFlagsFloor);
    EXPECT_TRUE(hat->m_cues.empty());
}

TEST_F(EZ2STREffectTest, TheDeadlyProjectionSoundNeedsAQuietOwner)
{
    EXPECT_EQ(Launch(1740)->m_cues.size(), 1u);
    EffectOwnerFacts busy;
    busy.stateWords[2] = 1;
    env.facts[owner] = busy;
    g_effectMgr->DeleteAllEffects();
    EXPECT_TRUE(Launch(1740)->m_cues.empty());
}

TEST_F(EZ2STREffectTest, PlacementLiftsTheAnimationOntoTheOwner)
{
    struct Case
    {
        const char* name;
        int id;
        EffectOwnerFacts facts;
        float side, height; // the expected view-space move
    };
    EffectOwnerFacts unmounted, bird, mounted, general;
    bird.ridingType = 3;
    mounted.ridingType = 5;
    general.generalMount = true;
    const Case cases[] = {
        {"side 5 height 18 + 5 - 7", 1035, unmounted, 5.0f, 16.0f},
        {"on a bird", 1035, bird, 5.0f, 19.0f},
        {"ignores riding", 1817, mounted, 0.0f, 11.0f},
        {"general mount", 1817, general, 0.0f, 11.0f},
        {"general mount, no override", 1228, general, 0.0f, 0.0f},
        {"negative height still placed", 1228, unmounted, 0.0f, -5.0f},
        {"negative side still placed", 1351, unmounted, -1.0f, 5.0f},
    };
    for (const Case& c : cases)
    {
        env.facts[owner] = c.facts;
        g_effectMgr->DeleteAllEffects();
        CEZ2STREffect* effect = Launch(c.id);
        g_effectMgr->ProcessAll();
        const Vec3f& p = effect->GetParticle()->position;
        EXPECT_FLOAT_EQ(p.x, 10.0f + c.side) << c.name;
        EXPECT_FLOAT_EQ(p.y, 0.0f - c.height) << c.name;
    }
    // A file named after the wood elves sits 8 to the side whatever its id.
    CEZ2STREffect* effect = Launch(1035);
    EXPECT_FLOAT_EQ(effect->GetSideOffset(1061, "efst_ljosalfar\\ljosalfar.str"), 8.0f);
    EXPECT_FLOAT_EQ(effect->GetSideOffset(1061, "strangelights.str"), 5.0f);
}

TEST_F(EZ2STREffectTest, HatsTakeLuaOffsetsAndDoramHeadsSitLower)
{
    g_effectMgr->DeleteAllEffects();
    CEZ2STREffect* hat = Launch(2413);
    EXPECT_EQ(hat->GetHeightOffset(2413, owner), 11);
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(hat->GetParticle()->position.y, -11.0f);
    EffectOwnerFacts doram;
    doram.spriteJob = 4218; // a Doram job
    doram.headOffset[0] = 3.0f;
    doram.headOffset[1] = -6.0f;
    env.facts[owner] = doram;
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(hat->GetParticle()->position.y, -8.0f * CSessionMgr::GetJobBodyScale(4218));
    EXPECT_FLOAT_EQ(hat->GetParticle()->cornerOffsetX, 3.0f * CSessionMgr::GetJobBodyScale(4218));
    // Both offsets negative: not placed, drawn 80 pixels higher instead.
    env.facts.clear();
    CEZ2STREffect* low = Launch(2414);
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(low->GetParticle()->position.y, 0.0f);
    // A hat hides with its owner.
    owner->isVisible2 = 0;
    EXPECT_TRUE(hat->IsAlive());
}

// A hat is drawn over its owner's head while the owner shows and not at all while the
// owner is hidden, though it lives on to show again with the owner.
TEST_F(EZ2STREffectTest, AHatIsNotDrawnWhileItsOwnerIsHidden)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, 0);
    env.AddClip("hat1.str", QuadClip(200));
    g_effectMgr->DeleteAllEffects();
    CEZ2STREffect* hat = Launch(2413);
    ASSERT_NE(hat, nullptr);
    int drawn = 0;
    hat->SetCallback([&drawn](RenderPrimitive*, int) { ++drawn; });
    env.view.MakeTranslate(0.0f, 0.0f, rig.renderer->focalX / 7.0f);
    struct Step
    {
        uint8_t shown;
        bool drawn;
    } steps[] = {{1, true}, {0, false}, {1, true}};
    for (const Step& step : steps)
    {
        owner->isVisible2 = step.shown;
        drawn = 0;
        g_effectMgr->ProcessAll();
        g_effectMgr->RenderAll();
        EXPECT_EQ(drawn > 0, step.drawn) << "owner shown " << int{step.shown};
        EXPECT_TRUE(hat->IsAlive());
    }
}

TEST_F(EZ2STREffectTest, LifeEndsByOwnerOrByTheClip)
{
    env.AddClip("test_effect\\00\\00.str", QuadClip(2));
    env.AddClip("red_cross.str", QuadClip(2));
    env.AddClip("su_hiss\\su_hiss.str", QuadClip(2));
    CEZ2STREffect* bound = Launch(998);  // lives with its owner, loops
    CEZ2STREffect* once = Launch(1126);  // ends with its clip
    CEZ2STREffect* looped = Launch(1126, 8, -1, 3); // keyed: loops until removed
    ASSERT_TRUE(looped->GetParticle()->loop);
    for (int i = 0; i < 10; ++i)
        g_effectMgr->ProcessAll();
    EXPECT_TRUE(g_effectMgr->HasEffect(7, 998));
    EXPECT_FALSE(g_effectMgr->HasEffect(7, 1126));
    EXPECT_TRUE(g_effectMgr->HasEffect(8, 1126));
    (void)once;
    env.world.DeleteActor(7);
    g_effectMgr->ProcessAll();
    EXPECT_FALSE(g_effectMgr->HasEffect(7, 998));
    (void)bound;
}

TEST_F(EZ2STREffectTest, TheHiddenAuraShowsWhileItsOwnerIsInStateKindTwo)
{
    env.AddClip("megingjord\\megingjord.str", QuadClip(3));
    CEZ2STREffect* aura = Launch(1194);
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(aura->GetParticle()->lifeSeconds, -1.0f);
    EXPECT_TRUE(aura->IsAlive());
    EffectOwnerFacts casting;
    casting.stateKind = 2;
    env.facts[owner] = casting;
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(aura->GetParticle()->lifeSeconds, 0.0f);
    EXPECT_EQ(aura->GetParticle()->frame, 1);
}

TEST_F(EZ2STREffectTest, TheAbyssSquareSoundsEvery64TicksFromTick30)
{
    env.AddClip("abyss_square\\abyss_square\\abyss_square.str", QuadClip(400));
    Launch(2129);
    std::vector<int> ticks;
    for (int tick = 1; tick <= 160; ++tick)
    {
        const size_t before = env.sounds.size();
        g_effectMgr->ProcessAll();
        if (env.sounds.size() > before)
            ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, (std::vector<int>{30, 94, 158}));
    // At the effect's position relative to the player (who stands at cell 0, 0).
    EXPECT_FLOAT_EQ(env.sounds.back().x, 10.0f - 2.5f);
    EXPECT_FLOAT_EQ(env.sounds.back().z, 20.0f - 2.5f);
}

TEST_F(EZ2STREffectTest, TurningWithTheCameraKeepsTheWorldDirection)
{
    CEZ2STREffect* effect = Launch(1126);
    effect->m_turnWithCamera = true;
    effect->SetAngle(90.0f);
    env.longitude = 30.0f;
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(effect->GetParticle()->rotation, 60.0f);
    effect->SetAngle(90.0f);
    env.longitude = 30.0f - 300.0f;
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(effect->GetParticle()->rotation, 30.0f);
}

TEST_F(EZ2STREffectTest, SettersReachTheParticleAndANewFileANewParticle)
{
    CEZ2STREffect* player = Launch(1412, 0);
    player->SetRepeatCount(1);
    EXPECT_EQ(player->GetParticle()->repeatCount, 0);
    player->SetScreenOffset(3.0f, 4.0f, 9.0f, false, 5);
    EXPECT_FALSE(player->GetParticle()->attachToWindow);
    player->SetScreenOffset(3.0f, 4.0f, 9.0f, true, 5);
    EXPECT_EQ(player->GetParticle()->windowId, 5);
    player->SetStrFile("other.str");
    EXPECT_EQ(LastLoaded(), "other.str");
    EXPECT_EQ(player->GetParticle()->repeatCount, 0); // a fresh particle
    // Any other id plays its own file again: a new meteor for 1163.
    CEZ2STREffect* meteor = Launch(1163, 0);
    meteor->SetStrFile("ignored.str");
    EXPECT_EQ(LastLoaded().rfind("MeteorStorm\\meteor", 0), 0u);
}

TEST_F(EZ2STREffectTest, WithoutAParticleNothingIsTouchedAndTheEffectEnds)
{
    CEffectMemoryMgr::DestroyInstance();
    CEZ2STREffect* effect = Launch(1126);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetParticle(), nullptr);
    effect->SetCallback(nullptr);
    effect->SetRenderFlags(13);
    effect->SetStrFile("x.str");
    EXPECT_EQ(effect->GetFrame(), 0);
    EXPECT_FALSE(effect->IsAlive());
    g_effectMgr->ProcessAll();
    g_effectMgr->RenderAll();
    EXPECT_FALSE(g_effectMgr->HasEffect(7, 1126));
    g_effectMgr->FlushDeletedEffects();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
}

TEST_F(EZ2STREffectTest, AScreenPlacedAnimationDarkensTheScreenAndMatchesItsGolden)
{
    RenderRig rig(2, 160, 120);
    ASSERT_EQ(rig.result, 0);
    env.AddClip("ui_enchant\\ui_intro_yellow\\ui_intro_yellow.str", QuadClip(200));
    CEZ2STREffect* intro = Launch(2311, 0);
    ASSERT_EQ(intro->GetParticle()->renderFlags, CParticle::kFlagsScreen);
    CRenderer& r = *rig.renderer;
    // The effect stands where sprites show at their own size.
    env.view.MakeTranslate(0.0f, 0.0f, r.focalX / 7.0f);
    for (int frame = 1; frame <= 90; ++frame)
    {
        g_effectMgr->ProcessAll();
        r.SetBackgroundColor(0xFF406080);
        r.ClearBackground();
        g_effectMgr->RenderAll();
        if (frame == 1)
        {
            EXPECT_EQ(intro->GetScreenTint(), 0x02000000u);
        }
        ASSERT_TRUE(r.DrawScene());
        r.Flip(false);
    }
    EXPECT_EQ(intro->GetScreenTint(), 0xAA000000u);
    ExpectMatchesGolden(rig.window,
                        (std::filesystem::path(__FILE__).parent_path() / "golden" / "screen_str.png").string());
}

} // namespace
