#include "windows/quests/MapAndQuestWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "windows/items/UIRoundBoxTooltipWnd.h"
#include "windows/navigation/UIEditctrlWnd.h"
#include "windows/navigation/UIMiniMapWnd.h"
#include "windows/navigation/UINoteWnd.h"
#include "windows/npc/UIIllustWnd.h"
#include "windows/npc/UIQuilNew_DialogWnd.h"
#include "windows/quests/UIQuestDisplay.h"
#include "windows/quests/UIRenewDetailQuestInfoWnd.h"
#include "windows/quests/UIRenewQuestHelpWnd.h"
#include "windows/quests/UIRenewQuestWnd.h"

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
