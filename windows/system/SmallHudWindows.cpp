#include "windows/system/SmallHudWindows.h"

#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "windows/events/UIOpenRoulletteWnd.h"
#include "windows/mail/UIOpenMailBoxWnd.h"
#include "windows/navigation/UIShowWarpWnd.h"
#include "windows/posting/CConnectSnsMgr.h"
#include "windows/posting/UIControlRectWnd.h"
#include "windows/system/UIGraphicSettingWnd.h"
#include "windows/system/UIMileageWnd.h"
#include "windows/system/UITransMenuWnd.h"

void SmallHudWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_OPEN_MAIL_BOX,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIOpenMailBoxWnd; });
    UIWindowFactory::Register(WID_OPEN_ROULLETTE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIOpenRoulletteWnd; });
    UIWindowFactory::Register(WID_MILEAGE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMileageWnd; });
    UIWindowFactory::Register(WID_SHOW_WARP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIShowWarpWnd; });
    UIWindowFactory::Register(WID_TRANS_MENU,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UITransMenuWnd; });
    UIWindowFactory::Register(WID_GRAPHIC_SETTING,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIGraphicSettingWnd; });
    UIWindowFactory::Register(WID_CONTROL_RECT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIControlRectWnd; });
}

void SmallHudWindows::InstallHooks()
{
    // A hotkey command closes the posting window while the feature's manager exists.
    g_uiManagerHooks.snsCaptureRunning = [] { return CConnectSnsMgr::IsPostingOpen(); };
}
