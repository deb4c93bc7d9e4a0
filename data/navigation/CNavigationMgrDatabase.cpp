// The navigation database: maps, NPCs, monsters, links, distances and scroll links read
// from the navigation scripts at start-up.
#include "data/navigation/CNavigationMgr.h"

#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/ClientText.h"
#include "resource/CResMgr.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <cstring>
#include <string>

namespace
{

constexpr int kMapRows = 9999;
constexpr int kObjectRows = 99999;
constexpr int kDistanceRows = 999999;
constexpr int kScrollRows = 200;
// A pass list longer than this is taken as a broken table whose end mark never comes.
constexpr int kMaxPasses = 9999;

std::string Text(const char* s)
{
    return s ? std::string(s) : std::string();
}

std::string Numbered(ClientText::Id text, int n)
{
    return std::string(ClientText::Get(text)) + " " + std::to_string(n);
}

bool Is(const char* text, const char* value)
{
    return text && std::strcmp(text, value) == 0;
}

} // namespace

void CNavigationMgr::ShowLoadBox(const std::string& text, const std::string& title)
{
    g_sessionMgr.Host().ShowMessageBox(text, title, 280, 120);
}

CNavi_Map* CNavigationMgr::FindMap(const std::string& name) const
{
    for (const auto& map : m_maps)
        if (map->HasName(name))
            return map.get();
    return nullptr;
}

CNavi_Map* CNavigationMgr::FindMapOrAlias(const std::string& name) const
{
    if (CNavi_Map* map = FindMap(name))
        return map;
    if (CResMgr* res = CResMgr::GetInstance())
    {
        const std::string alias = res->GetAliasedMapName(name.c_str());
        if (!alias.empty() && alias != name)
            return FindMap(alias);
    }
    return nullptr;
}

CNavi_Map* CNavigationMgr::FindCurrentMap() const
{
    return FindMapOrAlias(g_sessionMgr.m_currentMapName);
}

bool CNavigationMgr::MapNamesMatch(const std::string& current, const std::string& other)
{
    if (current == other)
        return true;
    CResMgr* res = CResMgr::GetInstance();
    return res && !other.empty() && res->GetAliasedMapName(current.c_str()) == other;
}

bool CNavigationMgr::AddMap(CNavi_Map* map)
{
    if (!map)
        return false;
    m_maps.emplace_back(map);
    return true;
}

bool CNavigationMgr::AddScrollLink(CNavi_Link* link)
{
    if (!link)
        return false;
    m_scrollLinks.emplace_back(link);
    return true;
}

CNavi_Link* CNavigationMgr::FindScrollLink(int key, bool bySerial) const
{
    if (!bySerial)
        return static_cast<unsigned>(key) < m_scrollLinks.size() ? m_scrollLinks[static_cast<unsigned>(key)].get()
                                                                 : nullptr;
    for (const auto& link : m_scrollLinks)
        if (link->HasSerial(key))
            return link.get();
    return nullptr;
}

void CNavigationMgr::ClearDatabase()
{
    ClearRouteSearch();
    // Routes and targets point into the database.
    m_waypoints.clear();
    m_requestedTarget.Reset();
    m_currentTarget.Reset();
    m_playerMap = nullptr;
    m_scrollLinks.clear();
    m_maps.clear();
}

void CNavigationMgr::ResetLinkLevels()
{
    for (const auto& map : m_maps)
        for (CNavi_Link* link : map->Links())
            link->SetRouteLevel(-1);
}

CNavi_Map* CNavigationMgr::GetPlayerMap()
{
    const std::string& current = g_sessionMgr.m_currentMapName;
    if (!m_playerMap || !m_playerMap->HasName(current))
        m_playerMap = FindMap(current);
    return m_playerMap;
}

bool CNavigationMgr::LoadNavigationData(CLuaBridge& lua)
{
    ClearDatabase();
    LoadMaps(lua);
    LoadObjects(lua, false);
    LoadObjects(lua, true);
    LoadLinks(lua);
    LoadPickData(lua);
    LoadLinkDistances(lua);
    // The scroll links come before the NPC distances, whose rows may name them.
    LoadScrolls(lua);
    LoadNpcDistances(lua);
    m_playerMap = FindMap("zevededa");
    ResetLinkLevels();
    return true;
}

void CNavigationMgr::LoadMaps(CLuaBridge& lua)
{
    for (int i = 1; i < kMapRows; ++i)
    {
        const char* name = nullptr;
        const char* displayName = nullptr;
        int type = 0, width = 0, height = 0;
        if (!lua.CallFunc("queryNavi_MapInfo", "d>ssddd", i, &name, &displayName, &type, &width, &height))
        {
            ShowLoadBox(Numbered(ClientText::NaviMapScriptFailed, i), "Error");
            return;
        }
        if (!name)
            return;
        AddMap(new CNavi_Map(GetMapCount(), name, Text(displayName).c_str(), width, height, type));
    }
}

void CNavigationMgr::LoadObjects(CLuaBridge& lua, bool monsters)
{
    const char* function = monsters ? "queryNavi_MobInfo" : "queryNavi_NpcInfo";
    for (int j = 1; j < kObjectRows; ++j)
    {
        const char* mapName = nullptr;
        const char* name = nullptr;
        const char* displayName = nullptr;
        int serial = 0, kind = 100, id = 0, x = 0, y = 0;
        if (!lua.CallFunc(function, "d>sdddssdd", j, &mapName, &serial, &kind, &id, &name, &displayName, &x, &y))
        {
            ShowLoadBox(Numbered(monsters ? ClientText::NaviMonsterScriptFailed : ClientText::NaviNpcScriptFailed, j), "Error");
            return;
        }
        if (!mapName)
            return;
        CNavi_Map* map = FindMap(mapName);
        if (!map)
            continue;
        const std::string nameText = Text(name), displayText = Text(displayName);
        auto* object = new CNavi_Object(kind, id, nameText.c_str(), displayText.c_str(), x, y, map);
        object->SetSerial(serial);
        if (monsters)
            map->AddMonster(object);
        else
            map->AddNpc(object);
    }
}

void CNavigationMgr::LoadLinks(CLuaBridge& lua)
{
    for (int l = 1; l < kObjectRows; ++l)
    {
        const char* mapName = nullptr;
        const char* name = nullptr;
        const char* displayName = nullptr;
        const char* targetName = nullptr;
        int serial = 0, kind = 100, id = 0, x = 0, y = 0, tx = 0, ty = 0;
        if (!lua.CallFunc("queryNavi_LinkInfo", "d>sdddssddsdd", l, &mapName, &serial, &kind, &id, &name,
                          &displayName, &x, &y, &targetName, &tx, &ty))
        {
            ShowLoadBox(Numbered(ClientText::NaviLinkScriptFailed, l), "Error");
            return;
        }
        if (!mapName)
            return;
        // The texts stay valid only until the next call on the bridge.
        const std::string own = mapName, target = Text(targetName), nameText = Text(name),
                          displayText = Text(displayName);
        CNavi_Map* map = FindMap(own);
        CNavi_Map* targetMap = FindMap(target);
        if (!map || !targetMap)
            continue;
        auto* link = new CNavi_Link(kind, id, nameText.c_str(), displayText.c_str(), x, y, map, targetMap, tx, ty);
        link->SetSerial(serial);
        map->AddLink(link);
    }
}

void CNavigationMgr::LoadPickData(CLuaBridge& lua)
{
    for (int m = 1; m < kMapRows; ++m)
    {
        const char* mapName = nullptr;
        int x = 0, y = 0;
        CNavi_Object::Look pick;
        if (!lua.CallFunc("queryNavi_PickNpc", "d>sddddddddddd", m, &mapName, &x, &y, &pick.job, &pick.sex,
                          &pick.bodyPalette, &pick.hairStyle, &pick.hairPalette, &pick.accessories[0],
                          &pick.accessories[1], &pick.accessories[2], &pick.robe))
        {
            ShowLoadBox("Failed to read Link lua " + std::to_string(m), "Error queryNavi_PickNpc ");
            return;
        }
        if (!mapName)
            return;
        if (CNavi_Map* map = FindMap(mapName))
            if (CNavi_Object* npc = map->FindNpcAt(x, y))
                npc->look = pick;
    }
}

namespace
{

// What one pass row of a distance table did.
enum class PassRow
{
    Read,   // taken (or skipped)
    Ended,  // the end mark of the list
};

// A distance table: rows 1, 4, 7, ... name a map and how many entries it has; each entry
// names its object by serial and lists its passes until an end mark. A failing map query
// ends the table; a failing entry or pass query skips that entry or pass. A pass list
// without an end mark within kMaxPasses rows is reported and ends the table.
template <class Find, class Pass>
void ReadDistanceTable(CLuaBridge& lua, const CNavigationMgr& mgr, const char* mapQuery, const char* entryQuery,
                       const std::string& failure, Find find, Pass pass)
{
    for (int n = 1; n < kDistanceRows; n += 3)
    {
        const char* mapName = nullptr;
        int count = 0;
        if (!lua.CallFunc(mapQuery, "d>sd", n, &mapName, &count))
        {
            CNavigationMgr::ShowLoadBox(failure + " " + std::to_string(n), "Error");
            return;
        }
        if (!mapName)
            return;
        CNavi_Map* map = mgr.FindMap(mapName);
        if (!map)
            continue;
        for (int c = 1; c <= count; ++c)
        {
            int serial = -1;
            if (!lua.CallFunc(entryQuery, "dd>d", n, c, &serial))
                continue;
            auto* object = find(*map, serial);
            if (!object)
                continue;
            bool ended = false;
            for (int p = 1; p <= kMaxPasses && !ended; ++p)
                ended = pass(*map, *object, n, c, p) == PassRow::Ended;
            if (!ended)
            {
                CNavigationMgr::ShowLoadBox(failure + " " + std::to_string(n), "Error");
                return;
            }
        }
    }
}

} // namespace

void CNavigationMgr::LoadLinkDistances(CLuaBridge& lua)
{
    ReadDistanceTable(
        lua, *this, "queryNavi_Distance_Map", "queryNavi_Distance_Link", ClientText::Get(ClientText::NaviWarpRouteFailed),
        [](CNavi_Map& map, int serial) { return map.FindLink(serial, true); },
        [&lua](CNavi_Map& map, CNavi_Link& link, int n, int c, int p) {
            const char* kind = nullptr;
            int other = -1, distance = 0;
            if (!lua.CallFunc("queryNavi_Distance_Pass", "ddd>sdd", n, c, p, &kind, &other, &distance))
                return PassRow::Read;
            if (Is(kind, "NULL"))
                return PassRow::Ended;
            if (Is(kind, "P"))
            {
                if (CNavi_Link* pass = map.FindLink(other, true))
                    link.AddPass({pass, distance});
            }
            else if (Is(kind, "E"))
            {
                if (CNavi_Link* exit = link.GetTargetMap()->FindLink(other, true))
                    link.AddExit({exit, distance});
            }
            return PassRow::Read;
        });
}

void CNavigationMgr::LoadNpcDistances(CLuaBridge& lua)
{
    ReadDistanceTable(
        lua, *this, "queryNavi_NpcDistance_Map", "queryNavi_NpcDistance_Link",
        ClientText::Get(ClientText::NaviNpcWarpRouteFailed),
        [](CNavi_Map& map, int serial) { return map.FindNpc(serial, true); },
        [this, &lua](CNavi_Map& /*map*/, CNavi_Object& npc, int n, int c, int p) {
            const char* linkMap = nullptr;
            int linkSerial = -1, distance = 0;
            if (!lua.CallFunc("queryNavi_NpcDistance_Pass", "ddd>sdd", n, c, p, &linkMap, &linkSerial, &distance))
                return PassRow::Read;
            if (linkSerial == 0 && distance == 0)
                return PassRow::Ended;
            CNavi_Map* owner = linkMap ? FindMap(linkMap) : nullptr;
            CNavi_Link* link = owner ? owner->FindLink(linkSerial, true) : FindScrollLink(linkSerial, true);
            if (link)
                npc.AddPass({link, distance});
            return PassRow::Read;
        });
}

void CNavigationMgr::LoadScrolls(CLuaBridge& lua)
{
    const std::string failure = ClientText::Get(ClientText::NaviScrollFailed);
    for (int s = 1; s < kScrollRows; ++s)
    {
        const char* name = nullptr;
        const char* targetName = nullptr;
        int serial = 0, id = 0, x = 0, y = 0;
        if (!lua.CallFunc("queryNavi_Scroll", "d>sddsdd", s, &name, &serial, &id, &targetName, &x, &y))
        {
            ShowLoadBox(failure + " " + std::to_string(s), "Error");
            return;
        }
        if (Is(name, "NULL") && Is(targetName, "NULL"))
            return;
        const std::string nameText = Text(name);
        CNavi_Map* targetMap = targetName ? FindMap(targetName) : nullptr;
        if (!targetMap)
            continue;
        auto* link = new CNavi_Link(CNavi_Link::kScroll, id, nameText.c_str(), nullptr, 0, 0, nullptr, targetMap, x, y);
        link->SetSerial(serial);
        AddScrollLink(link);
        link->ClearExits();
        bool ended = false;
        for (int p = 1; p <= kMaxPasses && !ended; ++p)
        {
            int linkSerial = -1, distance = 0;
            if (!lua.CallFunc("queryNavi_Scroll_Pass", "dd>dd", s, p, &linkSerial, &distance))
                continue;
            if (linkSerial == 0 && distance == 0)
                ended = true;
            else if (CNavi_Link* exit = targetMap->FindLink(linkSerial, true))
                link->AddExit({exit, distance});
        }
        if (!ended)
        {
            ShowLoadBox(failure + " " + std::to_string(s), "Error");
            return;
        }
    }
}
