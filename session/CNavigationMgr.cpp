#include "session/CNavigationMgr.h"

CNavigationMgr g_navigationMgr;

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
