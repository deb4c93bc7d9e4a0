#include "ui/windows/WorldMapWindows.h"

#include "session/CPartyBookingMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "ui/windows/UIJobListWnd.h"
#include "ui/windows/UINavigationHelpWnd.h"
#include "ui/windows/UIPartyBookingHelpWnd.h"
#include "ui/windows/UISeekPartyListWnd.h"
#include "ui/windows/UISeekPartyMBWnd.h"
#include "ui/windows/UISeekPartyWnd.h"
#include "ui/windows/UISerachStoreInfoWnd.h"
#include "ui/windows/UIVqMapWnd.h"

namespace
{

UISeekPartyListWnd* WorldMapWindowsBookingList()
{
    return dynamic_cast<UISeekPartyListWnd*>(g_windowMgr.GetWindow(WID_SEEK_PARTY_LIST));
}

constexpr int kWorldMapWindowIds[] = {WID_SEEK_PARTY, WID_SEEK_PARTY_MB, WID_SEEK_PARTY_LIST, WID_JOB_LIST,
                                      WID_SERACH_STORE_INFO, WID_VQ_MAP, WID_PARTY_BOOKING_HELP,
                                      WID_NAVIGATION_HELP};

} // namespace

void WorldMapWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_SEEK_PARTY, [](const UIWindowIdRow&) -> UIWindow* { return new UISeekPartyWnd; });
    UIWindowFactory::Register(WID_SEEK_PARTY_MB,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISeekPartyMBWnd; });
    UIWindowFactory::Register(WID_SEEK_PARTY_LIST,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISeekPartyListWnd; });
    UIWindowFactory::Register(WID_JOB_LIST, [](const UIWindowIdRow&) -> UIWindow* { return new UIJobListWnd; });
    UIWindowFactory::Register(WID_PARTY_BOOKING_HELP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIPartyBookingHelpWnd; });
    UIWindowFactory::Register(WID_NAVIGATION_HELP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINavigationHelpWnd; });
    UIWindowFactory::Register(WID_VQ_MAP, [](const UIWindowIdRow&) -> UIWindow* { return new UIVqMapWnd; });
    g_uiManagerHooks.drawWorldMapOverlay = [](UIWindow* window) {
        if (auto* map = dynamic_cast<UIVqMapWnd*>(window))
            map->DrawWorldView();
    };
    UIWindowFactory::Register(WID_SERACH_STORE_INFO,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISerachStoreInfoWnd; });

    CPartyBookingMgr::Hooks& hooks = g_partyBookingMgr.hooks;
    hooks.listWindowOpen = [] { return WorldMapWindowsBookingList() != nullptr; };
    hooks.matchesSearch = [](const PARTY_BOOKING_ENTRY& entry) {
        const UISeekPartyListWnd* list = WorldMapWindowsBookingList();
        return list && list->MatchesSearch(entry);
    };
    hooks.playAlarm = [] {
        if (UISeekPartyListWnd* list = WorldMapWindowsBookingList())
            list->PlayAlarm();
    };
    hooks.chatLine = [](const std::string& text, uint32_t colour, int kind) {
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour, kind);
    };
}

void WorldMapWindows::UnregisterWindowClasses()
{
    for (int id : kWorldMapWindowIds)
        UIWindowFactory::Unregister(id);
    g_partyBookingMgr.hooks = CPartyBookingMgr::Hooks();
    g_uiManagerHooks.drawWorldMapOverlay = nullptr;
}
