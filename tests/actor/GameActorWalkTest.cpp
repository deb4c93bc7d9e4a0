#include "actor/SActorMoveEntryInfo.h"
#include "actor/SMoveInfo.h"
#include "tests/actor/ActorWorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class GameActorWalkTest : public ActorWorldFixture
{
protected:
    void Move(CGameActor& actor, int srcX, int srcY, int dstX, int dstY, int32_t serverTick)
    {
        SMoveInfo move;
        move.serverTick = serverTick;
        move.srcX = srcX;
        move.srcY = srcY;
        move.subX = 8;
        move.subY = 8;
        move.dstX = dstX;
        move.dstY = dstY;
        actor.SendMsg(nullptr, CGameActor::MSG_MOVE, 0, 0, 0, 0, &move);
    }

    // The walk the game mode's finder gives for the same request.
    CPathInfo Expected(uint32_t start, int sx, int sy, int subX, int subY, int gx, int gy)
    {
        CPathFinder reference;
        reference.SetMap(std::shared_ptr<const CPathMap>(finder.GetMap(), [](const CPathMap*) {}));
        CPathInfo path;
        EXPECT_TRUE(reference.FindPath(start, sx, sy, subX, subY, gx, gy, CGameActor::kDefaultMsPerCell, &path,
                                       CGameActor::kBlockCheck));
        return path;
    }

    static void ExpectAt(const CGameActor& actor, const Vec3f& where)
    {
        EXPECT_NEAR(actor.position.x, where.x, 1e-3);
        EXPECT_NEAR(actor.position.y, where.y, 1e-3);
        EXPECT_NEAR(actor.position.z, where.z, 1e-3);
    }

    static constexpr int kWalkAction = 1 * 8;
    static constexpr int kStandAction = 0;
};

TEST_F(GameActorWalkTest, WalksEveryCellOfTheFoundPathOnTimeAroundTheWall)
{
    CGameActor* actor = Spawn(100, 0, 10, 10);
    ExpectAt(*actor, CellCentre(10, 10));
    const uint32_t start = clock.Now();
    Move(*actor, 10, 10, 14, 12, ServerNow());

    const CPathInfo path = Expected(start, 10, 10, 8, 8, 14, 12);
    const auto& cells = path.GetCells();
    ASSERT_GE(cells.size(), 6u);
    // The wall at x = 12 makes the walk go round its end.
    bool detours = false;
    for (const auto& cell : cells)
        detours = detours || cell.y < 8 || cell.y > 13;
    EXPECT_TRUE(detours);
    EXPECT_TRUE(actor->IsWalking());
    EXPECT_EQ(actor->GetCellX(), 14);
    EXPECT_EQ(actor->GetCellY(), 12);

    for (size_t i = 1; i < cells.size(); ++i)
    {
        const auto& from = cells[i - 1];
        const auto& to = cells[i];
        // Halfway along the leg: between the two centres, walking, facing the step.
        clock.Set(from.time + (to.time - from.time) / 2);
        const float t = static_cast<float>(clock.Now() - from.time) / static_cast<float>(to.time - from.time);
        ASSERT_TRUE(actor->OnProcess());
        EXPECT_NEAR(actor->GetCellPosX(), from.x + (to.x - from.x) * t, 1e-4) << "leg " << i;
        EXPECT_NEAR(actor->GetCellPosY(), from.y + (to.y - from.y) * t, 1e-4) << "leg " << i;
        ExpectAt(*actor, CellCentre(actor->GetCellPosX(), actor->GetCellPosY()));
        EXPECT_FLOAT_EQ(actor->angle, CGameActor::DirectionToAngle(to.dir)) << "leg " << i;
        EXPECT_EQ(actor->GetActionState(), CGameActor::STATE_MOVE);
        EXPECT_EQ(actor->baseAction, kWalkAction);

        // On arrival at the cell: exactly on it.
        clock.Set(to.time - (i + 1 < cells.size() ? 0 : 1));
        ASSERT_TRUE(actor->OnProcess());
        if (i + 1 < cells.size())
        {
            EXPECT_FLOAT_EQ(actor->GetCellPosX(), static_cast<float>(to.x)) << "cell " << i;
            EXPECT_FLOAT_EQ(actor->GetCellPosY(), static_cast<float>(to.y)) << "cell " << i;
            EXPECT_TRUE(actor->IsWalking());
        }
    }
    // One millisecond before the predicted arrival it still walks; at it, it stands.
    EXPECT_TRUE(actor->IsWalking());
    clock.Set(cells.back().time);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_FALSE(actor->IsWalking());
    EXPECT_EQ(actor->GetActionState(), CGameActor::STATE_STAND);
    EXPECT_EQ(actor->GetStateKind(), CGameActor::STATE_STAND);
    EXPECT_EQ(actor->baseAction, kStandAction);
    ExpectAt(*actor, CellCentre(14, 12));
}

TEST_F(GameActorWalkTest, ASecondMoveMidWalkReplansFromWhereTheActorIs)
{
    CGameActor* actor = Spawn(100, 0, 10, 10);
    const uint32_t start = clock.Now();
    Move(*actor, 10, 10, 14, 12, ServerNow());
    const CPathInfo first = Expected(start, 10, 10, 8, 8, 14, 12);
    const auto& cells = first.GetCells();
    ASSERT_GE(cells.size(), 4u);

    // A third of the way into the third leg.
    clock.Set(cells[2].time + (cells[3].time - cells[2].time) / 3);
    ASSERT_TRUE(actor->OnProcess());
    const Vec3f before = actor->position;
    const float cellX = actor->GetCellPosX();
    const float cellY = actor->GetCellPosY();

    // The server's source cell lags behind; the new walk starts from the actor's cell.
    Move(*actor, 10, 10, 10, 14, ServerNow());
    ASSERT_TRUE(actor->IsWalking());
    const auto& replanned = actor->GetPath().GetCells();
    ASSERT_FALSE(replanned.empty());
    EXPECT_EQ(replanned.front().x, static_cast<int>(std::floor(cellX + 0.5f)));
    EXPECT_EQ(replanned.front().y, static_cast<int>(std::floor(cellY + 0.5f)));
    EXPECT_EQ(replanned.front().time, clock.Now());
    EXPECT_EQ(replanned.back().x, 10);
    EXPECT_EQ(replanned.back().y, 14);
    // No jump: the walk goes on from the point where the actor was.
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_NEAR(actor->position.x, before.x, 0.35f);
    EXPECT_NEAR(actor->position.z, before.z, 0.35f);

    clock.Set(replanned.back().time);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_FALSE(actor->IsWalking());
    ExpectAt(*actor, CellCentre(10, 14));
}

TEST_F(GameActorWalkTest, TheServerTickSetsTheStartClampedToNowAndTheRecentPast)
{
    struct Case
    {
        const char* name;
        int64_t tickOffset; // server tick of the move relative to the server's now
        int64_t expectedStart; // relative to the local now
    } cases[] = {
        {"now", 0, 0},
        {"300 ms ago", -300, -300},
        {"in the future", 5000, 0},
        {"half the tick range ahead", int64_t{0x7FFFFFFF}, 0},
        {"an hour ago", -3600000, -int64_t{CGameActor::kMaxTickLagMs}},
    };
    int aid = 200;
    for (const Case& c : cases)
    {
        CGameActor* actor = Spawn(aid++, 0, 2, 2);
        Move(*actor, 2, 2, 6, 2, static_cast<int32_t>(static_cast<int64_t>(ServerNow()) + c.tickOffset));
        const uint32_t expected = clock.Now() + static_cast<uint32_t>(c.expectedStart);
        EXPECT_EQ(actor->GetMoveStartTime(), expected) << c.name;
        if (c.expectedStart == -int64_t{CGameActor::kMaxTickLagMs})
        {
            // A walk that ended long ago: the actor is at its end, on the path.
            EXPECT_FALSE(actor->IsWalking()) << c.name;
            ExpectAt(*actor, CellCentre(6, 2));
        }
        else
        {
            EXPECT_TRUE(actor->IsWalking()) << c.name;
            const float walked = static_cast<float>(-c.expectedStart) / CGameActor::kDefaultMsPerCell;
            EXPECT_NEAR(actor->GetCellPosX(), 2.0f + walked, 1e-3) << c.name;
            EXPECT_FLOAT_EQ(actor->GetCellPosY(), 2.0f) << c.name;
        }
    }
}

TEST_F(GameActorWalkTest, AMoveWithoutAWalkGoesStraightToTheDestination)
{
    CGameActor* actor = Spawn(100, 0, 10, 10);
    // Into the wall: no walk ends there.
    Move(*actor, 10, 10, 12, 10, ServerNow());
    EXPECT_FALSE(actor->IsWalking());
    ExpectAt(*actor, CellCentre(12, 10));
    EXPECT_EQ(actor->GetActionState(), CGameActor::STATE_STAND);

    // Without the game mode's finder the same holds.
    g_actorHooks.pathFinder = nullptr;
    Move(*actor, 12, 10, 3, 4, ServerNow());
    EXPECT_FALSE(actor->IsWalking());
    ExpectAt(*actor, CellCentre(3, 4));

    // A cell no packet can name is held far off the map, still a whole cell.
    Move(*actor, 3, 4, 0x7FFFFFFF, -0x7FFFFFFF - 1, ServerNow());
    EXPECT_EQ(actor->GetCellX(), 1 << 20);
    EXPECT_EQ(actor->GetCellY(), -(1 << 20));
    EXPECT_EQ(CGameActor::RoundCell(actor->GetCellPosX()), 1 << 20);
}

TEST_F(GameActorWalkTest, TheGroundHeightIsSetOnlyWhileWalkingOrPlaced)
{
    CGameActor* actor = Spawn(100, 0, 4, 4);
    // An effect that ran first raised the actor: standing, the actor leaves it so.
    actor->position.y = -50.0f;
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_FLOAT_EQ(actor->position.y, -50.0f);

    actor->SendMsg(nullptr, CGameActor::MSG_PLACE_AT_CELL, 5, 4);
    ExpectAt(*actor, CellCentre(5, 4));

    Move(*actor, 5, 4, 8, 4, ServerNow());
    clock.Advance(200);
    actor->position.y = -50.0f;
    ASSERT_TRUE(actor->OnProcess());
    ExpectAt(*actor, CellCentre(actor->GetCellPosX(), 4));
}

TEST_F(GameActorWalkTest, MovingEntriesWalkFromTheirMoveStartTick)
{
    auto* actor = new CGameActor;
    world.AddActor(actor);
    SActorMoveEntryInfo entry;
    entry.aid = 300;
    entry.job = 1002;
    entry.speed = 200;
    entry.moveStartTime = ServerNow() - 400;
    entry.srcX = 2;
    entry.srcY = 15;
    entry.subX = 8;
    entry.subY = 8;
    entry.dstX = 2;
    entry.dstY = 19;
    actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_MOVING, 0, 0, 0, 0, &entry);
    EXPECT_EQ(actor->aid, 300);
    EXPECT_EQ(actor->GetMoveSpeed(), 200);
    EXPECT_TRUE(actor->IsWalking());
    EXPECT_NEAR(actor->GetCellPosY(), 17.0f, 1e-3);
    // A monster body: walking is its action 1 too.
    EXPECT_EQ(actor->baseAction, 8);
    clock.Advance(400);
    ASSERT_TRUE(actor->OnProcess());
    EXPECT_FALSE(actor->IsWalking());
    ExpectAt(*actor, CellCentre(2, 19));

    // A dead actor does not walk: it lies where the walk ends.
    actor->SendMsg(nullptr, CGameActor::MSG_DIE);
    entry.dstX = 5;
    entry.moveStartTime = ServerNow();
    actor->SendMsg(nullptr, CGameActor::MSG_APPEAR_MOVING_KNOWN, 0, 0, 0, 0, &entry);
    EXPECT_FALSE(actor->IsWalking());
    EXPECT_EQ(actor->GetStateKind(), CGameActor::STATE_DEAD);
    ExpectAt(*actor, CellCentre(5, 19));
    Move(*actor, 5, 19, 8, 19, ServerNow());
    EXPECT_FALSE(actor->IsWalking());
}

TEST_F(GameActorWalkTest, PlacingTurningAndStoppingMessages)
{
    CGameActor* actor = Spawn(100, 0, 10, 10);
    Move(*actor, 10, 10, 10, 16, ServerNow());
    clock.Advance(160);
    ASSERT_TRUE(actor->OnProcess());
    ASSERT_TRUE(actor->IsWalking());

    // 19 stops the walk on the cell given and stands the actor there.
    actor->SendMsg(nullptr, CGameActor::MSG_CELL, 10, 11, 1);
    EXPECT_FALSE(actor->IsWalking());
    EXPECT_EQ(actor->GetActionState(), CGameActor::STATE_STAND);
    ExpectAt(*actor, CellCentre(10, 11));
    EXPECT_EQ(actor->GetCellX(), 10);
    EXPECT_EQ(actor->GetCellY(), 11);

    // 16 turns toward a cell: +x is 90 degrees, -z is 0.
    actor->SendMsg(nullptr, CGameActor::MSG_TURN_TO_CELL, 15, 11);
    EXPECT_NEAR(actor->angle, 90.0f, 1e-3);
    actor->SendMsg(nullptr, CGameActor::MSG_TURN_TO_CELL, 10, 5);
    EXPECT_NEAR(std::fmod(actor->angle, 360.0f), 0.0f, 1e-3);
}

} // namespace
