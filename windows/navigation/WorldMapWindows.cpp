#include "windows/navigation/WorldMapWindows.h"

#include "foundation/shell/CShellHooks.h"
#include "game/mode/WindowPacketHooks.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CPartyBookingMgr.h"
#include "data/worldview/CWorldViewData.h"
#include "ui/UIManagerHooks.h"
#include "ui/UITagTextHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/UIJobListWnd.h"
#include "windows/navigation/UINavigationHelpWnd.h"
#include "windows/navigation/UINavigationRuideWnd.h"
#include "windows/navigation/UINavigationV4Wnd.h"
#include "windows/navigation/UINavigationroadiconWnd.h"
#include "windows/party/UIPartyBookingHelpWnd.h"
#include "windows/navigation/UIPrivateAirplaneWnd.h"
#include "windows/party/UISeekPartyListWnd.h"
#include "windows/party/UISeekPartyMBWnd.h"
#include "windows/party/UISeekPartyWnd.h"
#include "windows/vending/UISerachStoreInfoWnd.h"
#include "windows/navigation/UIVqMapWnd.h"

namespace
{

UISeekPartyListWnd* WorldMapWindowsBookingList()
{
    return dynamic_cast<UISeekPartyListWnd*>(g_windowMgr.GetWindow(WID_SEEK_PARTY_LIST));
}

} // namespace

void WorldMapWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_SEEK_PARTY,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISeekPartyWnd; });
    UIWindowFactory::Register(WID_SEEK_PARTY_MB,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISeekPartyMBWnd; });
    UIWindowFactory::Register(WID_SEEK_PARTY_LIST,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISeekPartyListWnd; });
    UIWindowFactory::Register(WID_JOB_LIST,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIJobListWnd; });
    UIWindowFactory::Register(WID_PARTY_BOOKING_HELP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIPartyBookingHelpWnd; });
    UIWindowFactory::Register(WID_NAVIGATION_HELP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINavigationHelpWnd; });
    UIWindowFactory::Register(WID_VQ_MAP, [](const UIWindowIdRow&) -> UIWindow* { return new UIVqMapWnd; });
    UIWindowFactory::Register(WID_NAVIGATION_V4,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINavigationV4Wnd; });
    UIWindowFactory::Register(WID_NAVIGATION_RUIDE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINavigationRuideWnd; });
    UIWindowFactory::Register(WID_NAVIGATIONROADICON,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINavigationroadiconWnd; });
    UIWindowFactory::Register(WID_PRIVATE_AIRPLANE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIPrivateAirplaneWnd; });
    // A free pass bought: the airship's free-pass button says it is in use.
    g_windowPacketHooks.setAirplaneToolTip = [](UIWindow* window, const std::string& text)
    {
        if (auto* airship = dynamic_cast<UIPrivateAirplaneWnd*>(window))
            airship->SetFreePassToolTip(text);
    };
    g_uiManagerHooks.drawWorldMapOverlay = [](UIWindow* window)
    {
        if (auto* map = dynamic_cast<UIVqMapWnd*>(window))
            map->DrawWorldView();
    };
    // Closing the world map sends the route finder back to its large layout.
    g_uiManagerHooks.navigationChangeSize = [](UIWindow* window)
    {
        g_navigationMgr.searchBarShown = 0;
        if (auto* navigation = dynamic_cast<UINavigationV4Wnd*>(window))
            navigation->ChangeSize();
    };
    g_uiManagerHooks.navigationAutoCollapse = [](UIWindow* window)
    {
        const auto* navigation = dynamic_cast<UINavigationV4Wnd*>(window);
        return navigation && !g_navigationMgr.searchBarShown && !g_navigationMgr.smallLayout &&
               navigation->IsAutoSimpleChecked();
    };
    // Route guidance as far as the map windows keep it: Escape may stop it, and a link in a
    // text starts a search in the route finder.
    g_uiManagerHooks.navigationActive = [] { return g_navigationMgr.IsActive(); };
    g_uiManagerHooks.stopNavigation = []
    {
        g_navigationMgr.Reset(true);
        g_worldViewData.ClearTarget();
        g_worldViewData.ClearRouteMaps();
        g_worldViewData.ClearRoutePoints();
    };
    g_uiTagTextHooks.setSearchRequest = [](const std::string& text, int kind, int show)
    { g_navigationMgr.SetSearchRequest(text, kind, show); };
    g_shellHooks.scripts.addDavivServiceMap = [](const std::string& map, const std::string& destination)
    { AddDavivServiceDestination(map, destination); };
    g_shellHooks.scripts.addMiniMapException = [](const std::string& map, int x, int y)
    { AddMiniMapPosException(map, static_cast<float>(x), static_cast<float>(y)); };
    UIWindowFactory::Register(WID_SERACH_STORE_INFO,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISerachStoreInfoWnd; });

    CPartyBookingMgr::Hooks& hooks = g_partyBookingMgr.hooks;
    hooks.listWindowOpen = [] { return WorldMapWindowsBookingList() != nullptr; };
    hooks.matchesSearch = [](const PARTY_BOOKING_ENTRY& entry)
    {
        const UISeekPartyListWnd* list = WorldMapWindowsBookingList();
        return list && list->MatchesSearch(entry);
    };
    hooks.playAlarm = []
    {
        if (UISeekPartyListWnd* list = WorldMapWindowsBookingList())
            list->PlayAlarm();
    };
    hooks.chatLine = [](const std::string& text, uint32_t colour, int kind)
    { g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour, kind); };
}
