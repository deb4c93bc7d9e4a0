#pragma once

#include "app/CModeMgr.h"
#include "game/mode/CGameMode.h"
#include "game/mode/CTimeScheduler.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/CModeMgrAccess.h"
#include "tests/support/GndWriter.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/RswWriter.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedWindowLayouts.h"
#include "tests/support/WorldFixtures.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

inline std::string CellsBytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A game mode on a map whose altitude grid is given as rows ('#' blocked).
class GameModeOnMap
{
public:
    // prepare may add files to the data folder before the map is entered.
    explicit GameModeOnMap(const std::vector<std::string>& rows,
                           const std::function<void(ScopedDataFolder&)>& prepare = {})
    {
        fixtures::RswFile rsw;
        rsw.groundFile = "cells.gnd";
        rsw.attrFile = "cells.gat";
        data.Write("data\\cells.rsw", CellsBytes(fixtures::RswBytes(rsw)));
        data.Write("data\\cells.gnd", CellsBytes(fixtures::GndBytes(scene::SmallMapGround())));
        const auto width = static_cast<int32_t>(rows[0].size()), height = static_cast<int32_t>(rows.size());
        data.Write("data\\cells.gat",
                   CellsBytes(fixtures::GatBytes(width, height, fixtures::CellTypesFromRows(rows))));
        if (prepare)
            prepare(data);
        CTimeScheduler::CreateInstance();
        mode.OnInit("cells.rsw");
    }
    ~GameModeOnMap()
    {
        // Entering the map held the shortcuts and hotkeys until the server lets them go; a
        // test after this one starts with them free.
        g_sessionMgr.SetStateFlag({5, 0, 0});
        mode.OnExit();
        CTimeScheduler::DestroyInstance();
        g_windowMgr.RemoveAllWindows();
        CResMgr::GetInstance()->UnloadAll();
    }

    // Windows shown on this map, and the list of those the next map reopens, stay with the test.
    ScopedWindowLayouts layouts;
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    ScopedRestore<std::array<int, 3>> cell{g_sessionMgr.m_playerStates, {1, 1, 0}};
    CGameMode mode;
};

// A game mode is the mode manager's current game mode while the object lives.
class CurrentGameMode
{
public:
    explicit CurrentGameMode(CGameMode& mode) { g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME); }
    ~CurrentGameMode() { TestAccess<CModeMgr>::Reset(g_modeMgr); }
    CurrentGameMode(const CurrentGameMode&) = delete;
    CurrentGameMode& operator=(const CurrentGameMode&) = delete;
};
