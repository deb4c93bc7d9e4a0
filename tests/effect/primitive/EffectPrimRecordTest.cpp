#include "actor/CPc.h"
#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "session/CSessionMgr.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/CEffectPrimAccess.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>

namespace
{

// Runs the world's passes with a given tick count and puts the count back afterwards.
class TickScope
{
public:
    explicit TickScope(int ticks) : m_saved(g_frameTickCount) { g_frameTickCount = ticks; }
    ~TickScope() { g_frameTickCount = m_saved; }

private:
    int m_saved;
};

TEST(EffectPrimRecord, StartsWithTheDocumentedDefaults)
{
    CEffectPrim prim;
    EXPECT_EQ(prim.argb, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(prim.alpha, 254.0f);
    EXPECT_FLOAT_EQ(prim.maxAlpha, 254.0f);
    EXPECT_EQ(prim.duration, 100);
    EXPECT_EQ(prim.frameInterval, 4);
    EXPECT_EQ(prim.trailLength, 1);
    EXPECT_EQ(prim.textureCount, 1);
    EXPECT_EQ(prim.markFrame, -1);
    EXPECT_EQ(prim.fadeOutFrame, -1);
    EXPECT_EQ(prim.switchFrame, -1);
    EXPECT_EQ(prim.renderFlags, 1);
    EXPECT_EQ(prim.loopFrames, 1);
    EXPECT_EQ(prim.red, 255);
    EXPECT_FLOAT_EQ(prim.spreadAngle, 36.0f);
    EXPECT_FLOAT_EQ(prim.height, 1.0f);
    EXPECT_FLOAT_EQ(prim.maxSize, 100.0f);
    EXPECT_FLOAT_EQ(prim.texV1, 1.0f);
    EXPECT_FLOAT_EQ(prim.fadeOutScale, 1.0f);
    EXPECT_FLOAT_EQ(prim.scale, 0.0f);
    for (float v : {prim.switchScale, prim.switchScaleSpeed, prim.switchWidthAccel, prim.switchWidthSpeed,
                     prim.switchSizeSpeed, prim.switchSizeAccel})
        EXPECT_FLOAT_EQ(v, CEffectPrim::kUnset);
    // The vector switch values start at 0, not at the sentinel.
    EXPECT_FLOAT_EQ(prim.switchVelocity.y, 0.0f);
    EXPECT_FLOAT_EQ(prim.switchAccel.x, 0.0f);
    EXPECT_TRUE(prim.transform.IsIdentity());
    EXPECT_TRUE(prim.auxTransform.IsIdentity());
    EXPECT_EQ(prim.masterEffect, nullptr);
    EXPECT_TRUE(prim.textures.empty());
    EXPECT_EQ(prim.screenLift, 0);
    // Fields nobody sets read 0, and faces carry the usual alpha blend.
    for (const SPrimSegment& s : prim.segments)
    {
        EXPECT_EQ(s.state, 0);
        EXPECT_EQ(s.frameCounter, 0);
        EXPECT_FLOAT_EQ(s.profile[20], 0.0f);
        EXPECT_EQ(s.pointDone[21], 0);
    }
    for (const SPrimFace& f : prim.faces)
    {
        EXPECT_EQ(f.vertices[0].specular, 0xFF000000u);
        EXPECT_FLOAT_EQ(f.vertices[2].rhw, 0.0f);
        EXPECT_EQ(f.srcBlend, 5u);
        EXPECT_EQ(f.destBlend, 6u);
        EXPECT_EQ(f.texture, nullptr);
    }
    EXPECT_FLOAT_EQ(prim.trail[49].position.x, 0.0f);
}

TEST(EffectPrimRecord, TwoBindsSumTheirOffsetsAndStandAtTheLastLauncherPosition)
{
    FakePrimLauncher first;
    first.position = {1.0f, 2.0f, 3.0f};
    FakePrimLauncher second;
    second.position = {10.0f, -5.0f, 7.0f};
    {
        CEffectPrim prim;
        prim.variant = 1;
        prim.Bind(&first, 23, {1.0f, 0.5f, -2.0f});
        EXPECT_EQ(prim.variant, 0);
        prim.Bind(&second, 24, {3.0f, 0.25f, 4.0f});
        EXPECT_EQ(prim.masterEffect, &second);
        EXPECT_EQ(prim.primId, 24);
        EXPECT_FLOAT_EQ(prim.bindOffset.x, 4.0f);
        EXPECT_FLOAT_EQ(prim.bindOffset.y, 0.75f);
        EXPECT_FLOAT_EQ(prim.bindOffset.z, 2.0f);
        // The offset is not added to the position.
        EXPECT_FLOAT_EQ(prim.position.x, 10.0f);
        EXPECT_FLOAT_EQ(prim.basePos.y, -5.0f);
        EXPECT_FLOAT_EQ(prim.position.z, 7.0f);
        prim.HandleMsg(nullptr, IPrimLauncher::kMsgDetach, 0, 0, 0);
    }
    EXPECT_EQ(second.messages, 0); // detached: nothing sent from the destructor
}

TEST(EffectPrimRecord, ResetSegmentsWithOneRecordWritesOnlyTheNewest)
{
    CEffectPrim prim;
    prim.trail[1].radius = 77.0f;
    prim.trail[49].alpha = 9.0f;
    prim.position = {4.0f, -3.0f, 2.0f};
    prim.radius = 12.0f;
    prim.alpha = 128.9f;
    prim.red = 0x1FF; // only the low byte is packed
    prim.green = 0x20;
    prim.blue = 0x30;
    prim.corners[2] = {1.0f, 2.0f, 3.0f};
    prim.ResetSegments();
    EXPECT_FLOAT_EQ(prim.trail[0].position.y, -3.0f);
    EXPECT_FLOAT_EQ(prim.trail[0].radius, 12.0f);
    EXPECT_FLOAT_EQ(prim.trail[0].corners[2].z, 3.0f);
    EXPECT_EQ(prim.trail[0].red, 0x1FF);
    EXPECT_EQ(prim.trail[0].argb, 0x80FF2030u);
    EXPECT_FLOAT_EQ(prim.trail[1].radius, 77.0f);
    EXPECT_FLOAT_EQ(prim.trail[49].alpha, 9.0f);

    prim.trailLength = 3;
    prim.ResetSegments();
    EXPECT_FLOAT_EQ(prim.trail[2].radius, 12.0f);
    EXPECT_FLOAT_EQ(prim.trail[3].radius, 0.0f);
}

TEST(EffectPrimRecord, ShiftTrailAgesOlderRecordsFromTheCurrentValues)
{
    CEffectPrim prim;
    prim.trailLength = 4;
    prim.red = 10;
    prim.green = 20;
    prim.blue = 30;
    prim.position = {1.0f, 0.0f, 0.0f};
    prim.radius = 1.0f;
    prim.ResetSegments();
    prim.position = {2.0f, 0.0f, 0.0f};
    prim.radius = 2.0f;
    prim.alpha = 200.0f;
    prim.height = 8.0f;
    prim.ShiftTrail();
    EXPECT_FLOAT_EQ(prim.trail[0].position.x, 2.0f);
    EXPECT_FLOAT_EQ(prim.trail[1].position.x, 1.0f);
    EXPECT_FLOAT_EQ(prim.trail[1].radius, 1.0f);
    EXPECT_FLOAT_EQ(prim.trail[1].alpha, 150.0f); // 200 x (1 - 1/4)
    EXPECT_FLOAT_EQ(prim.trail[3].alpha, 50.0f);
    EXPECT_FLOAT_EQ(prim.trail[3].height, 5.0f);  // 8 x (1 - 0.5 x 3/4)
    EXPECT_EQ(prim.trail[3].argb, 0x320A141Eu);
    EXPECT_EQ(prim.trail[0].argb, 0xC80A141Eu);
    EXPECT_FLOAT_EQ(prim.trail[4].position.x, 0.0f); // past the live records
}

TEST(EffectPrimRecord, TexturesAreOwnedAndReadOnlyWithinTheirCount)
{
    CEffectPrim prim;
    EXPECT_EQ(prim.TextureAt(0), nullptr); // none allocated
    prim.AllocTextures(2);
    EXPECT_EQ(prim.textureCount, 2);
    auto* fake = reinterpret_cast<CTexture*>(&prim);
    prim.textures[1] = fake;
    EXPECT_EQ(prim.TextureAt(1), fake);
    EXPECT_EQ(prim.TextureAt(2), nullptr);
    EXPECT_EQ(prim.TextureAt(-1), nullptr);
    prim.textureCount = 5; // a count past the array reads nothing
    EXPECT_EQ(prim.TextureAt(3), nullptr);
}

// The world runs primitives filed in a pass in that pass and deletes those whose step
// says so; under AddressSanitizer this shows neither side touches a deleted partner.
TEST(EffectPrimLifecycle, DeletingAPrimitiveDropsItFromItsLauncher)
{
    FakeEffectEnvironment env;
    TickScope ticks(1);
    FakePrimLauncher launcher(&env.world);
    CEffectPrim* shortLived = launcher.Launch(26);
    shortLived->duration = 1;
    CEffectPrim* longLived = launcher.Launch(26);
    ASSERT_EQ(launcher.primList.size(), 2u);
    env.world.ProcessGameObjects();
    EXPECT_EQ(shortLived->frameCounter, 1);
    env.world.ProcessGameObjects(); // frame 2 passes duration 1: deleted
    ASSERT_EQ(launcher.primList.size(), 1u);
    EXPECT_EQ(launcher.primList[0], longLived);
    EXPECT_EQ(longLived->frameCounter, 2);
}

TEST(EffectPrimLifecycle, DeletingTheLauncherEndsItsPrimitivesAtTheNextPass)
{
    FakeEffectEnvironment env;
    TickScope ticks(0); // even on a frame without ticks
    auto launcher = std::make_unique<FakePrimLauncher>(&env.world);
    CEffectPrim* prim = launcher->Launch(23);
    launcher->Launch(0)->segments[0].state = CEffectPrim::kRunStatusIcon;
    const size_t before = env.world.GetGameObjects().size();
    launcher.reset();
    EXPECT_EQ(prim->masterEffect, nullptr);
    env.world.ProcessGameObjects();
    EXPECT_EQ(env.world.GetGameObjects().size(), before - 2);
}

TEST(EffectPrimLifecycle, PrimitivesFiledInAWorldDrawInItsPasses)
{
    FakeEffectEnvironment env;
    FakePrimLauncher launcher(&env.world);
    CEffectPrim* prim = launcher.Launch(17);
    EXPECT_EQ(prim->GetWorld(), &env.world);
    Matrix view;
    env.world.RenderGameObjects(view); // draws nothing for id 17, and must not fail
    env.world.OnFrameFlushed();
    EXPECT_EQ(env.world.GetGameObjects().back(), prim);
}

// ---- Per-frame dispatch ----------------------------------------------------------------

TEST(EffectPrimDispatch, DurationOneHundredEndsOnTheHundredAndFirstCountedPass)
{
    TickScope ticks(1);
    FakePrimLauncher launcher;
    CEffectPrim* prim = launcher.Launch(26); // a routine whose result is ignored
    for (int pass = 1; pass <= 100; ++pass)
    {
        ASSERT_TRUE(prim->OnProcess()) << pass;
        ASSERT_EQ(prim->frameCounter, pass);
    }
    EXPECT_FALSE(prim->OnProcess());
    EXPECT_EQ(prim->frameCounter, 101);
    delete prim;
    EXPECT_TRUE(launcher.primList.empty());
}

TEST(EffectPrimDispatch, FramesWithoutTicksHoldEachClass)
{
    TickScope ticks(0);
    FakePrimLauncher launcher;
    launcher.position = {5.0f, -1.0f, 6.0f};
    struct Case
    {
        int id;
        uint8_t state;
        bool advances;
        bool follows;
    };
    const Case cases[] = {
        {26, 0, false, false},  // class 3
        {13, 99, false, false}, // class 3 ignores the run mode
        {23, 0, false, true},   // class 2 follows its launcher
        {0, 98, true, false},   // a status icon advances anyway
        {0, 127, true, false},  // 98 and above, as a signed byte
        {0, 128, false, false}, // -128 is below 98
        {0, 97, false, false},
        {16, 99, true, true},   // class 1 only on exactly 99; its routine puts it on its launcher
        {16, 98, false, false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CEffectPrim> prim(launcher.Launch(c.id));
        prim->segments[0].state = c.state;
        prim->position = {};
        prim->flags = 0x4; // the status icon stays at its own screen point
        EXPECT_TRUE(prim->OnProcess()) << c.id;
        EXPECT_EQ(prim->frameCounter, c.advances ? 1 : 0) << c.id << " state " << int{c.state};
        EXPECT_FLOAT_EQ(prim->position.z, c.follows ? 6.0f : 0.0f) << c.id;
    }
}

// Every id's class: 0 and 16 have rules of their own, thirty ids follow their launcher
// (class 2) and every other id waits for a tick (class 3).
TEST(EffectPrimDispatch, TheThirtyFollowingIdsAreClassTwoAndEveryOtherIdClassThree)
{
    const std::set<int> following = {23,  28,  29,  30,  32,  35,  60,  68,  99,  104,
                                     105, 106, 108, 109, 111, 130, 131, 132, 138, 139,
                                     144, 145, 146, 147, 149, 151, 158, 161, 171, 173};
    ASSERT_EQ(following.size(), 30u);
    for (int id = -2; id <= 260; ++id)
    {
        const int expected = id == 0 ? 0 : id == 16 ? 1 : following.count(id) ? 2 : 3;
        EXPECT_EQ(CEffectPrim::TickClass(id), expected) << id;
    }
}

TEST(EffectPrimDispatch, ADetachedPrimitiveEndsAtOnceEvenWithoutTicks)
{
    TickScope ticks(0);
    auto launcher = std::make_unique<FakePrimLauncher>();
    std::unique_ptr<CEffectPrim> prim(launcher->Launch(23));
    launcher.reset();
    EXPECT_FALSE(prim->OnProcess());
}

// Message 24 detaches the primitive whatever its parameters; every other message, 25
// among them, leaves it with its launcher.
TEST(EffectPrimDispatch, MessageTwentyFourDetachesWhateverItsParameters)
{
    TickScope ticks(1);
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> prim(launcher.Launch(23));
    prim->HandleMsg(nullptr, IPrimLauncher::kMsgPrimGone, 0, 0, 0);
    prim->HandleMsg(nullptr, 23, 0, 0, 0);
    EXPECT_TRUE(prim->OnProcess());
    prim->HandleMsg(nullptr, IPrimLauncher::kMsgDetach, 1, 2, 3);
    EXPECT_FALSE(prim->OnProcess());
    launcher.primList.clear();
}

TEST(EffectPrimDispatch, IdsWithoutARoutineCountTheirFramesAndReportOnce)
{
    TickScope ticks(1);
    FakePrimLauncher launcher;
    const int64_t before = TestAccess<CEffectPrim>::IllegalIdPasses();
    for (int id : {83, 200, -5})
    {
        std::unique_ptr<CEffectPrim> prim(launcher.Launch(id));
        prim->duration = 2;
        EXPECT_TRUE(prim->OnProcess());
        EXPECT_TRUE(prim->OnProcess());
        EXPECT_FALSE(prim->OnProcess()) << id;
    }
    EXPECT_EQ(TestAccess<CEffectPrim>::IllegalIdPasses() - before, 9);
    // Id 17 has no routine either but is no error.
    std::unique_ptr<CEffectPrim> quiet(launcher.Launch(17));
    EXPECT_TRUE(quiet->OnProcess());
    EXPECT_EQ(quiet->frameCounter, 1);
    EXPECT_EQ(TestAccess<CEffectPrim>::IllegalIdPasses() - before, 9);
}

// The line a user finds on standard error for an id the client has no routine for: once
// per id however many primitives of it run and however long, never for the quiet ids.
TEST(EffectPrimDispatch, AnIdWithoutARoutineIsNamedOnceOnStandardError)
{
    TickScope ticks(1);
    FakePrimLauncher launcher;
    TestAccess<CEffectPrim>::ForgetIllegalReports();
    testing::internal::CaptureStderr();
    for (int id : {83, 200, 83, 17, 138})
    {
        std::unique_ptr<CEffectPrim> prim(launcher.Launch(id));
        prim->duration = 2;
        for (int pass = 0; pass < 3; ++pass)
            prim->OnProcess();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    TestAccess<CEffectPrim>::ForgetIllegalReports();
    const auto count = [&err](const std::string& line) {
        size_t n = 0;
        for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("Illegal Effect PrimitiveId 83\n"), 1u) << err;
    EXPECT_EQ(count("Illegal Effect PrimitiveId 200\n"), 1u) << err;
    EXPECT_EQ(count("Illegal Effect PrimitiveId"), 2u) << err;
}

TEST(EffectPrimDispatch, ResultsCountForTheListedIdsOnly)
{
    for (int id : {0, 1, 2, 5, 6, 7, 21, 22, 32, 138, 145, 167})
        EXPECT_TRUE(CEffectPrim::ResultCounts(id)) << id;
    for (int id : {3, 4, 19, 23, 26, 17, 83, 139, 173})
        EXPECT_FALSE(CEffectPrim::ResultCounts(id)) << id;
}

TEST(EffectPrimDispatch, EffectsSwitchedOffHideAllButAlwaysDrawnLaunchers)
{
    FakeEffectEnvironment env;
    env.effectsOn = false;
    FakePrimLauncher launcher;
    std::unique_ptr<CEffectPrim> prim(launcher.Launch(23));
    EXPECT_FALSE(prim->IsDrawable());
    launcher.alwaysDrawn = true;
    EXPECT_TRUE(prim->IsDrawable());
    launcher.alwaysDrawn = false;
    prim->HandleMsg(nullptr, IPrimLauncher::kMsgDetach, 0, 0, 0);
    launcher.primList.clear();
    EXPECT_TRUE(prim->IsDrawable()); // without a launcher it shows until its next step
}

// A launcher carried by another actor shows its primitives only while that actor shows
// its effects; effect 232 asks the same of its second actor, named by an integer id.
TEST(EffectPrimDispatch, HiddenCarriersAndSecondActorsHideThePrimitive)
{
    FakeEffectEnvironment env;
    auto* carrier = new CGameActor;
    carrier->aid = 5;
    env.world.AddActor(carrier);
    // Ids past 2^24 differ in their low bits, which an id kept in a float loses.
    auto* hiddenTarget = new CGameActor;
    hiddenTarget->aid = 16777217;
    hiddenTarget->isVisible2 = 0;
    env.world.AddActor(hiddenTarget);
    auto* shownTarget = new CGameActor;
    shownTarget->aid = 16777216;
    env.world.AddActor(shownTarget);
    FakePrimLauncher launcher;
    launcher.carrier = carrier;
    std::unique_ptr<CEffectPrim> prim(launcher.Launch(20));
    EXPECT_TRUE(prim->IsDrawable());
    carrier->isVisible2 = 0;
    EXPECT_FALSE(prim->IsDrawable());
    carrier->isVisible2 = 1;
    carrier->option = 0x4; // its effects are hidden
    EXPECT_FALSE(prim->IsDrawable());
    carrier->option = 0;
    launcher.effectId = 232;
    launcher.targetActorId = 16777217;
    EXPECT_FALSE(prim->IsDrawable());
    launcher.targetActorId = 16777216;
    EXPECT_TRUE(prim->IsDrawable());
    launcher.targetActorId = 999; // no such actor
    EXPECT_TRUE(prim->IsDrawable());
}

// An actor filed in the world with the id and the two display flags.
CGameActor* FileActor(FakeEffectEnvironment& env, int aid, uint8_t visible = 1, uint8_t visible2 = 1)
{
    auto* actor = new CGameActor;
    actor->aid = aid;
    actor->isVisible = visible;
    actor->isVisible2 = visible2;
    env.world.AddActor(actor);
    return actor;
}

// The faces a lit square of id 126 of the launcher queues in one drawing.
size_t FacesOfASquare(FakePrimLauncher& launcher, PrimTestRenderer& renderer)
{
    std::unique_ptr<CEffectPrim> prim(launcher.Launch(126));
    prim->segments[0].state = 1;
    prim->segments[0].alpha = 200;
    prim->segments[0].scale = 10.0f;
    renderer.DrawScene();
    prim->Render(PrimViewAt(100.0f));
    return renderer.QueuedCount();
}

// A hidden carrier still shows its primitives while it is being removed, and on a map
// with either party flag while it is a logged-in member of the player's party; effect
// 232's second actor is let through by the same party rule. What the player meets: the
// square of id 126 reaches the renderer or not.
TEST(EffectPrimDispatch, RemovedCarriersAndPartyMembersOnPartyMapsStillShow)
{
    struct Case
    {
        const char* what;
        uint8_t removing;
        int memberState; // -1: not in the party
        int32_t pvpFlag, siegeFlag;
        bool shown;
    };
    const Case cases[] = {
        {"hidden", 0, -1, 0, 0, false},
        {"being removed", 1, -1, 0, 0, true},
        {"party member on a battle map", 0, 0, 1, 0, true},
        {"party member on a siege map", 0, 0, 0, 1, true},
        {"party member on an ordinary map", 0, 0, 0, 0, false},
        {"logged-out party member on a battle map", 0, 1, 1, 0, false},
        {"stranger on a battle map", 0, -1, 1, 0, false},
    };
    PrimTestRenderer renderer;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        FakeEffectEnvironment env;
        ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
        CGameActor* carrier = FileActor(env, 5, 1, 0); // its state hides it
        carrier->isRemoving = c.removing;
        env.world.pvpFlag = c.pvpFlag;
        env.world.siegeFlag = c.siegeFlag;
        if (c.memberState >= 0)
        {
            PARTY_MEMBER member;
            member.accountId = 5;
            member.state = c.memberState;
            g_sessionMgr.AddPartyMember(member);
        }
        FakePrimLauncher launcher;
        launcher.carrier = carrier;
        EXPECT_EQ(FacesOfASquare(launcher, renderer), c.shown ? 2u : 0u);
    }
    // Effect 232 on a shown carrier: its hidden second actor hides the square unless the
    // party rule lets it through.
    FakeEffectEnvironment env;
    ScopedRestore<std::list<PARTY_MEMBER>> party{g_sessionMgr.m_partyMembers, {}};
    FakePrimLauncher launcher;
    launcher.carrier = FileActor(env, 5);
    FileActor(env, 6, 0, 1);
    launcher.effectId = 232;
    launcher.targetActorId = 6;
    EXPECT_EQ(FacesOfASquare(launcher, renderer), 0u);
    PARTY_MEMBER member;
    member.accountId = 6;
    g_sessionMgr.AddPartyMember(member);
    env.world.siegeFlag = 1;
    EXPECT_EQ(FacesOfASquare(launcher, renderer), 2u);
}

// Effect 232 whose second actor is the local player shows on a shown carrier, even on a
// map without party marks and with the player drawn hidden.
TEST(EffectPrimDispatch, ASecondActorThatIsThePlayerKeepsThePrimitiveShown)
{
    PrimTestRenderer renderer;
    FakeEffectEnvironment env;
    ScopedRestore<decltype(g_worldHooks.makePlayer)> makePlayer{g_worldHooks.makePlayer};
    g_worldHooks.makePlayer = [] {
        auto* pc = new CPc();
        pc->aid = 7;
        pc->isVisible2 = 0;
        return pc;
    };
    ASSERT_NE(env.world.CreatePlayer(), nullptr);
    FakePrimLauncher launcher;
    launcher.carrier = FileActor(env, 5);
    launcher.effectId = 232;
    launcher.targetActorId = 7;
    EXPECT_EQ(FacesOfASquare(launcher, renderer), 2u);
}

} // namespace
