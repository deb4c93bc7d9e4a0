#include "game/mode/CGameMode.h"
#include "tests/game/GameModeOnMap.h"
#include "game/mode/CTimeScheduler.h"
#include "game/services/GameMapNames.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "resource/C3dAttr.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/packets/CPacketDispatch.h"

#include "tests/support/CModeMgrAccess.h"
#include "tests/support/GndWriter.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RswWriter.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/WorldFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GameModeCells, EveryCellComesBackFromItsCentreOnEvenAndOddMaps)
{
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    ASSERT_NE(map.mode.GetWorld(), nullptr);
    C3dAttr* loaded = map.mode.GetWorld()->GetAttr();
    // An odd grid goes in place of the loaded one (ground files only pair with even grids).
    C3dAttr odd;
    ASSERT_TRUE(odd.Create(7, 5));
    for (C3dAttr* attr : {loaded, &odd})
    {
        map.mode.GetWorld()->SetAttr(attr);
        ASSERT_EQ(map.mode.GetMapWidth(), attr->GetWidth());
        ASSERT_EQ(map.mode.GetMapHeight(), attr->GetHeight());
        for (int y = 0; y < map.mode.GetMapHeight(); ++y)
            for (int x = 0; x < map.mode.GetMapWidth(); ++x)
            {
                float wx = 0, wz = 0;
                map.mode.CellToWorld(x, y, &wx, &wz);
                int cx = -1, cy = -1;
                map.mode.WorldToCell(wx, wz, &cx, &cy);
                ASSERT_EQ(cx, x);
                ASSERT_EQ(cy, y);
            }
    }
    map.mode.GetWorld()->SetAttr(loaded);
}

TEST(GameModeCells, SubCellsBlockedCellsAndOccupiedCells)
{
    GameModeOnMap map({"........", "..#.....", "........", "........", "........", "........", "........",
                       "........"});
    CGameMode& mode = map.mode;
    // Half a cell left of a cell's centre is its lower edge: sub-cell 0.
    float wx = 0, wz = 0;
    mode.CellToWorld(3, 4, &wx, &wz);
    int cx = 0, cy = 0, sx = -1, sy = -1;
    mode.WorldToCellFine(wx - 2.5f, wz, &cx, &cy, &sx, &sy);
    EXPECT_EQ(cx, 3);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 8);

    EXPECT_TRUE(mode.IsBlockedCell(2, 1));
    EXPECT_FALSE(mode.IsBlockedCell(3, 1));
    EXPECT_TRUE(mode.IsBlockedCell(-1, 0));
    EXPECT_TRUE(mode.IsBlockedCell(8, 0));

    // A cell noted for an actor that has left the world stays occupied until its entry goes.
    mode.m_actorCells[2000123] = {5, 5};
    EXPECT_TRUE(mode.IsCellOccupied(5, 5));
    EXPECT_FALSE(mode.IsCellOccupied(5, 6));
    mode.m_actorCells.erase(2000123);
    EXPECT_FALSE(mode.IsCellOccupied(5, 5));

    EXPECT_TRUE(CGameMode::IsWithinRange(3, 3, 5, 1, 2));
    EXPECT_FALSE(CGameMode::IsWithinRange(3, 3, 6, 3, 2));
}

TEST(GameModeCells, BaseMapNamesLoseTheirInstanceNumber)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"harbour", "harbour"},
        {"abc@def", "abc@def"},               // '@' at index 3: unchanged
        {"123a@xy", "a@xy"},                  // 7 characters, '@' at index 4
        {"0011@dungeon_long_name", "1@dungeon_long_"}, // cut to 15
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GetBaseMapName(c.in), c.out) << c.in;
}

TEST(GameModeCells, ReenteringTheSameMapClearsTheWorldAndResetsTheMap)
{
    ScopedRestore<std::function<CGameObject*()>> makePlayer(g_worldHooks.makePlayer,
                                                              [] { return new CGameObject; });
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    CGameMode& mode = map.mode;
    ScopedRestore<std::string> current(g_sessionMgr.m_currentMapName, "cells");
    CWorld* world = mode.GetWorld();
    ASSERT_NE(world, nullptr);
    world->AddGameObject(new CGameObject);
    const size_t before = world->GetGameObjects().size();
    mode.AddGroundItemId(7);
    TestAccess<CModeMgr>::Reset(g_modeMgr);

    const std::vector<uint8_t> change = PacketWriter(0x0091).Text("cells.gat", 16).U16(3).U16(4).Done();
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(change)));
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), ""); // the same world stays
    EXPECT_EQ(world->GetGameObjects().size(), before - 1);
    EXPECT_NE(world->GetPlayer(), nullptr);
    EXPECT_EQ(g_sessionMgr.m_playerStates[0], 3);
    EXPECT_EQ(mode.GetRunFlag(), 1);
    EXPECT_FALSE(mode.IsGroundItemId(7));
    for (int id : {0, 349, 307, 350, 204})
        EXPECT_NE(g_windowMgr.GetWindow(id), nullptr) << id;
}
