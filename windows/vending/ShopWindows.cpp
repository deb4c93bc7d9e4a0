#include "windows/vending/ShopWindows.h"

#include "game/mode/ItemWindowHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowIdTable.h"
#include "windows/vending/UIMerchantItemMyShopWnd.h"
#include "windows/vending/UIMerchantItemPurchaseMSGWnd.h"
#include "windows/vending/UIMerchantItemPurchaseWnd.h"
#include "windows/vending/UIMerchantItemShopWnd.h"
#include "windows/vending/UIMerchantMirrorItemWnd.h"
#include "windows/vending/UIMerchantShopMakeWnd.h"

void ShopWindows::RegisterWindowClasses()
{
    for (int id : {WID_MERCHANT_SHOP_MAKE, WID_BUYING_STORE_MAKE})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UIMerchantShopMakeWnd(row.constructorArg);
        });
    for (int id : {WID_MERCHANT_MIRROR_ITEM, WID_BUYING_STORE_MIRROR_ITEM, WID_BUYING_STORE_MIRROR_SELL_LIST})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UIMerchantMirrorItemWnd(row.constructorArg);
        });
    for (int id : {WID_MERCHANT_ITEM_MY_SHOP, WID_BUYING_STORE_ITEM_MY_SHOP})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UIMerchantItemMyShopWnd(row.constructorArg);
        });
    for (int id : {WID_MERCHANT_ITEM_SHOP, WID_BUYING_STORE_ITEM_SHOP})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UIMerchantItemShopWnd(row.constructorArg);
        });
    for (int id : {WID_MERCHANT_ITEM_PURCHASE, WID_BUYING_STORE_ITEM_SELL})
        UIWindowFactory::Register(id, [](const UIWindowIdRow& row) -> UIWindow* {
            return new UIMerchantItemPurchaseWnd(row.constructorArg);
        });
    UIWindowFactory::Register(WID_MERCHANT_ITEM_PURCHASE_MSG,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMerchantItemPurchaseMSGWnd; });
}

void ShopWindows::InstallHooks()
{
    // The set-up offer gives the window its load button; the newer offer's list names the
    // inventory items a stall placed on a cell may sell.
    g_itemWindowHooks.setUpShopMake = [](UIWindow* window, const std::vector<uint16_t>& values) {
        auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window);
        if (!make)
            return;
        make->AddImportButton();
        if (!values.empty())
            make->EnablePlacement(values);
    };
    // The server refused the stall's cell (0) or the choice starts again (1).
    g_itemWindowHooks.setShopMakeWaitState = [](UIWindow* window, int flag) {
        if (auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window))
            make->SetChoosingCell(flag != 0);
    };
    // The cell of a stall placed on the ground, chosen with a click on the map.
    g_itemWindowHooks.isChoosingStallCell = [](UIWindow* window) {
        const auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window);
        return make && make->IsChoosingCell();
    };
    g_itemWindowHooks.chosenStallCell = [](UIWindow* window, int* cellX, int* cellY) {
        const auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window);
        if (!make || !make->HasChosenCell())
            return false;
        *cellX = make->ChosenCellX();
        *cellY = make->ChosenCellY();
        return true;
    };
    g_itemWindowHooks.chooseStallCell = [](UIWindow* window, int cellX, int cellY) {
        if (auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window))
        {
            make->SetChoosingCell(false);
            make->SetChosenCell(cellX, cellY);
        }
    };
    g_itemWindowHooks.answerStallCell = [](UIWindow* window, bool yes) {
        auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window);
        if (!make)
            return;
        if (yes)
            make->SendOpenAfterPlacement();
        else
        {
            // The cell refused is no longer chosen; the next click chooses again.
            make->SetChosenCell(-1, -1);
            make->SetChoosingCell(true);
        }
    };
    // The list of a stall placed on a cell: the own shop gets its withdraw button.
    g_itemWindowHooks.setMyShopOpenLayout = [](UIWindow* window) {
        if (auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(window))
            own->ShowWithdrawButton();
    };
    g_itemWindowHooks.setShopOpenTime = [](UIWindow* window, uint32_t time) {
        if (auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(window))
            own->SetRemainingTime(time);
        else if (auto* shop = dynamic_cast<UIMerchantItemShopWnd*>(window))
            shop->SetRemainingTime(time);
    };
    g_itemWindowHooks.printShopList = [](UIWindow* window) {
        auto* make = dynamic_cast<UIMerchantShopMakeWnd*>(window);
        if (!make)
            return false;
        if (make->IsBuyingStore())
            make->PrintBuyList();
        else
            make->PrintSaleList();
        return true;
    };
}
