#pragma once

// A made-up navigation world in the nine script files the loader reads, with walk grids
// for its maps and a session host that records chat lines and boxes.
//
//   alpha (40 x 40, a wall down column 25 with the player's side west of it)
//     11 warp (30, 20) -> beta (5, 20)        east side
//     12 door (10, 30) -> alpha_in01          west side
//     14 pass (20, 30), kind 202 -> gamma     west side, only with permission 2
//     15 warp (5, 5) -> beta (6, 6)           west side
//   beta: 21 warp (35, 20) -> gamma (5, 20); 22 warp (4, 20) -> alpha (29, 20)
//   gamma: 31 sky ferry (30, 30), kind 205 -> delta; 32 warp (4, 20) -> beta (34, 20)
//          NPC 7 "Elder Rowan" at (20, 20), reached through link 21 or the scroll
//   delta, alpha_in01: no links out; scroll 1 "Gamma Scroll" -> gamma (18, 18)
//   monsters: "Glimmer Moth" on beta (id 1042 low, 5 high, level 12), "Tide Drake" on
//   delta (kind 301, level 60)
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "maps/CPathMap.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/CPathMapAccess.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace navigationfixture
{

// The query functions over the data tables, as the shipped first file holds them.
constexpr const char* kNaviF = R"(
local function row(t, i) local r = t[i]; if r == nil then return nil end; return unpack(r) end
function queryNavi_MapInfo(i) return row(Navi_Map, i) end
function queryNavi_NpcInfo(i) return row(Navi_Npc, i) end
function queryNavi_MobInfo(i) return row(Navi_Mob, i) end
function queryNavi_LinkInfo(i) return row(Navi_Link, i) end
function queryNavi_PickNpc(i) return row(Navi_PickNpc, i) end
function queryNavi_Distance_Map(n)
  local m = Navi_LinkDistance[n]; if m == nil then return nil end
  return m.map, #m.links
end
function queryNavi_Distance_Link(n, c) return Navi_LinkDistance[n].links[c].serial end
function queryNavi_Distance_Pass(n, c, p)
  local r = Navi_LinkDistance[n].links[c].passes[p]
  if r == nil then return "NULL", -1, 0 end
  return unpack(r)
end
function queryNavi_NpcDistance_Map(n)
  local m = Navi_NpcDistance[n]; if m == nil then return nil end
  return m.map, #m.npcs
end
function queryNavi_NpcDistance_Link(n, c) return Navi_NpcDistance[n].npcs[c].serial end
function queryNavi_NpcDistance_Pass(n, c, p)
  local r = Navi_NpcDistance[n].npcs[c].passes[p]
  if r == nil then return "", 0, 0 end
  return unpack(r)
end
function queryNavi_Scroll(s)
  local r = Navi_Scroll[s]
  if r == nil then return "NULL", 0, 0, "NULL", 0, 0 end
  return r.name, r.serial, r.id, r.map, r.x, r.y
end
function queryNavi_Scroll_Pass(s, p)
  local r = Navi_Scroll[s].passes[p]
  if r == nil then return 0, 0 end
  return unpack(r)
end
)";

constexpr const char* kNaviMap = R"(
Navi_Map = {
  { "alpha", "Alpha Field", 5001, 40, 40 },
  { "beta", "Beta Ridge", 5001, 40, 40 },
  { "gamma", "Gamma Hollow", 5001, 40, 40 },
  { "delta", "Delta Isle", 5005, 40, 20 },
  { "alpha_in01", "Alpha Inn", 5003, 20, 20 },
}
)";

constexpr const char* kNaviNpc = R"(
Navi_Npc = {
  { "gamma", 7, 101, 90, "Elder Rowan", "Elder Rowan", 20, 20 },
  { "nowhere", 8, 100, 92, "Lost Clerk", "Lost Clerk", 3, 3 },
  { "alpha", 3, 100, 91, "Gate Keeper", "Gate Keeper", 10, 10 },
}
)";

constexpr const char* kNaviMob = R"(
Navi_Mob = {
  { "beta", 1, 300, 328722, "Glimmer Moth", "GlimmerMoth", 12, 197121 },
  { "delta", 2, 301, 1043, "Tide Drake", "TideDrake", 60, 0 },
}
)";

constexpr const char* kNaviLink = R"(
Navi_Link = {
  { "alpha", 11, 200, 0, "alpha_beta", "Warp", 30, 20, "beta", 5, 20 },
  { "alpha", 12, 200, 0, "alpha_inn", "Door", 10, 30, "alpha_in01", 10, 2 },
  { "alpha", 13, 200, 0, "alpha_void", "Warp", 2, 2, "nowhere", 1, 1 },
  { "alpha", 14, 202, 0, "alpha_gamma", "Pass", 20, 30, "gamma", 6, 6 },
  { "alpha", 15, 200, 0, "alpha_beta_west", "Warp", 5, 5, "beta", 6, 6 },
  { "beta", 21, 200, 0, "beta_gamma", "Warp", 35, 20, "gamma", 5, 20 },
  { "beta", 22, 200, 0, "beta_alpha", "Warp", 4, 20, "alpha", 29, 20 },
  { "gamma", 31, 205, 0, "Sky Ferry", "Sky Ferry", 30, 30, "delta", 10, 10 },
  { "gamma", 32, 200, 0, "gamma_beta", "Warp", 4, 20, "beta", 34, 20 },
}
)";

constexpr const char* kNaviLinkDistance = R"(
Navi_LinkDistance = {
  [1] = { map = "alpha", links = {
    { serial = 11, passes = { { "E", 21, 30 }, { "E", 22, 1 } } },
    { serial = 14, passes = { { "E", 32, 14 }, { "E", 31, 30 } } },
    { serial = 15, passes = { { "P", 12, 9 }, { "E", 22, 20 }, { "X", 21, 1 } } },
  } },
  [2] = { map = "beta", links = { { serial = 21, passes = { { "E", 99, 1 } } } } },
  [4] = { map = "beta", links = {
    { serial = 21, passes = { { "E", 32, 1 }, { "E", 31, 35 } } },
    { serial = 22, passes = { { "E", 11, 1 }, { "E", 12, 19 } } },
  } },
  [7] = { map = "gamma", links = {
    { serial = 32, passes = { { "E", 21, 1 }, { "E", 22, 30 } } },
  } },
}
)";

constexpr const char* kNaviNpcDistance = R"(
Navi_NpcDistance = {
  [1] = { map = "gamma", npcs = {
    { serial = 7, passes = { { "beta", 21, 16 }, { "nomap", 1, 3 } } },
  } },
}
)";

constexpr const char* kNaviScroll = R"(
Navi_Scroll = {
  { name = "Gamma Scroll", serial = 1, id = 601, map = "gamma", x = 18, y = 18, passes = { { 32, 20 }, { 31, 15 } } },
}
)";

constexpr const char* kNaviPickNpc = R"(
Navi_PickNpc = {
  { "alpha", 10, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9 },
  { "alpha", 11, 11, 9, 9, 9, 9, 9, 9, 9, 9, 9 },
}
)";

// The nine files in the order the session loads them.
inline std::vector<const char*> Files()
{
    return {kNaviF, kNaviMap, kNaviNpc, kNaviMob, kNaviLink, kNaviLinkDistance, kNaviNpcDistance, kNaviScroll,
            kNaviPickNpc};
}

// Open 40 x 40 grids, delta 40 x 20, the inn 20 x 20; alpha walled down column 25.
inline std::shared_ptr<const CPathMap> Grid(const std::string& fileName)
{
    const std::string name = fileName.substr(0, fileName.find('.'));
    if (name == "alpha")
    {
        auto grid = std::make_shared<CPathMap>(40, 40);
        for (int y = 0; y < 40; ++y)
            TestAccess<CPathMap>::SetWalkable(*grid, 25, y, false);
        return grid;
    }
    if (name == "delta")
        return std::make_shared<CPathMap>(40, 20);
    if (name == "alpha_in01")
        return std::make_shared<CPathMap>(20, 20);
    if (name == "beta" || name == "gamma")
        return std::make_shared<CPathMap>(40, 40);
    return nullptr;
}

// A quiet request: the map, the target kind, the cell, the monster id and the options.
inline CNavigationMgr::Request Request(const std::string& map, int kind, int x, int y, int id = 1002, int flags = 5)
{
    CNavigationMgr::Request request;
    request.targetName = map;
    request.kind = kind;
    request.flags = flags;
    request.value = 1;
    request.coordinates[0] = x;
    request.coordinates[1] = y;
    request.coordinates[2] = id;
    return request;
}

inline std::vector<int> Serials(const std::vector<CNavi_Link*>& links)
{
    std::vector<int> out;
    for (const CNavi_Link* link : links)
        out.push_back(link->GetSerial());
    return out;
}

// Records the chat lines and boxes the manager shows.
class ChatHost : public CSessionHost
{
public:
    std::vector<std::string> lines;
    std::vector<std::string> boxes;

    void AddChatLine(const std::string& text, uint32_t /*colour*/, int /*kind*/) override { lines.push_back(text); }
    int ShowMessageBox(const std::string& text, const std::string& title, int /*w*/, int /*h*/) override
    {
        boxes.push_back(title + ": " + text);
        return 0;
    }
};

// A manager loaded from the world, with the player at a cell of a map.
struct World
{
    ChatHost host;
    CSessionHost* previousHost = &g_sessionMgr.Host();
    std::string previousMap = g_sessionMgr.m_currentMapName;
    CLuaBridge lua;
    CNavigationMgr& mgr = g_navigationMgr;
    int playerX = 0;
    int playerY = 0;

    explicit World(const std::vector<const char*>& files = Files())
    {
        g_sessionMgr.SetHost(&host);
        LoadMsgStringTable(); // the built-in texts: result lines and search prefixes
        TestAccess<CNavigationMgr>::Clear(mgr);
        lua.Open();
        for (const char* file : files)
            EXPECT_TRUE(lua.RunBuffer(file, static_cast<int>(std::string(file).size()))) << file;
        mgr.LoadNavigationData(lua);
        TestAccess<CNavigationMgr>::SetPathMapLoader(mgr, Grid);
        mgr.hooks.playerCell = [this](int* x, int* y) {
            *x = playerX;
            *y = playerY;
            return true;
        };
    }
    ~World()
    {
        TestAccess<CNavigationMgr>::Clear(mgr);
        g_sessionMgr.m_currentMapName = previousMap;
        g_sessionMgr.SetHost(previousHost);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Stand(const std::string& map, int x, int y)
    {
        g_sessionMgr.m_currentMapName = map;
        playerX = x;
        playerY = y;
    }
    std::vector<std::string> TakeLines()
    {
        std::vector<std::string> out;
        out.swap(host.lines);
        return out;
    }
};

} // namespace navigationfixture
