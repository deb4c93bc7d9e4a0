#include "effect/EffectUtility.h"
#include "platform/text/Random.h"
#include "session/CSessionMgr.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{

TEST(EffectUtility, OwnersResolveToThePlayerActorsOrSkillObjects)
{
    FakeEffectEnvironment env;
    ScopedRestore<int> account(g_sessionMgr.m_accountId, 7);
    ScopedRestore<WorldHooks> hooks(g_worldHooks);
    CGameActor* same = env.AddActor(7);
    CGameActor* other = env.AddActor(8);
    // Before the player exists its own id finds nothing, even with an actor of that id.
    EXPECT_EQ(FindEffectOwner(7), nullptr);
    g_worldHooks.makePlayer = [] {
        auto* player = new CGameActor();
        player->aid = 7;
        return player;
    };
    CGameObject* player = env.world.CreatePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(FindEffectOwner(7), player->AsActor());
    EXPECT_NE(FindEffectOwner(7), same);
    EXPECT_EQ(FindEffectOwner(8), other);
    EXPECT_EQ(FindEffectOwner(9), nullptr);
    EXPECT_EQ(FindEffectOwner(0), nullptr);
    env.hasWorld = false;
    EXPECT_EQ(FindEffectOwner(8), nullptr);
}

TEST(EffectUtility, OwnerFactsComeFromTheActorAndDefaultForOtherObjects)
{
    CEffectEnvironment base;
    CGameActor actor;
    actor.bodyState = 3;
    actor.option = 0x4;
    actor.generalMount = 1;
    actor.bodyScale = 0.75f;
    const EffectOwnerFacts facts = base.GetOwnerFacts(actor);
    EXPECT_EQ(facts.stateWords[0], 3);
    EXPECT_EQ(facts.stateWords[2], 4);
    EXPECT_EQ(facts.stateFlags, 4);
    EXPECT_TRUE(facts.generalMount);
    EXPECT_FLOAT_EQ(facts.bodyScale, 0.75f);
    // The scale applies only while the body-size flag is set.
    EXPECT_FLOAT_EQ(ApplyOwnerBodyScale(actor, 2.0f), 2.0f);
    actor.objectFlags |= kBodySizeFlag;
    EXPECT_FLOAT_EQ(ApplyOwnerBodyScale(actor, 2.0f), 1.5f);
}

TEST(EffectUtility, ThePlayerPositionFallsBackToTheRecordedCell)
{
    FakeEffectEnvironment env;
    ScopedRestore<std::array<int, 3>> cell(g_sessionMgr.m_playerStates, std::array<int, 3>{4, 6, 0});
    Vec3f out{9, 9, 9};
    const Vec3f answer = GetPlayerPosition(out);
    EXPECT_FLOAT_EQ(out.x, 4 * 5.0f + 2.5f);
    EXPECT_FLOAT_EQ(out.z, 6 * 5.0f + 2.5f);
    EXPECT_FLOAT_EQ(out.y, 0.0f); // no map: ground height 0
    EXPECT_FLOAT_EQ(answer.x, out.x);
    env.hasWorld = false;
    GetPlayerPosition(out);
    EXPECT_FLOAT_EQ(out.x, 0.0f);
}

TEST(EffectUtility, VectorAnglesRunAFullTurnAndAZeroVectorIsZero)
{
    const struct
    {
        float x, y, angle;
    } cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(GetVectorAngle(c.x, c.y), c.angle, 1e-3) << c.x << ", " << c.y;
    EXPECT_FLOAT_EQ(GetScreenAngle(Vec3f{1, 2, 3}, Vec3f{1, 2, 3}, nullptr), 0.0f);
}

TEST(EffectUtility, RandomTenthsRunUpwardFromTheFirstBoundOverTheWidth)
{
    platform::Random::Seed(1);
    const struct
    {
        float a, b;
        std::set<int> tenths; // every value drawn, in tenths
    } cases[] = {
        {1.0f, 2.0f, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {1.04f, 1.06f, {10}},
        // The higher bound first: the grid still starts at it and runs upward.
        {2.0f, 1.0f, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
    };
    for (const auto& c : cases)
    {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(static_cast<int>(std::lround(RandomRange(c.a, c.b) * 10.0f)));
        EXPECT_EQ(seen, c.tenths) << c.a << ", " << c.b;
    }
    EXPECT_FLOAT_EQ(RandomRange(0.5f, 0.5f), 0.5f);
}

TEST(EffectUtility, RandomDiscPointsStayInsideTheRadius)
{
    platform::Random::Seed(3);
    for (int i = 0; i < 500; ++i)
    {
        float x = 0, z = 0;
        RandomPointInDisc(10.0f, -5.0f, 50, x, z);
        EXPECT_LE(std::hypot(x - 10.0f, z + 5.0f), 50.0f + 1e-3f);
    }
}

} // namespace
