#include "entry/NavigationWiring.h"

#include "actor/ActorHooks.h"
#include "app/CModeMgr.h"
#include "controls/common/UIControlHooks.h"
#include "data/navigation/CNavigationMgr.h"
#include "game/mode/CGameMode.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/RouteOverlaySync.h"
#include "windows/navigation/UINavigationV4Wnd.h"
#include "world/C3dGround.h"
#include "world/CRouteGroundDrawer.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

namespace
{

CGameMode* GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
}

C3dGround* Ground()
{
    CGameMode* mode = GameMode();
    return mode && mode->GetWorld() ? mode->GetWorld()->GetGround() : nullptr;
}

CNavigationMgr::Request MakeRequest(const std::string& text, int kind, int flags, int quiet, int x, int y, int id)
{
    CNavigationMgr::Request request;
    request.targetName = text;
    request.kind = kind;
    request.flags = flags;
    request.value = quiet;
    request.coordinates[0] = x;
    request.coordinates[1] = y;
    request.coordinates[2] = id;
    return request;
}

} // namespace

void WireNavigation()
{
    CNavigationMgr& navigation = g_navigationMgr;
    navigation.hooks.playerCell = [](int* x, int* y) {
        CGameMode* mode = GameMode();
        return mode && mode->GetPlayerCell(x, y);
    };
    navigation.hooks.groundReady = [] { return Ground() != nullptr; };
    navigation.hooks.showWindow = [] {
        if (UIWindow* window = g_windowMgr.GetWindow(WID_NAVIGATION_V4))
            window->Invalidate();
        else
            g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
    };
    navigation.hooks.showLocation = [] {
        UIWindow* window = g_windowMgr.GetWindow(WID_NAVIGATION_V4);
        if (!window)
            window = g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
        if (auto* navigationWindow = dynamic_cast<UINavigationV4Wnd*>(window))
            navigationWindow->ShowPlace();
    };
    navigation.hooks.windowOpen = [] { return g_windowMgr.GetWindow(WID_NAVIGATION_V4) != nullptr; };
    navigation.hooks.refreshWindow = [] {
        if (auto* window = dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.GetWindow(WID_NAVIGATION_V4)))
            window->ChangeSize();
    };
    navigation.hooks.redrawWindow = [] {
        if (UIWindow* window = g_windowMgr.GetWindow(WID_NAVIGATION_V4))
            window->Invalidate();
    };
    // The world map, when open, shows the target, the route points and the route maps.
    navigation.hooks.routeChanged = [] {
        if (UIWindow* map = g_windowMgr.GetWindow(WID_VQ_MAP))
        {
            SyncRouteTarget(map);
            SyncRoutePoints(map);
            SyncRouteMaps(map);
        }
    };
    // A search shown: the navigation window lists it (refilled when open, else opened)
    // on top, and the open world map marks the maps of its rows.
    navigation.hooks.showSearch = [] {
        UIWindow* window = g_windowMgr.GetWindow(WID_NAVIGATION_V4);
        if (window)
        {
            window->SendMsg(nullptr, 6, UINavigationV4Wnd::kLargeLayoutId);
            if (UIWindow* map = g_windowMgr.GetWindow(WID_VQ_MAP))
                SyncRoutePoints(map);
        }
        else
            window = g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
        if (window)
            g_windowMgr.BringToTop(window);
    };

    navigation.hooks.resultsReplaced = [] {
        if (auto* window = dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.GetWindow(WID_NAVIGATION_V4)))
            window->FillSearchList();
    };

    g_worldHooks.drawRouteOnGround = [](const Matrix& view) {
        if (const C3dGround* ground = Ground())
        {
            CRouteGroundDrawer drawer(*ground, view);
            g_navigationMgr.DrawRouteOnGround(drawer);
        }
    };
    g_actorHooks.checkArrival = [](int x, int y) { g_navigationMgr.CheckArrival(x, y); };
    // A navigation button of a window or a chat line: a place on a map, or the whole map.
    g_uiControlHooks.navigateToMapPos = [](const std::string& map, int x, int y) {
        return g_navigationMgr.NavigateToMapPos(map, x, y);
    };
    g_uiTagTextHooks.startNavigation = [](const std::string& text, int kind, int flags, bool quiet, int x, int y,
                                          int id) {
        g_navigationMgr.StartNavigation(MakeRequest(text, kind, flags, quiet ? 1 : 0, x, y, id));
    };
}
