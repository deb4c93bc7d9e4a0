#include "windows/hud/HudWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "windows/hud/UIBasicInfoWnd.h"
#include "windows/hud/UIExpBar.h"
#include "windows/hud/UIMapNameWnd.h"
#include "windows/hud/UIMenuIconWnd.h"
#include "windows/system/UIViewCameraInfoWnd.h"

void HudWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_BASIC_INFO, [](const UIWindowIdRow&) -> UIWindow* { return new UIBasicInfoWnd; });
    UIWindowFactory::Register(WID_MENU_ICON, [](const UIWindowIdRow&) -> UIWindow* { return new UIMenuIconWnd; });
    UIWindowFactory::Register(WID_EXP_BAR, [](const UIWindowIdRow&) -> UIWindow* { return new UIExpBar; });
    UIWindowFactory::Register(WID_MAP_NAME, [](const UIWindowIdRow&) -> UIWindow* { return new UIMapNameWnd; });
    UIWindowFactory::Register(WID_VIEW_CAMERA_INFO,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIViewCameraInfoWnd; });
}
