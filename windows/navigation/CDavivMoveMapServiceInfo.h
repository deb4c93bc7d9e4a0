#pragma once

#include "windows/navigation/RouteStop.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class UIVqMapWnd;

// The destinations of the move service by the map that offers it, and the mini-map
// position exceptions by map, both filled by the data scripts through the client's Lua
// functions. Main thread only.
extern std::map<std::string, std::vector<std::string>> g_davivServiceMapList;
extern std::map<std::string, std::pair<float, float>> g_miniMapPosExceptionList;

// What the two Lua functions do: a destination already listed for the map is not listed
// again (the scripts run at every opening of the world map); a position replaces the
// map's earlier one.
void AddDavivServiceDestination(const std::string& map, const std::string& destination);
void AddMiniMapPosException(const std::string& map, float x, float y);

// The move service of the map under the mouse on the world map: arrows that grow within a
// second from the map to each destination the service offers there, the service's
// sprite on the map's corner and a label on each destination.
class CDavivMoveMapServiceInfo
{
public:
    virtual ~CDavivMoveMapServiceInfo() = default;

    // Follows the hovered map: a map of the table restarts the growth, the same map keeps
    // growing it up to 1; any other leaves no destinations.
    void Update(UIVqMapWnd* window, float dt);
    void Draw(UIVqMapWnd* window);
    // The destinations of the map that the first world holds, in list order.
    void BuildDestinations(const std::string& name);

    const std::vector<RouteStop>& Destinations() const { return m_destinations; }
    const RouteStop& Origin() const { return m_origin; }
    const std::string& CurrentMap() const { return m_currentMap; }
    float Growth() const { return m_growth; }

private:
    std::vector<RouteStop> m_destinations;
    RouteStop m_origin;
    std::string m_currentMap;
    float m_growth = 0;
};
