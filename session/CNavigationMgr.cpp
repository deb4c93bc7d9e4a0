#include "session/CNavigationMgr.h"

CNavigationMgr g_navigationMgr;
int g_navigationLargeLayout = 0;

std::string* CNavigationMgr::GetRoutePointMap(std::string* out, int i, int* number) const
{
    out->clear();
    if (number)
        *number = 0;
    if (i < 0 || i >= GetRoutePointCount())
        return out;
    const RoutePoint& point = routePoints[static_cast<size_t>(i)];
    *out = point.map;
    if (number)
        *number = point.number;
    return out;
}

std::string* CNavigationMgr::GetTargetMapName(std::string* out) const
{
    *out = targetMap;
    return out;
}

const std::string* CNavigationMgr::GetWaypointMap(int i) const
{
    if (i < 0 || i >= GetWaypointCount() || waypointMaps[static_cast<size_t>(i)].empty())
        return nullptr;
    return &waypointMaps[static_cast<size_t>(i)];
}

bool CNavigationMgr::SetSearchRequest(const std::string& text, int kind, int showFlag)
{
    searchText = text;
    searchKind = kind;
    searchShowFlag = showFlag;
    return runSearch ? runSearch(text, kind, showFlag) : false;
}

CNavigationMgr& CNavigationMgr::Instance()
{
    return g_navigationMgr;
}

void CNavigationMgr::StartNavigation(const Request& request)
{
    if (m_hasTarget)
        m_previous = m_current;
    m_current = request;
    m_hasTarget = true;
    m_active = true;
    m_bestDistance = kSearchStartDistance;
}

void CNavigationMgr::Reset(bool clearAll)
{
    m_current = Request();
    m_previous = Request();
    m_hasTarget = false;
    ResetSearch();
    if (clearAll)
        routePoints.clear();
}

void CNavigationMgr::ResetSearch()
{
    m_active = false;
    m_bestDistance = kSearchStartDistance;
}

int CNavigationMgr::FlagsFromDigits(int digits)
{
    int flags = 0;
    int rest = digits;
    if (digits >= 100)
    {
        flags |= 1;
        rest = digits - 100;
    }
    if (rest >= 10)
    {
        flags |= 2;
        rest -= 10;
    }
    if (rest >= 1)
        flags |= 4;
    return flags;
}
