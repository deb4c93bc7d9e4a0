#include "ui/windows/HudWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "ui/windows/UIBasicInfoWnd.h"
#include "ui/windows/UIExpBar.h"
#include "ui/windows/UIMapNameWnd.h"
#include "ui/windows/UIMenuIconWnd.h"
#include "ui/windows/UIViewCameraInfoWnd.h"

void HudWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_BASIC_INFO, [](const UIWindowIdRow&) -> UIWindow* { return new UIBasicInfoWnd; });
    UIWindowFactory::Register(WID_MENU_ICON, [](const UIWindowIdRow&) -> UIWindow* { return new UIMenuIconWnd; });
    UIWindowFactory::Register(WID_EXP_BAR, [](const UIWindowIdRow&) -> UIWindow* { return new UIExpBar; });
    UIWindowFactory::Register(WID_MAP_NAME, [](const UIWindowIdRow&) -> UIWindow* { return new UIMapNameWnd; });
    UIWindowFactory::Register(WID_VIEW_CAMERA_INFO,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIViewCameraInfoWnd; });
}
