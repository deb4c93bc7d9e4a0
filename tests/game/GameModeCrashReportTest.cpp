// The crash report's game-state lines name what the game mode was doing: the player's
// job, and while a map is entered its name and the player's cell.
#include "app/CUnhandledExceptionHandler.h"
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "actor/CGameActor.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::string GameStateLines()
{
    char report[2048] = "";
    CUnhandledExceptionHandler::AppendGameState(report, sizeof report);
    return report;
}

} // namespace

TEST(GameModeCrashReport, NamesTheJobAndWhileOnAMapItsNameAndThePlayersCell)
{
    ScopedRestore<CJobLookTables> jobs{g_sessionMgr.m_jobLooks};
    CLuaBridge lua;
    lua.Open();
    const std::string names = "function ReqPCJobName(id) return 'Wayfarer' end";
    ASSERT_TRUE(lua.RunBuffer(names.c_str(), static_cast<int>(names.size())));
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);
    // The game's player maker is wired at start-up; the test makes a plain actor.
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                return static_cast<CGameObject*>(new CGameActor);
                                                            }};
    std::string job;
    {
        GameModeOnMap map(std::vector<std::string>(8, "........"));
        CGameObject* player = map.mode.GetWorld()->GetPlayer();
        ASSERT_NE(player, nullptr);
        player->AsActor()->PlaceAtCell(3, 5);
        map.mode.OnUpdate();
        job = g_sessionMgr.GetJobName(g_sessionMgr.GetMountedJob(), -1);
        ASSERT_EQ(job, "Wayfarer");
        const std::string lines = GameStateLines();
        EXPECT_NE(lines.find("\r\nJob : Wayfarer\r\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("\r\ncells.rsw 3 5\r\n"), std::string::npos) << lines;
    }
    // Off the map the job stays and the map line goes.
    const std::string lines = GameStateLines();
    EXPECT_NE(lines.find("\r\nJob : " + job + "\r\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("cells.rsw"), std::string::npos) << lines;
}
