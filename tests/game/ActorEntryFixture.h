#pragma once

#include "actor/CPlayer.h"
#include "app/net/PacketReader.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A game mode on a small map for the actor entry tests: packets in through the dispatch,
// actors already in view as recording actors.
class ActorEntryFixture : public testing::Test
{
protected:
    static constexpr int kPlayerJob = 1;
    static constexpr int kMonsterJob = 1002;

    static void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v)
    {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    static void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
    {
        Put16(b, at, v);
        Put16(b, at + 2, v >> 16);
    }

    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    CWorld& World() { return *map.mode.GetWorld(); }
    // An actor in view with the job and object type.
    RecordingActor* Known(int aid, int job, int type = 0)
    {
        auto* actor = new RecordingActor(aid, job);
        actor->objectType = static_cast<uint8_t>(type);
        World().AddActor(actor);
        return actor;
    }

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPlayer; }};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    ScopedRestore<int> petId{g_sessionMgr.m_petId, -1};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
};
