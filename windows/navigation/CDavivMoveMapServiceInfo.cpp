#include "windows/navigation/CDavivMoveMapServiceInfo.h"

#include "data/worldview/CWorldViewData.h"
#include "windows/navigation/UIVqMapWnd.h"

#include <algorithm>

std::map<std::string, std::vector<std::string>> g_davivServiceMapList;
std::map<std::string, std::pair<float, float>> g_miniMapPosExceptionList;

namespace
{

// The one destination whose arrow leaves the origin's right edge and ends on its own top
// edge, 80 % of the way across, where the centres would lead the arrow over other maps.
constexpr const char* kTopEdgeDestination = "harborwick.rsw";

} // namespace

void AddDavivServiceDestination(const std::string& map, const std::string& destination)
{
    std::vector<std::string>& list = g_davivServiceMapList[map];
    if (std::find(list.begin(), list.end(), destination) == list.end())
        list.push_back(destination);
}

void AddMiniMapPosException(const std::string& map, float x, float y)
{
    g_miniMapPosExceptionList[map] = {x, y};
}

void CDavivMoveMapServiceInfo::Update(UIVqMapWnd* window, float dt)
{
    const WorldViewMapRef* hovered = window ? window->HoveredMap() : nullptr;
    if (!hovered || !g_davivServiceMapList.count(hovered->mapFile))
    {
        m_currentMap.clear();
        m_destinations.clear();
        return;
    }
    if (hovered->mapFile != m_currentMap)
    {
        m_currentMap = hovered->mapFile;
        BuildDestinations(m_currentMap);
        MakeRouteStop(m_currentMap, hovered->mapRect, hovered->mapValue, &m_origin);
        m_growth = 0;
    }
    m_growth = std::min(m_growth + dt, 1.0f);
}

void CDavivMoveMapServiceInfo::BuildDestinations(const std::string& name)
{
    const auto list = g_davivServiceMapList.find(name);
    m_destinations =
        list == g_davivServiceMapList.end() ? std::vector<RouteStop>() : RouteStopsOnFirstWorld(list->second);
}

void CDavivMoveMapServiceInfo::Draw(UIVqMapWnd* window)
{
    window->SetDavivRect({0, 0, 0, 0});
    if (m_destinations.empty())
        return;
    for (const RouteStop& destination : m_destinations)
    {
        UIVqMapWnd::Point start{m_origin.centreX, m_origin.centreY};
        UIVqMapWnd::Point end{destination.centreX, destination.centreY};
        if (destination.name == kTopEdgeDestination)
        {
            start.x = static_cast<float>(m_origin.rect[2]);
            end = {static_cast<float>(destination.rect[0]) + 0.8f * destination.width,
                   static_cast<float>(destination.rect[1])};
        }
        window->DrawStretchArrow(start, end, m_origin.rect, destination.rect, 10, "mapArrow_body.bmp", 20,
                                 "mapArrow_head.bmp", m_growth, 0xAAFFFFFF);
    }
    window->DrawDavivSprite(m_origin.rect[2], m_origin.rect[1]);
    // One label per destination name, in name order.
    std::map<std::string, const RouteStop*> labels;
    for (const RouteStop& destination : m_destinations)
        labels.emplace(destination.name, &destination);
    for (const auto& [name, stop] : labels)
        window->DrawStopLabel(*stop, true);
}
