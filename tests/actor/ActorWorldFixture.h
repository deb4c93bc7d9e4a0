#pragma once

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/SActorEntryInfo.h"
#include "platform/time/Clock.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WorldFixtures.h"
#include "maps/CPathFinder.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A world of 20 x 20 cells whose ground rises toward +x and +y, with a wall at x = 12 from
// y = 8 to y = 13, a path finder over it installed as the game mode's, a hand-driven clock
// and the server clock set. Actors made here are filed in the world.
class ActorWorldFixture : public ::testing::Test
{
protected:
    static constexpr int kSize = 20;

    void SetUp() override
    {
        g_actorHooks = ActorHooks{};
        std::vector<std::string> rows(kSize, std::string(kSize, '.'));
        for (int y = 8; y <= 13; ++y)
            rows[static_cast<size_t>(y)][12] = '#';
        ASSERT_TRUE(attr.Create(kSize, kSize));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
            {
                C3dAttr::lcCell* cell = attr.GetCell(x, y);
                cell->h[0] = -static_cast<float>(x + y);
                cell->h[1] = -static_cast<float>(x + 1 + y);
                cell->h[2] = -static_cast<float>(x + y + 1);
                cell->h[3] = -static_cast<float>(x + y + 2);
                cell->type = rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 1 : 0;
            }
        world.SetAttr(&attr);
        finder.SetMap(fixtures::PathMapFromRows(rows));
        g_actorHooks.pathFinder = [this] { return &finder; };
        g_sessionMgr.SetServerTime(500000);
    }

    void TearDown() override { g_actorHooks = ActorHooks{}; }

    // A new actor of the job filed in the world and standing at the cell.
    template <typename Actor = CGameActor> Actor* Spawn(int aid, int job, int x, int y)
    {
        auto* actor = new Actor;
        actor->objectType = 0;
        world.AddActor(actor);
        SActorEntryInfo entry;
        entry.aid = aid;
        entry.job = job;
        entry.x = x;
        entry.y = y;
        actor->SendMsg(nullptr, CGameActor::MSG_APPEAR, 0, 0, 0, 0, &entry);
        return actor;
    }

    // The world position of a cell's centre (or of a point between centres).
    Vec3f CellCentre(float x, float y) const
    {
        Vec3f p;
        world.CellCentreToWorld(x, y, &p.x, &p.z);
        p.y = attr.GetHeight(p.x, p.z);
        return p;
    }

    // The server tick of now, as the move packets carry it.
    static int32_t ServerNow() { return g_sessionMgr.GetServerTick(); }

    testsupport::ManualClock clock{1000000};
    C3dAttr attr;
    CWorld world;
    CPathFinder finder;
};
