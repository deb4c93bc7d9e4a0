#include "windows/crafting/ItemOfferWindows.h"

#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/ItemWindowHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/boxes/CChoicePackageItemBoxWnd.h"
#include "windows/boxes/CMergeItemWnd.h"
#include "windows/crafting/UIItemRepairWnd.h"
#include "windows/crafting/UIMakeTargetListWnd.h"
#include "windows/crafting/UIMakeTargetProcessWnd.h"
#include "windows/crafting/UIMakeTargetResultWnd.h"
#include "windows/crafting/UIWeaponRefineWnd.h"
#include "windows/guild/UIGuild_Storage_Log.h"
#include "windows/trading/UIAccountLimitedToolWnd.h"
#include "windows/trading/UIParaItemPurchaseWnd.h"
#include "windows/trading/UIParaItemShopWnd.h"
#include "windows/trading/UIParaResultWnd.h"
#include "windows/vending/UIMerchantItemLogWnd.h"


void ItemOfferWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_PARA_ITEM_SHOP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIParaItemShopWnd; });
    UIWindowFactory::Register(WID_PARA_ITEM_PURCHASE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIParaItemPurchaseWnd; });
    UIWindowFactory::Register(WID_PARA_RESULT, [](const UIWindowIdRow&) -> UIWindow* { return new UIParaResultWnd; });
    UIWindowFactory::Register(WID_ITEM_REPAIR, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemRepairWnd; });
    UIWindowFactory::Register(WID_MAKE_TARGET_LIST,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMakeTargetListWnd; });
    UIWindowFactory::Register(WID_MAKE_TARGET_PROCESS,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMakeTargetProcessWnd; });
    UIWindowFactory::Register(WID_MAKE_TARGET_RESULT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMakeTargetResultWnd; });
    UIWindowFactory::Register(WID_WEAPON_REFINE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIWeaponRefineWnd; });
    UIWindowFactory::Register(WID_CHOICE_PACKAGE_ITEM_BOX,
                              [](const UIWindowIdRow&) -> UIWindow* { return new CChoicePackageItemBoxWnd; });
    UIWindowFactory::Register(WID_MERGE_ITEM, [](const UIWindowIdRow&) -> UIWindow* { return new CMergeItemWnd; });
    UIWindowFactory::Register(WID_GUILD_STORAGE_LOG,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIGuild_Storage_Log; });
    UIWindowFactory::Register(WID_MERCHANT_ITEM_LOG,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMerchantItemLogWnd(0); });
    UIWindowFactory::Register(WID_MERCHANT_ITEM_LOG2,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMerchantItemLogWnd(1); });
    UIWindowFactory::Register(WID_ACCOUNT_LIMITED_TOOL,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIAccountLimitedToolWnd; });
}

void ItemOfferWindows::InstallHooks()
{
    g_itemWindowHooks.addParaResultItem = [](UIWindow* window, const ITEM_RECORD& item, int price) {
        if (auto* result = dynamic_cast<UIParaResultWnd*>(window))
            result->AddItem(item, price);
    };
}
