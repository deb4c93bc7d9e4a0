#include "windows/items/ItemWindows.h"

#include "ui/UIManagerHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/UIItemPurchaseWnd.h"
#include "windows/trading/UIItemSellWnd2.h"
#include "windows/trading/UIItemShopWnd2.h"
#include "windows/items/ItemStoreList.h"
#include "windows/items/UIItemStoreFindWnd.h"
#include "windows/items/UIItemStoreSubWnd.h"
#include "windows/items/UIItemStoreWnd.h"
#include "windows/items/UIItemWnd.h"
#include "windows/items/UIMerchantItemWnd.h"

void ItemWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_ITEM, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemWnd; });
    UIWindowFactory::Register(WID_ITEM_DROP_CNT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemDropCntWnd; });
    UIWindowFactory::Register(WID_MERCHANT_ITEM,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMerchantItemWnd; });
    UIWindowFactory::Register(WID_ITEM_STORE, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemStoreWnd; });
    for (int category = 0; category < ItemStoreList::kCategoryCount; ++category)
        UIWindowFactory::Register(ItemStoreList::SubWindowId(category), [category](const UIWindowIdRow&) -> UIWindow* {
            auto* sub = new UIItemStoreSubWnd;
            sub->SetCategory(category);
            return sub;
        });
    UIWindowFactory::Register(WID_ITEM_STORE_FIND,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemStoreFindWnd; });
    UIWindowFactory::Register(WID_ITEM_SHOP, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemShopWnd; });
    UIWindowFactory::Register(WID_ITEM_SHOP2, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemShopWnd2; });
    UIWindowFactory::Register(WID_ITEM_PURCHASE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemPurchaseWnd; });
    UIWindowFactory::Register(WID_ITEM_SELL, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemSellWnd; });
    UIWindowFactory::Register(WID_ITEM_SELL2, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemSellWnd2; });
}

void ItemWindows::InstallHooks()
{
    g_uiManagerHooks.clearNewItemMarks = [](UIWindow* inventory) {
        if (auto* items = dynamic_cast<UIItemWnd*>(inventory))
            items->ClearNewMarks();
    };
    g_uiManagerHooks.uncheckStorageSubWindow = [](UIWindow* storage, int tab) {
        if (auto* store = dynamic_cast<UIItemStoreWnd*>(storage))
            store->SetTabCheck(tab, 0);
    };
}
