#include "windows/equipment/EquipWindows.h"

#include "controls/lists/UIListBoxTitle.h"
#include "game/mode/WindowPacketHooks.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/crafting/UIMakingArrowListWnd.h"
#include "windows/equipment/UIEquipWnd.h"
#include "windows/equipment/UIRenderTargetWnd.h"
#include "windows/equipment/UIStatusWnd.h"
#include "windows/hud/UIItemParamChangeDisplayWnd.h"
#include "windows/hud/UIMonsterDisplayWnd.h"
#include "windows/hud/UINotifyItemObtainWnd.h"
#include "windows/hud/UINotifyJobLevelUpWnd.h"
#include "windows/hud/UINotifyLevelUpWnd.h"
#include "windows/items/UIBookWnd.h"
#include "windows/items/UICardItemIllustWnd.h"
#include "windows/items/UICombinedCardItemCollectionWnd.h"
#include "windows/items/UICombinedCardItemCollection_ComparisonWnd.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "windows/items/UIItemCollection_ComparisonWnd.h"
#include "windows/items/UIItemCompositionWnd.h"
#include "windows/items/UIItemIdentifyWnd.h"
#include "windows/quests/UINotifyQuestWnd.h"
#include "windows/skills/UISpellListWnd.h"
#include "windows/styling/UISecondCostumeWnd.h"
#include "windows/trading/UIExchangeWnd.h"

void EquipWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_EQUIP, [](const UIWindowIdRow&) -> UIWindow* { return new UIEquipWnd(false); });
    UIWindowFactory::Register(WID_EQUIP2, [](const UIWindowIdRow&) -> UIWindow* { return new UIEquipWnd(true); });
    UIWindowFactory::Register(WID_STATUS, [](const UIWindowIdRow&) -> UIWindow* { return new UIStatusWnd; });
    UIWindowFactory::Register(WID_ITEM_COLLECTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemCollectionWnd(WID_ITEM_COLLECTION); });
    UIWindowFactory::Register(WID_NOTIFY_LEVEL_UP, UIWindowFactory::Make<UINotifyLevelUpWnd>);
    UIWindowFactory::Register(WID_NOTIFY_JOB_LEVEL_UP, UIWindowFactory::Make<UINotifyJobLevelUpWnd>);
    UIWindowFactory::Register(WID_NOTIFY_QUEST, UIWindowFactory::Make<UINotifyQuestWnd>);
    UIWindowFactory::Register(WID_NOTIFY_ITEM_OBTAIN, UIWindowFactory::Make<UINotifyItemObtainWnd>);
    UIWindowFactory::Register(WID_ITEM_PARAM_CHANGE_DISPLAY,
                              UIWindowFactory::Make<UIItemParamChangeDisplayWnd>);
    UIWindowFactory::Register(WID_CARD_ITEM_ILLUST, UIWindowFactory::Make<UICardItemIllustWnd>);
    UIWindowFactory::Register(WID_MONSTER_DISPLAY, UIWindowFactory::Make<UIMonsterDisplayWnd>);
    UIWindowFactory::Register(WID_BOOK, UIWindowFactory::Make<UIBookWnd>);
    UIWindowFactory::Register(WID_SECOND_COSTUME, UIWindowFactory::Make<UISecondCostumeWnd>);
    UIWindowFactory::Register(WID_ITEM_IDENTIFY, UIWindowFactory::Make<UIItemIdentifyWnd>);
    UIWindowFactory::Register(WID_ITEM_COMPOSITION, UIWindowFactory::Make<UIItemCompositionWnd>);
    UIWindowFactory::Register(WID_MAKING_ARROW_LIST, UIWindowFactory::Make<UIMakingArrowListWnd>);
    UIWindowFactory::Register(WID_SPELL_LIST, UIWindowFactory::Make<UISpellListWnd>);
    UIWindowFactory::Register(WID_EXCHANGE, UIWindowFactory::Make<UIExchangeWnd>);
    UIWindowFactory::Register(WID_ITEM_COLLECTION_COMPARISON,
                              UIWindowFactory::Make<UIItemCollection_ComparisonWnd>);
    UIWindowFactory::Register(WID_COMBINED_CARD_ITEM_COLLECTION,
                              UIWindowFactory::Make<UICombinedCardItemCollectionWnd>);
    UIWindowFactory::Register(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON,
                              UIWindowFactory::Make<UICombinedCardItemCollection_ComparisonWnd>);
    UIWindowFactory::Register(WID_RENDER_TARGET, UIWindowFactory::Make<UIRenderTargetWnd>);
}

void EquipWindows::InstallHooks()
{
    g_uiManagerHooks.clearListBoxTitleMarks = [] { UIListBoxTitle::ClearMarks(); };
    g_windowPacketHooks.restoreStatusRect = [](UIWindow* window) {
        if (auto* status = dynamic_cast<UIStatusWnd*>(window))
            status->RestoreRect();
    };
}
