#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The route the route finder computed, as far as the world map shows it: the player's
// map, the target, the numbered route points and the waypoints of a route being
// followed, and the search requests the map windows make. Map names are the navigation
// data's, without ".rsw". The route finder fills it; main thread only.
class CNavigationMgr
{
public:
    struct RoutePoint
    {
        std::string map; // the point's map (its own, or its object's owning map)
        int number = 0;  // 10000 for a point of kind 2, the object's number for kind 3
    };

    int GetGuidanceState() const { return guidanceState; }
    const std::string& GetCurrentMapName() const { return currentMap; }
    int GetRoutePointCount() const { return static_cast<int>(routePoints.size()); }
    // The map of route point i (empty outside the list) and its number.
    std::string* GetRoutePointMap(std::string* out, int i, int* number) const;
    std::string* GetTargetMapName(std::string* out) const;
    int GetWaypointCount() const { return static_cast<int>(waypointMaps.size()); }
    // The map that owns waypoint i; null outside the route or for a waypoint without one.
    const std::string* GetWaypointMap(int i) const;
    // Stores the search and runs it through the route finder; false when nothing ran.
    bool SetSearchRequest(const std::string& text, int kind, int showFlag);

    void Reset() { *this = CNavigationMgr(); }

    int guidanceState = 0; // 2 while a computed route is followed
    std::string currentMap;
    std::string targetMap;
    std::vector<RoutePoint> routePoints;
    std::vector<std::string> waypointMaps; // empty: the waypoint has no map
    // The route finder's small layout is shown; the world map shows the search bar.
    uint8_t smallLayout = 0;
    uint8_t searchBarShown = 0;
    // The last search request.
    std::string searchText;
    int searchKind = 0;
    int searchShowFlag = 0;
    // The route finder's search, filled at start-up; without it a request only is stored.
    std::function<bool(const std::string& text, int kind, int showFlag)> runSearch;
};

extern CNavigationMgr g_navigationMgr;
