// The route search: a walk on the player's map, else a level-by-level search over the
// links from map to map, then the waypoint to walk to on the map the player is on.
#include "data/navigation/CNavigationMgr.h"

#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "maps/CPathFinder.h"
#include "maps/CPathInfo.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"

#include <cstdlib>
#include <tuple>

namespace
{

constexpr int kMaxLevels = 99;
constexpr int kSubCell = CPathFinder::kSubCellCentre;
constexpr int kBlockCheck = 15;

CNavi_Object::Position PositionOf(const CNavi_Object& object)
{
    CNavi_Object::Position at;
    return object.GetPosition(at);
}

CNavi_Object::Position ArrivalOf(const CNavi_Link& link)
{
    CNavi_Object::Position to;
    return link.GetTargetPosition(to);
}

} // namespace

bool CNavigationMgr::GetPlayerCellPos(int* x, int* y) const
{
    return hooks.playerCell && hooks.playerCell(x, y);
}

bool CNavigationMgr::BindPathFinder()
{
    int x = 0, y = 0;
    if (!GetPlayerCellPos(&x, &y) || g_sessionMgr.m_currentMapName.empty())
        return false;
    if (!m_pathFinder->LoadMap(g_sessionMgr.m_currentMapName.c_str()))
        return false;
    m_groundBound = !hooks.groundReady || hooks.groundReady();
    return true;
}

bool CNavigationMgr::OnCurrentMap(const CNavi_Map* map) const
{
    return map && MapNamesMatch(g_sessionMgr.m_currentMapName, map->GetName());
}

bool CNavigationMgr::SetRouteTarget(CNavi_Map* map, int x, int y)
{
    if (!map)
        return false;
    m_routeTargetMap = map;
    m_routeTargetX = x;
    m_routeTargetY = y;
    return true;
}

void CNavigationMgr::ClearRouteSearch()
{
    m_onTarget = false;
    m_routeTargetMap = nullptr;
    m_routeTargetX = 0;
    m_routeTargetY = 0;
    m_bestDistance = kSearchStartDistance;
    m_startPairs.clear();
    m_endPairs.clear();
    m_nodes.clear();
}

int CNavigationMgr::RetargetFromCurrent()
{
    if (m_currentTarget.type >= 0 && m_currentTarget.type <= 3 && m_currentTarget.HasObject())
    {
        m_requestedTarget = m_currentTarget;
        return 0;
    }
    return m_currentTarget.type == 6 ? -92 : -97;
}

bool CNavigationMgr::FindPathOnMap(int fromX, int fromY, int toX, int toY, bool withDots)
{
    m_path->Clear();
    const bool found = m_pathFinder->FindPath(0, fromX, fromY, kSubCell, kSubCell, toX, toY, 1, m_path.get(), kBlockCheck);
    m_pathFinder->Reset();
    if (withDots && found)
        RebuildRouteDots();
    return found;
}

int CNavigationMgr::ComputeRoute(int x, int y)
{
    const NAVI_TARGET& target = m_requestedTarget;
    if (target.HasObject() && (target.type == 0 || target.type == 2))
    {
        CNavi_Map* map = target.type == 0 ? target.map : target.object->GetMap();
        const auto cell = target.type == 0 ? CNavi_Object::Position(x, y) : PositionOf(*target.object);
        int px = 0, py = 0;
        if (OnCurrentMap(map) && GetPlayerCellPos(&px, &py) && std::abs(px - cell.first) <= 1 &&
            std::abs(py - cell.second) <= 1)
            return 11;
    }
    const int same = FindSameMapRoute(x, y);
    if (same == 2 || same == 3)
    {
        // A map or monster target on the player's own map: the player is there already.
        // No route is set up; the target is previewed (state 1, 0 when quiet) and the
        // answer is the code that says so. As on arriving, no guide is left to stop.
        m_currentTarget = m_requestedTarget;
        PrepareTargetPreview();
        m_active = false;
        m_routeActive = m_pathShown = m_onTarget = false;
        guidanceState = m_quiet ? 0 : 1;
        return same;
    }
    if (same == -99)
    {
        if (!BuildEndList())
            return -97;
        if (!BuildStartList())
            return -98;
        const int cost = SearchLinks(m_waypoints, target.type != 0 && target.type != 2, m_firstLinkOption, m_useScrolls,
                                     m_secondLinkOption, m_linkPermission);
        // A scroll straight onto a map target costs nothing: only a search that found
        // nothing fails here.
        m_routeDistance = cost < 0 ? 0 : cost;
        SyncWaypointMaps();
        if (cost < 0)
            return -96;
    }
    else if (same < 0)
        return same; // no map data, no game mode or a bad cell: nothing to finish
    return FinishRoute();
}

int CNavigationMgr::FindSameMapRoute(int x, int y)
{
    m_currentWaypoint = -1;
    CNavi_Map* current = FindCurrentMap();
    if (!current)
        return -93;
    const NAVI_TARGET& target = m_requestedTarget;
    CNavi_Map* targetMap = nullptr;
    switch (target.type)
    {
    case 0:
        if (x < 0 || y < 0)
            return -97;
        targetMap = target.map;
        break;
    case 1:
        return current == target.map ? 3 : -99;
    case 2:
        targetMap = target.object->GetMap();
        std::tie(x, y) = PositionOf(*target.object);
        break;
    case 3:
        return target.object->GetMap() == current ? 2 : -99;
    default:
        break;
    }
    if (targetMap != current)
        return -99;
    int px = 0, py = 0;
    if (!GetPlayerCellPos(&px, &py))
        return -95;
    BindPathFinder();
    if (!FindPathOnMap(px, py, x, y, false))
        return -99;
    SetRouteTarget(targetMap, x, y);
    m_routeActive = m_pathShown = m_onTarget = true;
    guidanceState = 2;
    return 9;
}

bool CNavigationMgr::BuildEndList()
{
    const NAVI_TARGET& target = m_requestedTarget;
    if (!target.HasObject())
        return false;
    m_endPairs.clear();
    int tx = -1, ty = -1;
    CNavi_Map* targetMap = nullptr;
    if (target.type == 2)
    {
        if (target.object->GetPassCount() == 0)
            return false;
        targetMap = target.object->GetMap();
        std::tie(tx, ty) = PositionOf(*target.object);
        for (const CNavi_Object::lcPass& pass : target.object->Passes())
            m_endPairs.push_back({static_cast<CNavi_Link*>(pass.object), pass.distance});
    }
    else if (target.type == 0 || target.type == 1 || target.type == 3)
    {
        targetMap = target.type == 3 ? target.object->GetMap() : target.map;
        if (!targetMap)
            return false;
        if (target.type == 0)
        {
            tx = target.x;
            ty = target.y;
            std::string name = targetMap->GetName();
            if (CResMgr* res = CResMgr::GetInstance())
            {
                const std::string alias = res->GetAliasedMapName(name.c_str());
                if (!alias.empty())
                    name = alias;
            }
            if (!m_pathFinder->LoadMap(name.c_str()) || !m_pathFinder->IsWalkable(tx, ty))
                return false;
        }
        std::vector<CNavi_Link*> into;
        for (const auto& map : m_maps)
            for (CNavi_Link* link : map->Links())
                if (link->GetTargetMap() == targetMap)
                    into.push_back(link);
        for (const auto& link : m_scrollLinks)
            if (link->GetTargetMap() == targetMap)
                into.push_back(link.get());
        if (into.empty())
            return false;
        for (CNavi_Link* link : into)
        {
            int distance = 0;
            if (target.type == 0)
            {
                const auto arrival = ArrivalOf(*link);
                if (arrival == CNavi_Object::Position(tx, ty))
                    distance = 1;
                else
                {
                    m_pathFinder->Reset();
                    CPathInfo walk;
                    if (!m_pathFinder->FindPath(1, arrival.first, arrival.second, kSubCell, kSubCell, tx, ty, 10, &walk,
                                                kBlockCheck))
                        continue;
                    distance = walk.GetCount();
                }
            }
            m_endPairs.push_back({link, distance});
        }
    }
    else
        return false;
    if (m_endPairs.empty())
        return false;
    SetRouteTarget(targetMap, tx, ty);
    return true;
}

bool CNavigationMgr::BuildStartList()
{
    CNavi_Map* current = FindCurrentMap();
    if (!current)
    {
        ShowLoadBox(MsgStr(2293), platform::AcpLiteral("메시지"));
        return false;
    }
    int px = 0, py = 0;
    if (current->GetLinkCount() == 0 || !GetPlayerCellPos(&px, &py))
        return false;
    BindPathFinder();
    m_startPairs.clear();
    for (CNavi_Link* link : current->Links())
    {
        const auto at = PositionOf(*link);
        if (at == CNavi_Object::Position(px, py))
            m_startPairs.push_back({link, 1});
        else
        {
            CPathInfo walk;
            if (m_pathFinder->FindPath(1, px, py, kSubCell, kSubCell, at.first, at.second, 10, &walk, kBlockCheck))
                m_startPairs.push_back({link, walk.GetCount()});
        }
        m_pathFinder->Reset();
    }
    return !m_startPairs.empty();
}

bool CNavigationMgr::LinkPasses(const CNavi_Link& link, bool firstOption, bool secondOption, int permission) const
{
    switch (link.GetKind())
    {
    case 202:
        return firstOption && permission == 2;
    case 203:
        return firstOption && permission == 1;
    case 204:
        return firstOption;
    case 205:
        return secondOption;
    default:
        return true;
    }
}

int CNavigationMgr::SearchLinks(std::vector<CNavi_Link*>& out, bool anyPoint, bool firstOption, bool useScrolls,
                                bool secondOption, int permission)
{
    m_nodes.clear();
    if (useScrolls)
        for (const auto& scroll : m_scrollLinks)
        {
            scroll->SetRouteLevel(0);
            m_nodes.push_back({-1, scroll.get(), 0});
        }
    for (const LinkDistance& start : m_startPairs)
        if (LinkPasses(*start.first, firstOption, secondOption, permission))
        {
            start.first->SetRouteLevel(0);
            m_nodes.push_back({-1, start.first, start.second});
        }

    int best = -1;
    size_t a = 0, b = m_nodes.size();
    for (int level = 1; best < 0; ++level)
    {
        for (size_t i = a; i < b && best < 0; ++i)
        {
            const SearchNode& node = m_nodes[i];
            if (node.link->GetTargetMap() != m_routeTargetMap)
                continue;
            int sum = node.cost;
            bool reaches = anyPoint;
            if (!anyPoint)
                for (const LinkDistance& end : m_endPairs)
                    if (end.first == node.link)
                    {
                        sum = node.cost + end.second;
                        reaches = true;
                        break;
                    }
            if (!reaches)
                continue;
            if (sum < m_bestDistance)
                m_bestDistance = sum;
            best = static_cast<int>(i);
        }
        if (best >= 0)
            break;
        const size_t added = m_nodes.size();
        for (size_t g = a; g < b; ++g)
        {
            for (const CNavi_Object::lcPass& exit : m_nodes[g].link->Exits())
            {
                auto* t = static_cast<CNavi_Link*>(exit.object);
                const int cost = m_nodes[g].cost + exit.distance;
                if (t->GetRouteLevel() == level)
                {
                    for (size_t k = added; k < m_nodes.size(); ++k)
                        if (m_nodes[k].link == t && cost < m_nodes[k].cost)
                        {
                            m_nodes[k].previous = static_cast<int>(g);
                            m_nodes[k].cost = cost;
                        }
                }
                else if (t->GetRouteLevel() == -1 && LinkPasses(*t, firstOption, secondOption, permission))
                {
                    t->SetRouteLevel(level);
                    m_nodes.push_back({static_cast<int>(g), t, cost});
                }
            }
        }
        // The links added by the last expansion are not looked at: a route takes at
        // most kMaxLevels links.
        if (m_nodes.size() == added || level + 1 > kMaxLevels)
            break;
        a = added;
        b = m_nodes.size();
    }

    int cost = -1;
    if (best >= 0)
    {
        out.clear();
        // A sum that never beat the starting cost leaves the route empty.
        if (m_bestDistance < kSearchStartDistance)
        {
            std::vector<CNavi_Link*> back;
            for (int i = best; i >= 0; i = m_nodes[static_cast<size_t>(i)].previous)
                back.push_back(m_nodes[static_cast<size_t>(i)].link);
            out.assign(back.rbegin(), back.rend());
        }
        cost = m_bestDistance;
    }
    m_bestDistance = kSearchStartDistance;
    m_nodes.clear();
    ResetLinkLevels();
    for (const auto& scroll : m_scrollLinks)
        scroll->SetRouteLevel(-1);
    return cost;
}

int CNavigationMgr::FinishRoute()
{
    CNavi_Map* current = FindCurrentMap();
    if (!current)
    {
        m_routeActive = m_pathShown = m_onTarget = false;
        return -93;
    }
    int code = -96;
    m_routeActive = m_pathShown = m_onTarget = false;
    int px = 0, py = 0;
    if (!GetPlayerCellPos(&px, &py))
        px = py = 0;
    const int kind = m_requestedTarget.type;
    if (current == m_routeTargetMap)
    {
        if (kind != 0 && kind != 2)
        {
            EndNavigation();
            return kind == 3 ? 8 : kind == 1 ? 6 : -96;
        }
        if (px == m_routeTargetX && py == m_routeTargetY)
        {
            CPathInfo::lcCell cell;
            cell.x = px;
            cell.y = py;
            m_path->Assign({cell}, static_cast<float>(px), static_cast<float>(py));
            EndNavigation();
            return 11;
        }
        BindPathFinder();
        if (FindPathOnMap(px, py, m_routeTargetX, m_routeTargetY, true))
        {
            m_waypoints.clear();
            SyncWaypointMaps();
            m_currentWaypoint = -1;
            m_routeDistance = std::abs(px - m_routeTargetX) + std::abs(py - m_routeTargetY);
            m_currentTarget = m_requestedTarget;
            PrepareTargetPreview();
            m_routeActive = m_pathShown = m_onTarget = true;
            if (kind == 0 || kind == 2)
            {
                guidanceState = 2;
                return kind == 0 ? 9 : 7;
            }
            return -96;
        }
    }
    if (!ChooseNextWaypoint(current, px, py))
        return code;
    code = m_currentWaypoint != 0 || m_waypoints.front()->GetKind() != CNavi_Link::kScroll ? 5 : 4;
    guidanceState = 2;
    return code;
}

void CNavigationMgr::SetWaypointTarget(int index)
{
    m_currentWaypoint = index;
    NAVI_TARGET target = m_requestedTarget;
    target.type = 6;
    target.map = nullptr;
    target.object = m_waypoints[static_cast<size_t>(index)];
    m_currentTarget = target;
    m_pathShown = true;
}

bool CNavigationMgr::ChooseNextWaypoint(CNavi_Map* map, int x, int y)
{
    if (m_waypoints.empty() || !map)
        return false;
    BindPathFinder();
    const auto onMap = [map](const CNavi_Link* link) {
        return link->GetKind() == CNavi_Link::kScroll || link->GetMap() == map;
    };
    std::vector<int> candidates;
    for (int c = static_cast<int>(m_waypoints.size()) - 1; c >= 1; --c)
    {
        CNavi_Link* link = m_waypoints[static_cast<size_t>(c)];
        if (!onMap(link))
            continue;
        if (ArrivalOf(*m_waypoints[static_cast<size_t>(c) - 1]) == CNavi_Object::Position(x, y))
        {
            const auto at = PositionOf(*link);
            if (FindPathOnMap(x, y, at.first, at.second, true))
            {
                SetWaypointTarget(c);
                return true;
            }
        }
        else
            candidates.push_back(c);
    }
    CNavi_Link* first = m_waypoints.front();
    // A scroll is read where the player stands: there is no cell to walk to.
    if (onMap(first) && first->GetKind() != CNavi_Link::kScroll)
    {
        m_path->Clear();
        const auto at = PositionOf(*first);
        if (at == CNavi_Object::Position(x, y))
        {
            CPathInfo::lcCell cell;
            cell.x = x;
            cell.y = y;
            m_path->Assign({cell}, static_cast<float>(x), static_cast<float>(y));
            SetWaypointTarget(0);
            return true;
        }
        if (FindPathOnMap(x, y, at.first, at.second, true))
        {
            SetWaypointTarget(0);
            return true;
        }
    }
    for (int c : candidates)
    {
        const auto at = PositionOf(*m_waypoints[static_cast<size_t>(c)]);
        if (FindPathOnMap(x, y, at.first, at.second, true))
        {
            SetWaypointTarget(c);
            return true;
        }
    }
    m_pathShown = false;
    if (first->GetKind() == CNavi_Link::kScroll)
    {
        SetWaypointTarget(0);
        m_pathShown = false;
        return true;
    }
    return false;
}
