#include "windows/navigation/RouteOverlaySync.h"

#include "data/navigation/CNavigationMgr.h"
#include "data/worldview/CWorldViewData.h"
#include "ui/UIWindow.h"

void SyncRouteMaps(UIWindow* wnd)
{
    g_worldViewData.ClearRouteMaps();
    if (g_navigationMgr.GetGuidanceState() != 2)
        return;
    for (int i = 0; i < g_navigationMgr.GetWaypointCount(); ++i)
        if (const std::string* map = g_navigationMgr.GetWaypointMap(i))
            g_worldViewData.AddRouteMap(*map + ".rsw");
    // A route followed from a map the navigation data does not know adds nothing for it.
    if (!g_navigationMgr.GetCurrentMapName().empty())
        g_worldViewData.AddRouteMap(g_navigationMgr.GetCurrentMapName() + ".rsw");
    if (wnd)
        wnd->Invalidate();
}

void SyncRouteTarget(UIWindow* wnd)
{
    if (wnd)
        wnd->Invalidate();
    std::string name;
    g_navigationMgr.GetTargetMapName(&name);
    if (name.empty())
        g_worldViewData.ClearTarget();
    else
        g_worldViewData.SetTargetMap(name + ".rsw");
}

void SyncRoutePoints(UIWindow* wnd)
{
    g_worldViewData.ClearRoutePoints();
    const int n = g_navigationMgr.GetRoutePointCount();
    for (int i = 0; i < n; ++i)
    {
        int number = 0;
        const std::string name = g_navigationMgr.GetRoutePointMapName(i, &number);
        if (!name.empty())
            g_worldViewData.AddRoutePoint(name + ".rsw", number);
    }
    if (n > 0 && wnd)
        wnd->Invalidate();
}
