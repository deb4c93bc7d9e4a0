// Guidance along a computed route: arrival, re-planning on map entry, the path on the
// ground and on the map image, and the texts the navigation windows show.
#include "data/navigation/CNavigationMgr.h"

#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "app/CClientConfig.h"
#include "data/navigation/INavigationGround.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "maps/CPathInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr uint32_t kNavigationColour = 0x62B0FF;
constexpr int kArrivalCells = 5;
constexpr int kNearCells = 10;
constexpr int kDotImageSize = 126;
constexpr uint32_t kIconFrameMs = 150;

std::string Cell(const std::string& name, int x, int y)
{
    return name + " " + std::to_string(x) + " " + std::to_string(y);
}

} // namespace

void CNavigationMgr::SyncWaypointMaps()
{
    waypointMaps.clear();
    for (const CNavi_Link* link : m_waypoints)
    {
        const CNavi_Map* map = link->GetKind() == CNavi_Link::kScroll ? nullptr : link->GetMap();
        waypointMaps.push_back(map ? map->GetName() : std::string());
    }
}

CNavi_Link* CNavigationMgr::GetWaypoint(int index) const
{
    return static_cast<unsigned>(index) < m_waypoints.size() ? m_waypoints[static_cast<unsigned>(index)] : nullptr;
}

std::vector<std::pair<int, int>> CNavigationMgr::GetShownPath() const
{
    std::vector<std::pair<int, int>> cells;
    for (const CPathInfo::lcCell& cell : m_path->GetCells())
        cells.emplace_back(cell.x, cell.y);
    return cells;
}

bool CNavigationMgr::SetNavigationState(int state)
{
    if (state < 0 || state > 2)
        return false;
    guidanceState = state;
    return true;
}

void CNavigationMgr::SetViewIconSet(int n)
{
    m_iconSet = n;
}

namespace
{

std::string NavigationKeyPath()
{
    return g_clientConfig.registryKey + "\\Navigation";
}

} // namespace

void CNavigationMgr::LoadViewIconSetting()
{
    CRegistryKey key;
    if (!key.Open(platform::kHiveLocalMachine, NavigationKeyPath().c_str()))
        return;
    uint32_t value = 0;
    if (!key.QueryTyped("ViewIcon", platform::kRegDword, &value, sizeof value))
        return;
    // Only the icon sets there are pictures for; a stored value outside them would
    // leave the route on the ground without arrows.
    if (value < 1 || value > kIconSetCount)
        return;
    SetViewIconSet(static_cast<int>(value));
    BuildGridTextureNames();
}

void CNavigationMgr::SaveViewIconSetting() const
{
    CRegistryKey key;
    const std::string path = NavigationKeyPath();
    if (!key.Open(platform::kHiveLocalMachine, path.c_str()) && !key.Create(platform::kHiveLocalMachine, path.c_str()))
        return;
    const auto value = static_cast<uint32_t>(m_iconSet);
    key.SetValue("ViewIcon", platform::kRegDword, &value, sizeof value);
}

void CNavigationMgr::BuildGridTextureNames()
{
    m_gridTextures.clear();
    const std::string folder = platform::AcpLiteral("유저인터페이스\\navigation_interface3\\");
    for (int i = 0; i < 8; ++i)
        m_gridTextures.push_back(folder + "navi_grid" + std::to_string(m_iconSet) + "_" + std::to_string(i) + ".tga");
}

void CNavigationMgr::EndNavigation()
{
    Reset(false);
    viewState = 0;
    if (!m_quiet)
    {
        guidanceState = 1;
        // An arrival refreshes an open navigation window; a closed one stays closed.
        if (hooks.refreshWindow)
            hooks.refreshWindow();
    }
    g_sessionMgr.Host().AddChatLine(MsgStr(2309), kNavigationColour, 0);
}

void CNavigationMgr::CancelRoute()
{
    m_requestedTarget.Reset();
    m_routeDistance = 0;
    m_waypoints.clear();
    waypointMaps.clear();
    m_routeActive = false;
    m_currentWaypoint = -1;
    if (m_path)
        m_path->Clear();
    m_pathShown = false;
    m_groundBound = false;
    m_routeDots.clear();
    guidanceState = 1;
}

void CNavigationMgr::CheckArrival(int x, int y)
{
    if (guidanceState != 2)
        return;
    // The window's texts follow the player's steps (the distance left, the waypoint).
    if (hooks.redrawWindow)
        hooks.redrawWindow();
    if (m_routeActive && std::abs(m_routeTargetX - x) <= kArrivalCells && std::abs(m_routeTargetY - y) <= kArrivalCells)
        EndNavigation();
}

void CNavigationMgr::OnMapEntered()
{
    currentMap = g_sessionMgr.m_currentMapName;
    if (guidanceState == 1)
    {
        PrepareTargetPreview();
        if (hooks.showWindow)
            hooks.showWindow();
    }
    else if (guidanceState == 2)
    {
        ShowResultMessage(FinishRoute(), 1);
        if (!m_quiet && hooks.showWindow)
            hooks.showWindow();
        if (hooks.routeChanged)
            hooks.routeChanged();
    }
}

std::pair<int, int> CNavigationMgr::MapImagePoint(int w, int h, float s, int x, int y)
{
    float scale = 0.0f;
    int offsetX = 0, offsetY = 0;
    const float size = s;
    if (h < w)
    {
        scale = size / static_cast<float>(w);
        offsetY = static_cast<int>(static_cast<float>(w - h) * 0.5f * scale);
    }
    else if (w < h)
    {
        scale = size / static_cast<float>(h);
        offsetX = static_cast<int>(static_cast<float>(h - w) * 0.5f * scale);
    }
    else if (w > 0)
        scale = size / static_cast<float>(w);
    const int px = static_cast<int>(static_cast<float>(x) * scale + static_cast<float>(offsetX));
    const int py = static_cast<int>(size - (static_cast<float>(y) * scale + static_cast<float>(offsetY)));
    return {px, py};
}

void CNavigationMgr::RebuildRouteDots()
{
    m_routeDots.clear();
    if (!m_path->IsFound() && m_path->GetCount() == 0)
        return;
    const CNavi_Map* map = FindCurrentMap();
    if (!map)
        return;
    for (const CPathInfo::lcCell& cell : m_path->GetCells())
    {
        const auto dot = MapImagePoint(map->GetWidth(), map->GetHeight(), static_cast<float>(kDotImageSize), cell.x, cell.y);
        if (std::find(m_routeDots.begin(), m_routeDots.end(), dot) == m_routeDots.end())
            m_routeDots.push_back(dot);
    }
}

void CNavigationMgr::DrawRouteOnGround(INavigationGround& ground)
{
    const std::vector<CPathInfo::lcCell>& cells = m_path->GetCells();
    if (!m_pathShown || cells.empty() || !m_groundBound)
        return;
    int x0 = 0, y0 = 0;
    if (!GetPlayerCellPos(&x0, &y0))
        x0 = y0 = 0;
    const auto near = [x0, y0](const CPathInfo::lcCell& c) {
        return x0 - kNearCells < c.x && c.x < x0 + kNearCells && y0 - kNearCells < c.y && c.y < y0 + kNearCells;
    };
    bool anyNear = false;
    const uint32_t now = platform::Clock::Milliseconds();
    const CPathInfo::lcCell& last = cells.back();
    if (near(last))
    {
        anyNear = true;
        const bool here = m_onTarget && m_routeTargetMap && g_sessionMgr.m_currentMapName == m_routeTargetMap->GetName();
        if (now - m_iconFrameTime >= kIconFrameMs)
        {
            m_iconFrame = m_iconFrame % 4 + 1;
            m_iconFrameTime = now;
        }
        ground.DrawCellQuad(last.x, last.y, here ? 0xEEFFFFFFu : 0xEE64AAFFu,
                            platform::AcpLiteral("유저인터페이스\\navigation_interface3\\location") +
                                std::to_string(m_iconFrame) + ".tga");
    }
    if (cells.size() > 1)
    {
        const size_t t = (now % 1000) / 100;
        for (size_t k = 0; k + 1 < cells.size(); k += 2)
        {
            if (!near(cells[k]))
                continue;
            anyNear = true;
            ground.DrawTexturedCell(cells[k].x, cells[k].y, k % 10 == t ? 0xEEFFFFFFu : 0x99FFFFFFu,
                                    GridTextureName(cells[k + 1].dir));
        }
    }
    if (!anyNear)
        FindPathOnMap(x0, y0, last.x, last.y, true);
}

std::string CNavigationMgr::GetWaypointTextWithDots() const
{
    const std::string text = GetWaypointText();
    return text.empty() ? text : text + "...";
}

std::string CNavigationMgr::GetWaypointText() const
{
    if (const CNavi_Link* waypoint = GetWaypoint(m_currentWaypoint))
    {
        CNavi_Object::Position at;
        waypoint->GetPosition(at);
        const CNavi_Map* map = waypoint->GetMap();
        return Cell(map ? map->GetName() : "", at.first, at.second);
    }
    if (guidanceState == 2 && m_routeTargetMap)
        return Cell(m_routeTargetMap->GetName(), m_routeTargetX, m_routeTargetY);
    return std::string();
}

std::string CNavigationMgr::GetWaypointMapDisplayName() const
{
    if (const CNavi_Link* waypoint = GetWaypoint(m_currentWaypoint))
    {
        const CNavi_Map* map = waypoint->GetMap();
        return map ? map->GetDisplayName() : "";
    }
    if (guidanceState == 2 && m_routeTargetMap)
        return m_routeTargetMap->GetDisplayName();
    return std::string();
}

std::string CNavigationMgr::GetShortTargetText() const
{
    if (!m_routeTargetMap)
        return std::string();
    if (m_routeTargetX <= 0)
        return std::string(">.") + m_routeTargetMap->GetName();
    return ">." + Cell(m_routeTargetMap->GetName(), m_routeTargetX, m_routeTargetY);
}

std::string CNavigationMgr::GetTargetText() const
{
    if (!m_routeTargetMap)
        return std::string();
    const std::string label = std::string("[") + MsgStr(3585) + "] ";
    if (m_routeTargetX < 1)
        return label + m_routeTargetMap->GetName();
    return label + "-> " + Cell(m_routeTargetMap->GetName(), m_routeTargetX, m_routeTargetY);
}

bool CNavigationMgr::GetTargetSummary(char* buffer, int length) const
{
    if (!buffer || length <= 0 || !m_requestedTarget.HasObject())
        return false;
    std::memset(buffer, 0, static_cast<size_t>(length));
    const NAVI_TARGET& target = m_requestedTarget;
    std::string text;
    switch (target.type)
    {
    case 2:
    {
        CNavi_Object::Position at;
        target.object->GetPosition(at);
        const CNavi_Map* map = target.object->GetMap();
        text = Cell(map ? map->GetName() : "", at.first, at.second);
        break;
    }
    case 0:
        text = Cell(target.map->GetName(), m_routeTargetX, m_routeTargetY);
        break;
    case 3:
    {
        const CNavi_Map* map = target.object->GetMap();
        text = map ? map->GetName() : "";
        break;
    }
    case 1:
        text = target.map->GetName();
        break;
    default:
        return false;
    }
    if (text.size() >= static_cast<size_t>(length))
    {
        // Cut to leave room for "..." and the terminator; a buffer too small for that
        // keeps what fits of the dots.
        const size_t keep = length > 4 ? static_cast<size_t>(length) - 4 : 0;
        text = text.substr(0, keep) + "...";
        if (text.size() >= static_cast<size_t>(length))
            text.resize(static_cast<size_t>(length) - 1);
    }
    std::memcpy(buffer, text.data(), text.size());
    return true;
}

int CNavigationMgr::SaveTarget()
{
    if (!m_currentTarget.HasObject() || m_currentTarget.type < 0)
        return -97;
    if (m_currentTarget.type == 6)
        return -92;
    m_requestedTarget = m_currentTarget;
    return 0;
}

int CNavigationMgr::ComputeGuideRoute()
{
    // The route finder's own guide: the window's options, a request that shows the window.
    m_firstLinkOption = useService != 0;
    m_useScrolls = useScroll != 0;
    m_secondLinkOption = usePlane != 0;
    m_quiet = false;
    // As for a started request: a guide that finds no route leaves the flag as it was.
    const bool wasActive = m_active;
    m_active = true;
    m_bestDistance = kSearchStartDistance;
    currentMap = g_sessionMgr.m_currentMapName;
    const NAVI_TARGET& target = m_requestedTarget;
    const int code = ComputeRoute(target.x, target.y);
    if (code >= 0)
        viewState = 1;
    if (SetUpNothing(code))
        m_active = wasActive;
    return code;
}

bool CNavigationMgr::TargetWaypoint(int index)
{
    if (index < 0 || index >= static_cast<int>(m_waypoints.size()))
        return false;
    SetWaypointTarget(index);
    PrepareTargetPreview();
    return true;
}

void CNavigationMgr::EndGuide()
{
    CancelRoute();
    m_active = false;
    m_routeTargetMap = nullptr;
    m_routeTargetX = m_routeTargetY = 0;
}

std::pair<int, int> CNavigationMgr::GetGoalCell() const
{
    if (!m_routeTargetMap || m_routeTargetX < 1)
        return {-1, -1};
    return {m_routeTargetX, m_routeTargetY};
}
