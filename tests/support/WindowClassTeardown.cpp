#include "tests/support/WindowClassTeardown.h"

#include "foundation/shell/CShellHooks.h"
#include "game/mode/WindowPacketHooks.h"
#include "session/CPartyBookingMgr.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "ui/UIManagerHooks.h"
#include "ui/UITagTextHooks.h"
#include "windows/chat/ChatWindows.h"
#include "windows/navigation/WorldMapWindows.h"

void UnregisterWindowClasses(void (*registration)())
{
    for (int id : TestAccess<UIWindowFactory>::IdsRegisteredBy(registration))
        TestAccess<UIWindowFactory>::Remove(id);
}

void UnregisterChatWindows()
{
    UnregisterWindowClasses(ChatWindows::RegisterWindowClasses);
    g_uiManagerHooks.newSubChatHistory = nullptr;
}

void UnregisterWorldMapWindows()
{
    UnregisterWindowClasses(WorldMapWindows::RegisterWindowClasses);
    g_partyBookingMgr.hooks = CPartyBookingMgr::Hooks();
    g_uiManagerHooks.drawWorldMapOverlay = nullptr;
    g_uiManagerHooks.navigationChangeSize = nullptr;
    g_uiManagerHooks.navigationAutoCollapse = nullptr;
    g_windowPacketHooks.setAirplaneToolTip = nullptr;
    g_uiManagerHooks.navigationActive = nullptr;
    g_uiManagerHooks.stopNavigation = nullptr;
    g_uiTagTextHooks.setSearchRequest = nullptr;
    g_shellHooks.scripts.addDavivServiceMap = nullptr;
    g_shellHooks.scripts.addMiniMapException = nullptr;
}
