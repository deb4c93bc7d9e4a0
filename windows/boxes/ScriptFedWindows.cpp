#include "windows/boxes/ScriptFedWindows.h"

#include "foundation/shell/CShellHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIVorizaBoxWnd.h"
#include "windows/boxes/UIVorizaUpgradeBoxWnd.h"
#include "windows/cashshop/UICashShopWnd.h"
#include "windows/events/UICheckAttendanceWnd.h"
#include "windows/events/UICheckAttendanceWnd_Banner.h"

void ScriptFedWindows::InstallHooks()
{
    g_shellHooks.scripts.addToWindow = &ScriptFedWindows::Feed;
}

void ScriptFedWindows::Feed(int windowId, const std::vector<std::string>& texts, const std::vector<int>& numbers)
{
    UIWindow* window = g_windowMgr.GetWindow(windowId);
    if (!window)
        return;
    if (windowId == WID_CASH_SHOP && texts.size() >= 2)
    {
        if (auto* shop = dynamic_cast<UICashShopWnd*>(window))
            shop->AddBanner(texts[0], texts[1]);
    }
    else if (windowId == WID_CHECK_ATTENDANCE && texts.size() >= 2 && numbers.size() >= 2)
    {
        if (auto* attendance = dynamic_cast<UICheckAttendanceWnd*>(window); attendance && attendance->Banner())
            attendance->Banner()->AddEntry(texts[0], texts[1], numbers[0], numbers[1]);
    }
    else if (windowId == WID_VORIZA_BOX && numbers.size() >= 2)
    {
        if (auto* box = dynamic_cast<UIVorizaBoxWnd*>(window))
            box->AddIngredientKind(numbers[0], numbers[1]);
    }
    else if (windowId == WID_VORIZA_UPGRADE_BOX && !numbers.empty())
    {
        if (auto* box = dynamic_cast<UIVorizaUpgradeBoxWnd*>(window))
            box->AddIngredientKind(numbers[0]);
    }
}
