#include "ui/windows/MapAndQuestWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "ui/windows/UIEditctrlWnd.h"
#include "ui/windows/UIIllustWnd.h"
#include "ui/windows/UIMiniMapWnd.h"
#include "ui/windows/UINoteWnd.h"
#include "ui/windows/UIQuestDisplay.h"
#include "ui/windows/UIQuilNew_DialogWnd.h"
#include "ui/windows/UIRenewDetailQuestInfoWnd.h"
#include "ui/windows/UIRenewQuestHelpWnd.h"
#include "ui/windows/UIRenewQuestWnd.h"
#include "ui/windows/UIRoundBoxTooltipWnd.h"

void MapAndQuestWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_ILLUST, [](const UIWindowIdRow&) -> UIWindow* { return new UIIllustWnd; });
    UIWindowFactory::Register(WID_MINI_MAP, [](const UIWindowIdRow&) -> UIWindow* { return new UIMiniMapWnd; });
    UIWindowFactory::Register(WID_EDITCTRL, [](const UIWindowIdRow&) -> UIWindow* { return new UIEditctrlWnd; });
    UIWindowFactory::Register(WID_QUEST_DISPLAY,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIQuestDisplay; });
    UIWindowFactory::Register(WID_QUIL_NEW_DIALOG,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIQuilNew_DialogWnd; });
    UIWindowFactory::Register(WID_ROUND_BOX_TOOLTIP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRoundBoxTooltipWnd; });
    UIWindowFactory::Register(WID_NOTE, [](const UIWindowIdRow&) -> UIWindow* { return new UINoteWnd; });
    UIWindowFactory::Register(WID_RENEW_QUEST_HELP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRenewQuestHelpWnd; });
    UIWindowFactory::Register(WID_RENEW_QUEST, [](const UIWindowIdRow&) -> UIWindow* { return new UIRenewQuestWnd; });
    UIWindowFactory::Register(WID_RENEW_DETAIL_QUEST_INFO,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIRenewDetailQuestInfoWnd; });
}

void MapAndQuestWindows::UnregisterWindowClasses()
{
    for (int id : {WID_ILLUST, WID_MINI_MAP, WID_EDITCTRL, WID_QUEST_DISPLAY, WID_QUIL_NEW_DIALOG, WID_ROUND_BOX_TOOLTIP,
                   WID_NOTE, WID_RENEW_QUEST_HELP, WID_RENEW_QUEST, WID_RENEW_DETAIL_QUEST_INFO})
        UIWindowFactory::Unregister(id);
}
