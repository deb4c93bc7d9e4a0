#include "app/entry/NavigationWiring.h"

#include "3dlib/CTexMgr.h"
#include "actor/ActorHooks.h"
#include "app/CModeMgr.h"
#include "data/navigation/CNavigationMgr.h"
#include "data/navigation/INavigationGround.h"
#include "game/mode/CGameMode.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "ui/controls/UIControlHooks.h"
#include "ui/windows/RouteOverlaySync.h"
#include "world/C3dGround.h"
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

// The world's ground under the view the 3D scene is drawn with.
class WorldGround : public INavigationGround
{
public:
    WorldGround(const C3dGround& ground, const Matrix& view) : m_ground(ground), m_view(view) {}

    void DrawCellQuad(int cellX, int cellY, uint32_t argb, const std::string& texture) override
    {
        m_ground.DrawCellQuad(m_view, cellX, cellY, argb, g_texMgr.GetTexture(texture.c_str(), false, false, true, false));
    }
    void DrawTexturedCell(int cellX, int cellY, uint32_t argb, const std::string& texture) override
    {
        m_ground.DrawTexturedCell(m_view, cellX, cellY, argb, g_texMgr.GetTexture(texture.c_str()),
                                  C3dGround::GetStandardCorners());
    }

private:
    const C3dGround& m_ground;
    const Matrix& m_view;
};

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
    // The world map, when open, shows the target, the route points and the route maps.
    navigation.hooks.routeChanged = [] {
        if (UIWindow* map = g_windowMgr.GetWindow(WID_VQ_MAP))
        {
            SyncRouteTarget(map);
            SyncRoutePoints(map);
            SyncRouteMaps(map);
        }
    };
    navigation.runSearch = [](const std::string& text, int kind, int /*showFlag*/) {
        return g_navigationMgr.Search(text, kind, g_navigationMgr.searchResults);
    };

    g_worldHooks.drawRouteOnGround = [](const Matrix& view) {
        if (const C3dGround* ground = Ground())
        {
            WorldGround drawer(*ground, view);
            g_navigationMgr.DrawRouteOnGround(drawer);
        }
    };
    g_actorHooks.checkArrival = [](int x, int y) { g_navigationMgr.CheckArrival(x, y); };
    // A navigation button of a window: a place on a map, options 5, the window may open.
    g_uiControlHooks.navigateToMapPos = [](const std::string& map, int x, int y) {
        return g_navigationMgr.StartNavigation(MakeRequest(map, 0, 5, 0, x, y, 1002));
    };
    g_uiTagTextHooks.startNavigation = [](const std::string& text, int kind, int flags, bool quiet, int x, int y,
                                          int id) {
        g_navigationMgr.StartNavigation(MakeRequest(text, kind, flags, quiet ? 1 : 0, x, y, id));
    };
}
