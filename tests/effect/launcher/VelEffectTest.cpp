#include "actor/CEffectMsgPayload.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/primitive/CEffectPrim.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "platform/ui/MessageBox.h"
#include "tests/effect/launcher/LauncherTestRig.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

class VelEffectTest : public ::testing::Test
{
protected:
    // 105 has an empty case: it only counts its frames.
    VelEffectTest() { rig.env.durations[105] = 100; }

    // Runs the effect's steps until it ends; the number of steps that kept it.
    static int StepsUntilEnd(CVelEffect& effect, int limit = 1000)
    {
        int kept = 0;
        while (kept < limit && effect.OnProcess())
            ++kept;
        return kept;
    }

    LauncherTestRig rig;
};

TEST_F(VelEffectTest, ALaunchFilesAnInitialisedLauncherInTheWorldAndOnItsMaster)
{
    rig.env.durations[42] = 77;
    rig.master->angle = 30.0f;
    CVelEffect* effect = rig.Launch(42, Vec3f{10.0f, -5.0f, 0.0f}, 90);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetWorld(), &rig.env.world);
    EXPECT_EQ(rig.master->FindEffect(42), effect);
    EXPECT_EQ(effect->m_master, rig.master);
    EXPECT_EQ(effect->m_effectId, 42);
    EXPECT_EQ(effect->m_duration, 77);
    EXPECT_EQ(effect->GetParam(), 77);
    EXPECT_FLOAT_EQ(effect->m_yaw, 30.0f);
    EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
    EXPECT_FLOAT_EQ(effect->position.z, 70.0f);
    // The offset turned by 90 degrees: x' = x cos a - z sin a, z' = z cos a + x sin a.
    EXPECT_NEAR(effect->m_targetPos.x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(effect->m_targetPos.y, -5.0f);
    EXPECT_NEAR(effect->m_targetPos.z, 10.0f, 1e-4f);
    // The constructed defaults the record keeps.
    EXPECT_EQ(effect->m_repeatCount, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(effect->GetColorOverride(i), -1);
    EXPECT_EQ(effect->m_strRes, nullptr);
}

TEST_F(VelEffectTest, TheDurationEndsTheEffectAfterTheFrameThatReachesIt)
{
    // 105 has an empty case: each step counts one frame.
    struct Case
    {
        int duration;
        int kept;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 2}})
    {
        rig.env.durations[105] = c.duration;
        CVelEffect* effect = rig.Launch(105);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(StepsUntilEnd(*effect), c.kept) << c.duration;
        // A duration of 0 still runs its first frame: the check comes after it.
        EXPECT_EQ(effect->m_frame, std::max(c.duration, 1)) << c.duration;
    }
}

TEST_F(VelEffectTest, AMasterThatGoesEndsTheEffectAndAnEffectThatGoesLeavesItsMaster)
{
    CVelEffect* effect = rig.Launch(105);
    ASSERT_NE(effect, nullptr);
    rig.master->SendMsg(nullptr, CAbleToMakeEffect::MSG_RELEASE_EFFECTS);
    EXPECT_EQ(effect->m_master, nullptr);
    EXPECT_FALSE(effect->OnProcess());
    EXPECT_EQ(effect->m_frame, 0);

    // Deleting a live effect takes it off its master's list.
    CVelEffect* second = rig.Launch(105);
    ASSERT_EQ(rig.master->GetEffects().size(), 1u);
    rig.env.world.ProcessGameObjects();   // files nothing away yet
    second->m_frame = second->m_duration; // the next step is its last
    rig.env.world.ProcessGameObjects();
    EXPECT_TRUE(rig.master->GetEffects().empty());
}

TEST_F(VelEffectTest, PrimitivesAndTheirLauncherLetGoOfEachOtherWhicheverGoesFirst)
{
    CVelEffect* effect = rig.Launch(105);
    ASSERT_NE(effect, nullptr);
    CEffectPrim* first = effect->LaunchEffectPrim(23, 1.0f, 2.0f, 3.0f);
    CEffectPrim* second = effect->LaunchEffectPrim(5, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->masterEffect, effect);
    EXPECT_EQ(first->primId, 23);
    EXPECT_EQ(first->GetWorld(), &rig.env.world);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    effect->m_curPrim = second;

    // A primitive that is deleted leaves the list, and a routine no longer holds it.
    delete second;
    EXPECT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(effect->m_curPrim, nullptr);
    // Message 143 without a primitive set up does nothing.
    effect->HandleMsg(nullptr, CVelEffect::MSG_PRIM_MODE, 736, 9, 0);

    // The launcher that goes first leaves its primitives without a launcher.
    effect->m_frame = effect->m_duration;
    rig.env.world.ProcessGameObjects();
    EXPECT_EQ(first->masterEffect, nullptr);
    EXPECT_FALSE(first->OnProcess());
}

TEST_F(VelEffectTest, WithoutAWorldNoPrimitiveIsLaunched)
{
    CVelEffect* effect = rig.Launch(105);
    ASSERT_NE(effect, nullptr);
    rig.env.hasWorld = false;
    EXPECT_EQ(effect->LaunchEffectPrim(23, 0.0f, 0.0f, 0.0f), nullptr);
    EXPECT_TRUE(effect->m_prims.empty());
}

TEST_F(VelEffectTest, MessagesChangeWhatTheirTableSays)
{
    struct Case
    {
        const char* name;
        int64_t msg;
        int64_t a, b, c;
        Vec3f position;
        int level;
        int duration;
    };
    const Vec3f start{40.0f, 0.0f, 70.0f};
    const Case cases[] = {
        {"preset 128", 44, 65535, 128, 0, {250, 150, 150}, 9, 100},
        {"preset 130", 44, 65535, 130, 0, {200, 200, 0}, 9, 100},
        {"preset 250", 44, 65535, 250, 0, {200, 200, 0}, 9, 100},
        {"preset 169", 44, 65535, 169, 0, {180, 180, 250}, 9, 100},
        {"preset 243", 44, 65535, 243, 33, {250, 250, 250}, 9, 33},
        {"preset 824", 44, 65535, 824, 0, {250, 250, 250}, 9, 100},
        {"unlisted preset", 44, 65535, 5, 0, start, 9, 100},
        {"flicker 128", 44, 65534, 128, 0, {-1, -1, -1}, 9, 100},
        {"flicker 130", 44, 65534, 130, 0, {-2, -2, -2}, 9, 100},
        {"flicker other", 44, 65534, 131, 0, start, 9, 100},
        {"level capped", 44, 80, 0, 0, start, 50, 100},
        {"level negative", 44, -3, 0, 0, start, -3, 100},
        {"duration", 80, 12, 0, 0, start, 9, 12},
        {"high bits", 44 + (int64_t{1} << 32), 20, 0, 0, start, 9, 100},
        {"unknown", 45, 20, 0, 0, start, 9, 100},
    };
    for (const Case& c : cases)
    {
        rig.env.durations[105] = 100;
        CVelEffect* effect = rig.Launch(105);
        ASSERT_NE(effect, nullptr);
        effect->m_level = 9;
        effect->HandleMsg(nullptr, c.msg, c.a, c.b, c.c);
        EXPECT_FLOAT_EQ(effect->position.x, c.position.x) << c.name;
        EXPECT_FLOAT_EQ(effect->position.y, c.position.y) << c.name;
        EXPECT_FLOAT_EQ(effect->position.z, c.position.z) << c.name;
        EXPECT_EQ(effect->m_level, c.level) << c.name;
        EXPECT_EQ(effect->m_duration, c.duration) << c.name;
    }
}

TEST_F(VelEffectTest, PointsAndParametersArriveAsACopiedRecordAndNeverAsAnAddress)
{
    CVelEffect* effect = rig.Launch(105);
    ASSERT_NE(effect, nullptr);
    // Without its record a message with points changes nothing, whatever its arguments.
    effect->HandleMsg(nullptr, CVelEffect::MSG_TARGET_POINTS, 0x1234, 0x5678, 0);
    effect->HandleMsg(nullptr, CVelEffect::MSG_PARAMS, 0x1234, 0, 0);
    EXPECT_FLOAT_EQ(effect->m_targetPos.x, 0.0f);
    EXPECT_FLOAT_EQ(effect->m_params[0], 0.0f);

    {
        CEffectMsgPayload points;
        points.hasFirst = points.hasSecond = true;
        points.first = {1, 2, 3};
        points.second = {4, 5, 6};
        effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 1, 1, 0, &points);
    } // the record is gone; the effect kept its own copy
    EXPECT_FLOAT_EQ(effect->m_targetPos.z, 3.0f);
    EXPECT_FLOAT_EQ(effect->m_targetPos2.x, 4.0f);

    CEffectMsgPayload only;
    only.hasSecond = true;
    only.second = {7, 8, 9};
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 0, 1, 0, &only);
    EXPECT_FLOAT_EQ(effect->m_targetPos.x, 1.0f);
    EXPECT_FLOAT_EQ(effect->m_targetPos2.y, 8.0f);

    CEffectMsgPayload ids;
    ids.hasActorIds = true;
    ids.actorIds[0] = 7;
    ids.actorIds[1] = 2000001;
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 1, 1, 0, &ids);
    EXPECT_EQ(effect->GetTargetActorId(), 2000001u);

    CEffectMsgPayload params;
    params.hasParams = true;
    params.params[0] = 1.5f;
    params.params[3] = -2.0f;
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_PARAMS, 1, 0, 0, &params);
    EXPECT_FLOAT_EQ(effect->m_params[0], 1.5f);
    EXPECT_FLOAT_EQ(effect->m_params[3], -2.0f);

    CEffectMsgPayload target;
    target.hasFirst = true;
    target.first = {11, 12, 13};
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_LEVEL, 65535, 1058, 1, &target);
    EXPECT_FLOAT_EQ(effect->m_targetPos.y, 12.0f);
    EXPECT_EQ(effect->m_duration, 20);

    effect->HandleMsg(nullptr, CVelEffect::MSG_COLOUR_OVERRIDE, 10, 20, 30);
    EXPECT_EQ(effect->GetColorOverride(IPrimLauncher::kOverrideRed), 10);
    EXPECT_EQ(effect->GetColorOverride(IPrimLauncher::kOverrideBlue), 30);
    EXPECT_EQ(effect->GetColorOverride(3), -1); // the alpha is never set

    CEffectPrim* prim = effect->LaunchEffectPrim(23, 0, 0, 0);
    effect->m_curPrim = prim;
    effect->HandleMsg(nullptr, CVelEffect::MSG_PRIM_MODE, 734, 9, 0);
    EXPECT_EQ(prim->variant, 0);
    effect->HandleMsg(nullptr, CVelEffect::MSG_PRIM_MODE, 738, 9, 0);
    EXPECT_EQ(prim->variant, 9);
}

TEST_F(VelEffectTest, MessageTwentyFiveDropsOnlyItsSenderOrDetachesEveryPrimitive)
{
    CVelEffect* effect = rig.Launch(105);
    ASSERT_NE(effect, nullptr);
    CEffectPrim* a = effect->LaunchEffectPrim(23, 0, 0, 0);
    CEffectPrim* b = effect->LaunchEffectPrim(23, 0, 0, 0);
    // No sender, or a sender that is no primitive of the effect: nothing changes.
    effect->HandleMsg(nullptr, CVelEffect::MSG_PRIM, 0, 0, 0);
    effect->HandleMsg(rig.master, CVelEffect::MSG_PRIM, 0, 0, 0);
    EXPECT_EQ(effect->m_prims.size(), 2u);
    effect->HandleMsg(a, CVelEffect::MSG_PRIM, 0, 0, 0);
    EXPECT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(a->masterEffect, effect); // the sender leaves by itself
    a->masterEffect = nullptr;
    effect->m_curPrim = b;
    effect->HandleMsg(nullptr, CVelEffect::MSG_PRIM, 1, 0, 0);
    EXPECT_TRUE(effect->m_prims.empty());
    EXPECT_EQ(b->masterEffect, nullptr);
    EXPECT_EQ(effect->m_curPrim, nullptr);
}

TEST_F(VelEffectTest, AStepWithoutATickRunsOnlyTheTicklessIds)
{
    rig.env.durations[30] = rig.env.durations[25] = 100;
    CVelEffect* storm = rig.Launch(30);
    CVelEffect* fire = rig.Launch(25);
    ASSERT_NE(storm, nullptr);
    ASSERT_NE(fire, nullptr);
    rig.ticks = 0;
    EXPECT_TRUE(storm->OnProcess());
    EXPECT_EQ(storm->m_frame, 0);
    EXPECT_TRUE(rig.env.sounds.empty()); // 30 plays its sound on its first counted frame
    // 25 runs at once; without its animation its case ends it.
    EXPECT_FALSE(fire->OnProcess());
    rig.ticks = 1;
    storm->OnProcess();
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\magician_thunderstorm.wav");

    for (int id : {25, 37, 200, 441, 503, 920, 1122})
        EXPECT_TRUE(CVelEffect::IsTickless(id)) << id;
    for (int id : {0, 30, 36, 442, 502, 1123})
        EXPECT_FALSE(CVelEffect::IsTickless(id)) << id;
}

TEST_F(VelEffectTest, TheFirstEffectInATickClearsTheMastersDrawStylesOnceItWasDrawn)
{
    CVelEffect* first = rig.Launch(105);
    CVelEffect* second = rig.Launch(105);
    rig.master->drawStyle = CRenderObject::kStyleSpin;
    rig.master->drawnSinceTick = 0;
    first->OnProcess();
    EXPECT_EQ(rig.master->drawStyle, CRenderObject::kStyleSpin); // not drawn since
    rig.master->drawnSinceTick = 1;
    rig.ticks = 0;
    rig.env.durations[25] = 100;
    CVelEffect* tickless = rig.Launch(25);
    tickless->OnProcess();
    EXPECT_EQ(rig.master->drawStyle, CRenderObject::kStyleSpin); // no tick
    rig.ticks = 2;
    first->OnProcess();
    EXPECT_EQ(rig.master->drawStyle, 0u);
    EXPECT_EQ(rig.master->drawnSinceTick, 0);
    // A style set again in the same tick stays for the second effect.
    rig.master->drawStyle = CRenderObject::kStyleBright;
    second->OnProcess();
    EXPECT_EQ(rig.master->drawStyle, CRenderObject::kStyleBright);
}

TEST_F(VelEffectTest, InvalidIdsEndAtOnceAndAreReportedOncePerId)
{
    const auto launchInvalid = [this]
    {
        for (int id : {19, 243})
        {
            CVelEffect* effect = rig.Launch(id);
            ASSERT_NE(effect, nullptr);
            EXPECT_FALSE(effect->OnProcess()) << id;
            EXPECT_EQ(effect->m_frame, 0);
        }
        // A negative id reaches no case either.
        CVelEffect direct;
        direct.Init(rig.master, -4, Vec3f{});
        EXPECT_FALSE(direct.OnProcess());
    };
    launchInvalid();
    const int reported = CVelEffect::InvalidIdReports();
    EXPECT_GE(reported, 3);
    // The same ids again, as packets bring them: no further report.
    launchInvalid();
    launchInvalid();
    EXPECT_EQ(CVelEffect::InvalidIdReports(), reported);
}

TEST_F(VelEffectTest, AnInvalidIdShowsItsErrorBoxOnce)
{
    std::vector<platform::MessageBox::Shown> boxes;
    auto previous = TestAccess<platform::MessageBox>::SetHook(
        [&boxes](const platform::MessageBox::Shown& box)
        {
            boxes.push_back(box);
            return 0;
        });
    ScopeExit restoreHook([&previous] { TestAccess<platform::MessageBox>::SetHook(previous); });
    // An id no other test uses, so that it has not been reported yet.
    for (int i = 0; i < 3; ++i)
    {
        CVelEffect effect;
        effect.Init(rig.master, -4093, Vec3f{});
        EXPECT_FALSE(effect.OnProcess());
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid Effect Id -4093");
    EXPECT_EQ(boxes[0].title, "Error");
}

TEST_F(VelEffectTest, DeletingAnEffectUnlocksItsClip)
{
    fixtures::StrFile file;
    file.layers = {StrLayerOf({StrKeyAt(0), StrKeyAt(5)})};
    rig.AddClip("Lightning.str", file);
    CVelEffect* effect = rig.Launch(29);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->m_strRes, nullptr);
    CEZeffectRes* clip = effect->m_strRes;
    EXPECT_EQ(clip->GetLockCount(), 1);
    effect->m_frame = 1000;
    effect->m_duration = 0;
    rig.env.world.ProcessGameObjects();
    rig.env.world.ProcessGameObjects();
    EXPECT_EQ(clip->GetLockCount(), 0);
}

TEST(EffectsSwitch, TheEnvironmentReadsThePlayersEffectSwitch)
{
    CEffectEnvironment base;
    CCmdSwitchTable& switches = CCmdSwitchTable::Instance();
    const int saved = switches.Get(8);
    switches.Set(8, 0);
    EXPECT_FALSE(base.AreEffectsOn());
    switches.Set(8, 1);
    EXPECT_TRUE(base.AreEffectsOn());
    switches.Set(8, saved);
}

} // namespace
