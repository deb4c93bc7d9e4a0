#pragma once

#include <cstddef>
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
class PacketReader;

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

    // The replay's navigation event records: a request (910), a shown place (912) and a
    // route-point list (911), each behind the replay's 6-byte event header.
    static constexpr uint16_t kRequestEvent = 910;
    static constexpr uint16_t kRoutePointsEvent = 911;
    static constexpr uint16_t kLocationEvent = 912;
    static std::vector<uint8_t> RequestRecord(const Request& request);
    static std::vector<uint8_t> LocationRecord(const std::string& map, int x, int y);
    // The request of a record; the kind, the option bits, the quiet flag (as the value)
    // and x, y and the monster id (as the coordinates). Missing bytes read 0.
    static Request ReadRequestRecord(const PacketReader& record);

    // The one navigation manager (g_navigationMgr).
    static CNavigationMgr& Instance();

    // Starts following the request: it becomes the current target and the search is on.
    // While a replay is recorded, the request is written into it.
    void StartNavigation(const Request& request);
    // Shows a place: the whole map for x = 1000, else the cell. It becomes the current
    // target (not a started request) and the guidance state is at least 1. False for an
    // empty map name.
    bool ShowLocation(const std::string& map, int x, int y);
    // Replaces the route points by the rows of a saved list: int32 count, then per row
    // int32 type, 20 bytes map name, int32 x, int32 y, int32 label length and the label.
    // Rows without a map name are dropped; reading stops at the first row that runs past
    // the block. False (and the list kept) for an empty block.
    bool LoadRoutePoints(const PacketReader& block);

    // The navigation state a replay keeps (block 24): tagged records from 8000 to 8001
    // with the window's layout, the started flag, the search, the guidance state, the
    // quiet flag and the map targets (route points and the current target of a map or a
    // whole map; targets of other kinds are not kept).
    std::vector<uint8_t> SaveState() const;
    // Fully resets, then restores a saved state. -1 for an empty block or one that does
    // not start with 8000; else the offset after the 8001 record, or where reading
    // stopped (a record running past the block ends reading). *showWindow tells whether
    // the navigation window opens: an 8001 record was reached with state 1, or with
    // state 2 and the quiet flag clear. Restored targets have no cell.
    int RestoreState(const std::vector<uint8_t>& block, bool* showWindow);
    // Clears the current and previous targets and the search state; clearAll also empties
    // the route points.
    void Reset(bool clearAll);
    // Clears the active flag and the route search state.
    void ResetSearch();
    // Back to the state of a new manager, the route finder's search included.
    void Clear() { *this = CNavigationMgr(); }

    // A typed cell "x/y": two decimal numbers from 0 to 500; false (and -1, -1) otherwise.
    static bool ParseTargetCell(int* x, int* y, const std::string& text);
    // Three typed flags "f1/f2/f3", each 0 or 1; false otherwise.
    static bool ParseRouteFlags(const std::string& text, bool* f1, bool* f2, bool* f3);
    // The text of a route result code: as a chat line (modes 0 and 1) and in a message
    // box (modes 0 and 2).
    static void ShowResultMessage(int code, int mode);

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
        int type = 0;
        int x = -1;
        int y = -1;
        std::string label{};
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
    // Writes a navigation event record into a replay being recorded; filled at start-up.
    std::function<void(const std::vector<uint8_t>& record)> recordEvent;

private:
    static constexpr int kSearchStartDistance = 50000;

    // The target becomes the current one; the one before is kept as the previous.
    void SetTarget(const Request& target);

    bool m_active = false;
    bool m_hasTarget = false;
    Request m_current;
    Request m_previous;
    int m_bestDistance = kSearchStartDistance;
};

extern CNavigationMgr g_navigationMgr;
// The navigation window's large layout (read by the navigation window); a restart clears it.
extern int g_navigationLargeLayout;
