#pragma once

#include <string>
#include <utility>
#include <vector>

// The navigation toward a place or an actor: the request being followed and the state of
// its route search. Routes are not computed here yet; the manager keeps the request the
// server or the player started, so that the navigation windows can show it.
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

    static CNavigationMgr& Instance();

    // Starts following the request: it becomes the current target and the search is on.
    void StartNavigation(const Request& request);
    // Clears the current and previous targets and the search state; clearAll also empties
    // the route points.
    void Reset(bool clearAll);
    // Clears the active flag and the route search state.
    void ResetSearch();

    // The decimal flag digits of a server request (hundreds, tens, units) as flag bits
    // 1, 2 and 4: 111 gives 7, 101 gives 5, 10 gives 2.
    static int FlagsFromDigits(int digits);

    bool IsActive() const { return m_active; }
    const Request& Current() const { return m_current; }
    const Request& Previous() const { return m_previous; }
    const std::vector<std::pair<int, int>>& RoutePoints() const { return m_routePoints; }
    int BestDistance() const { return m_bestDistance; }

private:
    static constexpr int kSearchStartDistance = 50000;

    bool m_active = false;
    bool m_hasTarget = false;
    Request m_current;
    Request m_previous;
    int m_bestDistance = kSearchStartDistance;
    std::vector<std::pair<int, int>> m_routePoints;
};

// The navigation window's large layout (read by the navigation window); a restart clears it.
extern int g_navigationLargeLayout;
