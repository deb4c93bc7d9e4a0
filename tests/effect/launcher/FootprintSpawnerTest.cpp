#include "effect/launcher/routines/CFootprintSpawner.h"

#include "actor/ActorHooks.h"
#include "actor/CDummyEffectLauncher.h"
#include "actor/CPc.h"
#include "actor/SPositionInfo.h"
#include "effect/launcher/CVelEffect.h"
#include "tests/effect/launcher/LauncherTestRig.h"
#include "tests/effect/launcher/RoutineTest.h"
#include "game/mode/CFramePacer.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

struct Placed
{
    int frame;
    int effectId;
    int life;
    int direction;
    Vec3f at;
};

// A character that walks (or stands) for the frames, each with that many ticks, and the
// footprints it leaves.
std::vector<Placed> Walk(CPc& pc, int kind, int frames, Vec3f step, int ticks = 1)
{
    std::vector<Placed> placed;
    for (int frame = 1; frame <= frames; ++frame)
    {
        pc.position = pc.position + step;
        CFootprintSpawner::Spawn(pc, kind, ticks,
                                 [&placed, frame](const Vec3f& at, int id, int life, int direction) {
                                     placed.push_back({frame, id, life, direction, at});
                                 });
    }
    return placed;
}

TEST(FootprintSpawner, AWalkingPlayerLeavesLeftAndRightFootprintsEveryTwelveTickedFrames)
{
    CPc pc;
    const std::vector<Placed> placed = Walk(pc, 1, 60, Vec3f{1.0f, 0.0f, 0.0f});
    ASSERT_EQ(placed.size(), 5u);
    const int frames[] = {12, 24, 36, 48, 60};
    for (size_t i = 0; i < placed.size(); ++i)
    {
        EXPECT_EQ(placed[i].frame, frames[i]);
        EXPECT_EQ(placed[i].effectId, i % 2 == 0 ? 326 : 327);
        EXPECT_EQ(placed[i].life, 333);
        EXPECT_EQ(placed[i].direction, 135);
        // Where the character stands when the foot goes down.
        EXPECT_FLOAT_EQ(placed[i].at.x, static_cast<float>(frames[i]));
    }
}

TEST(FootprintSpawner, StandingStillOrWithoutTicksLeavesNothing)
{
    CPc pc;
    // Standing: the counter goes on, no footprint.
    EXPECT_TRUE(Walk(pc, 1, 30, Vec3f{}).empty());
    EXPECT_EQ(pc.footprintCounter, 6);
    // Frames without a tick neither count nor leave footprints, even walking.
    EXPECT_TRUE(Walk(pc, 1, 30, Vec3f{2.0f, 0.0f, 0.0f}, 0).empty());
    EXPECT_EQ(pc.footprintCounter, 6);
    // Moving again: the next foot at the counter's 12th step, measured from where the
    // last step was counted (the standing one at count 24): the 60 units walked on the
    // tick-less frames count, so the foot points nearly along +x.
    const std::vector<Placed> placed = Walk(pc, 1, 6, Vec3f{-0.8f, 0.0f, 0.6f});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].effectId, 326);
    EXPECT_EQ(placed[0].direction, 139);
    // The next one along the new way only.
    const std::vector<Placed> next = Walk(pc, 1, 12, Vec3f{-0.8f, 0.0f, 0.6f});
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].effectId, 327);
    EXPECT_EQ(next[0].direction, 279);
    // A negative counter starts over from 0 and takes the place then.
    pc.footprintCounter = -5;
    pc.footprintLastPos = Vec3f{-100.0f, 0.0f, 0.0f};
    Walk(pc, 1, 1, Vec3f{});
    EXPECT_EQ(pc.footprintCounter, 0);
    EXPECT_FLOAT_EQ(pc.footprintLastPos.x, pc.position.x);
}

TEST(FootprintSpawner, LargeFootprintsNeedTheEffectFramePastSeven)
{
    CPc pc;
    pc.counter8000 = 7;
    EXPECT_TRUE(Walk(pc, 2, 28, Vec3f{1.0f, 0.0f, 0.0f}).empty());
    pc.counter8000 = 8;
    std::vector<Placed> placed = Walk(pc, 2, 28, Vec3f{1.0f, 0.0f, 0.0f});
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].effectId, 447);
    EXPECT_EQ(placed[1].effectId, 448);
    EXPECT_EQ(placed[1].frame - placed[0].frame, 7);
}

// A walking player character that carries effect 442: the effect marks it on every tick
// and counts its frames into it, and the character's drawing leaves the large footprints
// once that count is past 7, left and right seven ticks apart.
TEST(FootprintSpawner, EffectFourFortyTwoMakesAWalkingPlayerLeaveTheLargeFootprints)
{
    LauncherTestRig rig;
    rig.env.durations[442] = 60;
    auto* walker = new CPc;
    walker->aid = 8;
    rig.env.world.AddActor(walker);
    std::vector<Placed> placed;
    int tick = 0;
    ScopedRestore<std::function<void(CGameActor&, int)>> hook{g_actorHooks.spawnFootprints};
    g_actorHooks.spawnFootprints = [&placed, &tick](CGameActor& actor, int kind) {
        CFootprintSpawner::Spawn(static_cast<CPc&>(actor), kind, 1,
                                 [&placed, &tick](const Vec3f& at, int id, int life, int direction) {
                                     placed.push_back({tick, id, life, direction, at});
                                 });
    };
    const Matrix view{};
    // Without the effect the character leaves none.
    for (tick = 1; tick <= 28; ++tick)
    {
        walker->position = walker->position + Vec3f{1.0f, 0.0f, 0.0f};
        walker->Render(view);
    }
    EXPECT_TRUE(placed.empty());
    walker->footprintCounter = 0;
    auto* effect = dynamic_cast<CVelEffect*>(walker->LaunchLinkedEffect(442, Vec3f{}, 0));
    ASSERT_NE(effect, nullptr);
    for (tick = 1; tick <= 35; ++tick)
    {
        walker->position = walker->position + Vec3f{1.0f, 0.0f, 0.0f};
        ASSERT_TRUE(effect->OnProcess());
        walker->Render(view);
        // As drawing its sprite does: the next tick clears the styles it was drawn with.
        walker->drawnSinceTick = 1;
    }
    // The effect's frame count passes 7 on tick 9: the first foot goes down at the step
    // counter's 14th step, then every 7 ticks, turned along +x.
    ASSERT_EQ(placed.size(), 4u);
    const int ticks[] = {14, 21, 28, 35};
    for (size_t i = 0; i < placed.size(); ++i)
    {
        EXPECT_EQ(placed[i].frame, ticks[i]);
        EXPECT_EQ(placed[i].effectId, i % 2 == 0 ? 448 : 447);
        EXPECT_EQ(placed[i].life, 333);
        EXPECT_EQ(placed[i].direction, 135);
    }
}

TEST(FootprintSpawner, DirectionsTurnTheWayWalkedByAQuarterAndAHalf)
{
    struct Case
    {
        float dx, dz;
        int direction;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 135},  {-1.0f, 0.0f, 315}, {-3.0f, -0.0001f, 315}, {0.6f, 0.8f, 189},
        {3.0f, -4.0f, 81}, {-0.8f, 0.6f, 279}, {-8.0f, -6.0f, 351},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFootprintSpawner::Direction(c.dx, c.dz), c.direction) << c.dx << " " << c.dz;
    // Not a number finds no angle: the back direction.
    EXPECT_EQ(CFootprintSpawner::Direction(std::nanf(""), 1.0f), 315);
}

// A sandy sole and toes; the right foot mirrors the left.
void FootPicture(bool left, std::vector<uint32_t>& pixels)
{
    pixels.assign(16 * 16, 0u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const float fx = static_cast<float>(left ? x : 15 - x);
            const float fy = static_cast<float>(y);
            const bool sole = (fx - 8.0f) * (fx - 8.0f) / 9.0f + (fy - 10.0f) * (fy - 10.0f) / 25.0f <= 1.0f;
            const bool toe = fy < 4.0f && fy >= 1.0f && fx >= 4.0f && fx <= 11.0f && static_cast<int>(fx) % 2 == 0;
            if (sole || toe)
                pixels[static_cast<size_t>(y * 16 + x)] = left ? 0xFFF0D8A0u : 0xFFA0D8F0u;
        }
}

TEST(FootprintGolden, AWalkingPlayerLeavesAlternatingFootprintsBehind)
{
    platform::Random::Seed(1);
    RenderRig render(2, 160, 120);
    ASSERT_EQ(render.result, 0);
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource(
        [](const char* name, const std::function<void(const TexImage&)>& use)
        {
            std::vector<uint32_t> pixels;
            FootPicture(std::string(name).find("foot_l") != std::string::npos, pixels);
            use(TexImage{16, 16, pixels.data(), false});
            return true;
        });
    {
        LauncherTestRig rig;
        const int savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        rig.env.durations[326] = 200;
        rig.env.durations[327] = 200;
        CPc walker;
        walker.position = Vec3f{-45.0f, 0.0f, -12.0f};
        // Each footprint on a carrier of its own in the world, as the game mode files it.
        const CFootprintSpawner::Place place = [&rig](const Vec3f& at, int id, int life, int direction) {
            auto* carrier = new CDummyEffectLauncher;
            ASSERT_TRUE(rig.env.world.AddGameObject(carrier));
            SPositionInfo where;
            where.position = at;
            carrier->SendMsg(nullptr, CDummyEffectLauncher::kMsgStart, id, life, direction, 0, &where);
            CFootprintSpawner::TurnFootprint(carrier, direction);
        };
        CRenderer& r = *render.renderer;
        Matrix turn;
        turn.MakeRotateX(1.1f);
        Matrix away;
        away.MakeTranslate(0.0f, 0.0f, 95.0f);
        Matrix view;
        view.Multiply(turn, away);
        // Walking right and a little toward the camera for 72 ticks: six footprints.
        for (int tick = 0; tick < 72; ++tick)
        {
            walker.position = walker.position + Vec3f{1.2f, 0.0f, 0.35f};
            CFootprintSpawner::Spawn(walker, 1, 1, place);
            rig.env.world.ProcessGameObjects();
            r.SetBackgroundColor(0xFF304828);
            r.ClearBackground();
            rig.env.world.RenderGameObjects(view);
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
            rig.env.world.OnFrameFlushed();
        }
        g_frameTickCount = savedTicks;
        ExpectMatchesGolden(render.window,
                            (std::filesystem::path(__FILE__).parent_path() / "golden" / "footprints.png").string());
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

} // namespace
