#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The navigation toward a place or an actor. It keeps the request being followed (from
// the server or the player) and the state of its route search, and the route the route
// finder computed, as far as the world map shows it: the player's map, the target, the
// numbered route points and the waypoints of a route being followed, and the search
// requests the map windows make. Map names are the navigation data's, without ".rsw".
// Routes are not computed here; the route finder fills them. Main thread only.
class CNavigationMgr
{
public:
    struct Request
    {
        std::string targetName;
        int kind = 0;
        int flags = 0;
        int value = 0;
        int coordinates[3] = {};
    };

    // The one navigation manager (g_navigationMgr).
    static CNavigationMgr& Instance();

    // Starts following the request: it becomes the current target and the search is on.
    void StartNavigation(const Request& request);
    // Clears the current and previous targets and the search state; clearAll also empties
    // the route points.
    void Reset(bool clearAll);
    // Clears the active flag and the route search state.
    void ResetSearch();
    // Back to the state of a new manager, the route finder's search included.
    void Clear() { *this = CNavigationMgr(); }

    // The decimal flag digits of a server request (hundreds, tens, units) as flag bits
    // 1, 2 and 4: 111 gives 7, 101 gives 5, 10 gives 2.
    static int FlagsFromDigits(int digits);

    bool IsActive() const { return m_active; }
    const Request& Current() const { return m_current; }
    const Request& Previous() const { return m_previous; }
    int BestDistance() const { return m_bestDistance; }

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

private:
    static constexpr int kSearchStartDistance = 50000;

    bool m_active = false;
    bool m_hasTarget = false;
    Request m_current;
    Request m_previous;
    int m_bestDistance = kSearchStartDistance;
};

extern CNavigationMgr g_navigationMgr;
// The navigation window's large layout (read by the navigation window); a restart clears it.
extern int g_navigationLargeLayout;
