#include "ui/windows/EquipWindows.h"

#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/controls/UIListBoxTitle.h"
#include "ui/windows/UIBookWnd.h"
#include "ui/windows/UICardItemIllustWnd.h"
#include "ui/windows/UICombinedCardItemCollectionWnd.h"
#include "ui/windows/UICombinedCardItemCollection_ComparisonWnd.h"
#include "ui/windows/UIEquipWnd.h"
#include "ui/windows/UIExchangeWnd.h"
#include "ui/windows/UIItemCollectionWnd.h"
#include "ui/windows/UIItemCollection_ComparisonWnd.h"
#include "ui/windows/UIItemCompositionWnd.h"
#include "ui/windows/UIItemIdentifyWnd.h"
#include "ui/windows/UIItemParamChangeDisplayWnd.h"
#include "ui/windows/UIMakingArrowListWnd.h"
#include "ui/windows/UIMonsterDisplayWnd.h"
#include "ui/windows/UINotifyItemObtainWnd.h"
#include "ui/windows/UINotifyJobLevelUpWnd.h"
#include "ui/windows/UINotifyLevelUpWnd.h"
#include "ui/windows/UINotifyQuestWnd.h"
#include "ui/windows/UIRenderTargetWnd.h"
#include "ui/windows/UISecondCostumeWnd.h"
#include "ui/windows/UISpellListWnd.h"
#include "ui/windows/UIStatusWnd.h"

namespace
{

template <class W> UIWindow* MakeEquipWindow(const UIWindowIdRow&)
{
    return new W;
}

} // namespace

void EquipWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_EQUIP, [](const UIWindowIdRow&) -> UIWindow* { return new UIEquipWnd(false); });
    UIWindowFactory::Register(WID_EQUIP2, [](const UIWindowIdRow&) -> UIWindow* { return new UIEquipWnd(true); });
    UIWindowFactory::Register(WID_STATUS, [](const UIWindowIdRow&) -> UIWindow* { return new UIStatusWnd; });
    UIWindowFactory::Register(WID_ITEM_COLLECTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemCollectionWnd(WID_ITEM_COLLECTION); });
    UIWindowFactory::Register(WID_NOTIFY_LEVEL_UP, MakeEquipWindow<UINotifyLevelUpWnd>);
    UIWindowFactory::Register(WID_NOTIFY_JOB_LEVEL_UP, MakeEquipWindow<UINotifyJobLevelUpWnd>);
    UIWindowFactory::Register(WID_NOTIFY_QUEST, MakeEquipWindow<UINotifyQuestWnd>);
    UIWindowFactory::Register(WID_NOTIFY_ITEM_OBTAIN, MakeEquipWindow<UINotifyItemObtainWnd>);
    UIWindowFactory::Register(WID_ITEM_PARAM_CHANGE_DISPLAY, MakeEquipWindow<UIItemParamChangeDisplayWnd>);
    UIWindowFactory::Register(WID_CARD_ITEM_ILLUST, MakeEquipWindow<UICardItemIllustWnd>);
    UIWindowFactory::Register(WID_MONSTER_DISPLAY, MakeEquipWindow<UIMonsterDisplayWnd>);
    UIWindowFactory::Register(WID_BOOK, MakeEquipWindow<UIBookWnd>);
    UIWindowFactory::Register(WID_SECOND_COSTUME, MakeEquipWindow<UISecondCostumeWnd>);
    UIWindowFactory::Register(WID_ITEM_IDENTIFY, MakeEquipWindow<UIItemIdentifyWnd>);
    UIWindowFactory::Register(WID_ITEM_COMPOSITION, MakeEquipWindow<UIItemCompositionWnd>);
    UIWindowFactory::Register(WID_MAKING_ARROW_LIST, MakeEquipWindow<UIMakingArrowListWnd>);
    UIWindowFactory::Register(WID_SPELL_LIST, MakeEquipWindow<UISpellListWnd>);
    UIWindowFactory::Register(WID_EXCHANGE, MakeEquipWindow<UIExchangeWnd>);
    UIWindowFactory::Register(WID_ITEM_COLLECTION_COMPARISON, MakeEquipWindow<UIItemCollection_ComparisonWnd>);
    UIWindowFactory::Register(WID_COMBINED_CARD_ITEM_COLLECTION, MakeEquipWindow<UICombinedCardItemCollectionWnd>);
    UIWindowFactory::Register(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON,
                              MakeEquipWindow<UICombinedCardItemCollection_ComparisonWnd>);
    UIWindowFactory::Register(WID_RENDER_TARGET, MakeEquipWindow<UIRenderTargetWnd>);
}

void EquipWindows::UnregisterWindowClasses()
{
    for (int id : {WID_EQUIP, WID_EQUIP2, WID_STATUS, WID_ITEM_COLLECTION, WID_NOTIFY_LEVEL_UP, WID_NOTIFY_JOB_LEVEL_UP,
                   WID_NOTIFY_QUEST, WID_NOTIFY_ITEM_OBTAIN, WID_ITEM_PARAM_CHANGE_DISPLAY, WID_CARD_ITEM_ILLUST,
                   WID_MONSTER_DISPLAY, WID_BOOK, WID_ITEM_IDENTIFY, WID_ITEM_COMPOSITION, WID_MAKING_ARROW_LIST,
                   WID_SPELL_LIST, WID_EXCHANGE, WID_ITEM_COLLECTION_COMPARISON, WID_COMBINED_CARD_ITEM_COLLECTION,
                   WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON, WID_SECOND_COSTUME, WID_RENDER_TARGET})
        UIWindowFactory::Unregister(id);
}

void EquipWindows::InstallHooks()
{
    g_uiManagerHooks.clearListBoxTitleMarks = [] { UIListBoxTitle::ClearMarks(); };
}
