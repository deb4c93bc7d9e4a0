// The para shop's list, cart and result windows over the session's shop and buy lists:
// the cart's cuts and refusals (the most of one item, the stock, the money and the weight
// in full width), the way back to the list, the purchase and close requests, the sizes
// the windows snap to and the result list's total.
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/LanguageGlobals.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/crafting/ItemOfferWindows.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/trading/UIParaItemPurchaseWnd.h"
#include "windows/trading/UIParaItemShopWnd.h"
#include "windows/trading/UIParaResultWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using ParaChatLines = std::vector<std::pair<std::string, uint32_t>>;

class ParaShop : public ItemWindowFixture
{
protected:
    ParaShop()
    {
        ItemOfferWindows::RegisterWindowClasses();
        ItemOfferWindows::InstallHooks();
        g_sessionMgr.m_weight = 0;
        g_sessionMgr.m_maxWeight = 100000;
    }
    ~ParaShop() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
    }
    // One of the market's goods as the market list adds it: stock -1 is unlimited.
    static void Goods(int itemId, int price, int type, int stock, uint16_t unitWeight)
    {
        CSessionMgr::ShopEntry e;
        e.index = -1;
        e.basePrice = e.price = price;
        e.type = type;
        e.identified = 1;
        e.idText = std::to_string(itemId);
        g_sessionMgr.AddNpcShopEntry(e, stock, unitWeight);
    }
    void Open()
    {
        shop = dynamic_cast<UIParaItemShopWnd*>(g_windowMgr.MakeWindow(WID_PARA_ITEM_SHOP));
        cart = dynamic_cast<UIParaItemPurchaseWnd*>(g_windowMgr.MakeWindow(WID_PARA_ITEM_PURCHASE));
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(cart, nullptr);
        for (UIWindow* w : {static_cast<UIWindow*>(shop), static_cast<UIWindow*>(cart)})
        {
            w->SendMsg(nullptr, NpcDealParts::kMsgModeSet, 0);
            w->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        }
    }
    // A drag of amount pieces of the shop's item, as the count dialog leaves it, taken
    // into the cart.
    void AddToCart(int itemId, int type, int amount)
    {
        SDragState& drag = mode.m_drag;
        drag = SDragState();
        drag.sourceKind = UIItemBaseWnd::SOURCE_SHOP_LIST;
        drag.itemNumber = -1;
        drag.idText = std::to_string(itemId);
        drag.typeCode = type;
        drag.count = amount;
        cart->SendMsg(nullptr, UIItemBaseWnd::kMsgCompleteMove, amount);
    }
    static ParaChatLines Chat()
    {
        ParaChatLines lines = RecordingChatWnd::s_lines;
        RecordingChatWnd::s_lines.clear();
        return lines;
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data};
    UIParaItemShopWnd* shop = nullptr;
    UIParaItemPurchaseWnd* cart = nullptr;
    ScopedRestore<int> money{g_playerParams.money, 1000000};
    ScopedRestore<int> service{g_serviceType, 1};
};

constexpr uint32_t kParaRed = 0x0000FF;

} // namespace

TEST_F(ParaShop, TheCartCutsToTheMostOfOneItemAndTheStockAndRefusesWhatCannotBeCarriedOrPaid)
{
    const struct
    {
        const char* what;
        int held;  // already in the cart
        int stock; // -1: unlimited
        int price;
        uint16_t unitWeight;
        int money;
        int carried;
        int dragged;
        int inCart; // afterwards
        ParaChatLines chat;
    } cases[] = {
        {"40,000 into an empty cart add 30,000", 0, -1, 1, 0, 1000000, 0, 40000, 30000, {{"m1704", kParaRed}}},
        {"the cart's own amount counts", 29990, -1, 1, 0, 1000000, 0, 20, 30000, {{"m1704", kParaRed}}},
        {"the stock cuts what is left", 0, 7, 1, 0, 1000000, 0, 10, 7, {{"m2531", kParaRed}}},
        {"too little money", 0, -1, 100, 0, 999, 0, 10, 0, {{"m55", kParaRed}}},
        {"money for exactly that", 0, -1, 100, 0, 1000, 0, 10, 10, {}},
        // 30,000 x 3 is 90,000: taken in 16 bits it would be 24,464 and pass.
        {"a heavy order past 16 bits is refused", 0, -1, 1, 3, 1000000, 20000, 30000, 0, {{"m2536", kParaRed}}},
        {"what is carried and in the cart count", 10, -1, 1, 10, 1000000, 99801, 10, 10, {{"m2536", kParaRed}}},
        {"weight up to the most is taken", 0, -1, 1, 10, 1000000, 99900, 10, 10, {}},
    };
    for (const auto& c : cases)
    {
        Reset();
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_playerParams.money = c.money;
        g_sessionMgr.m_weight = c.carried;
        Goods(501, c.price, 0, c.stock, c.unitWeight);
        Open();
        if (c.held)
            AddToCart(501, 0, c.held);
        Chat();
        AddToCart(501, 0, c.dragged);
        EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), c.inCart) << c.what;
        EXPECT_EQ(Chat(), c.chat) << c.what;
        EXPECT_EQ(mode.m_drag.sourceKind, 0) << c.what << ": the drag ends";
    }
}

TEST_F(ParaShop, ASecondOnePieceItemIsRefusedAndAddedGoodsLeaveTheList)
{
    Goods(1201, 300, 5, -1, 0);
    Goods(501, 10, 0, 20, 0);
    Open();
    AddToCart(1201, 5, 1);
    Chat();
    AddToCart(1201, 5, 1);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("1201"), 1);
    EXPECT_EQ(Chat(), (ParaChatLines{{"m119", kParaRed}}));
    AddToCart(501, 0, 15);
    EXPECT_EQ(g_sessionMgr.GetNpcShopAmountById(g_sessionMgr.GetBuyListItemById("501")), 5);
    EXPECT_EQ(cart->TotalLabel()->m_fullText, std::string("Total : 450 Vodo"));
    ASSERT_EQ(shop->m_itemList.size(), 2U);
    EXPECT_EQ(shop->m_itemList.back().count, 5);
}

TEST_F(ParaShop, GoodsGoBackFromTheCartAtOnceOrThroughTheCountDialog)
{
    Goods(501, 10, 0, 20, 0);
    Open();
    AddToCart(501, 0, 12);
    ASSERT_EQ(cart->m_itemList.size(), 1U);
    // A press on the cart's row starts the drag of the whole entry; many pieces ask first.
    cart->OnLBtnDown(100, UIItemBaseWnd::kGridY + 5);
    UIDragInfo record = DragRecord(shop);
    shop->OnDrop(20, 30, &record);
    auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Purpose(), UIParaItemShopWnd::kTakeBackCountPurpose);
    count->AmountEdit()->SetText("5");
    count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 7);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItemAt(0).count, 13);
    // One piece goes back without a question; any other drag is refused.
    mode.m_drag.sourceKind = UIItemBaseWnd::SOURCE_SHOP_PURCHASE;
    mode.m_drag.idText = "501";
    mode.m_drag.count = 1;
    record = DragRecord(shop);
    shop->OnDrop(20, 30, &record);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 6);
    mode.m_drag.sourceKind = UIItemBaseWnd::SOURCE_INVENTORY;
    shop->OnDrop(20, 30, &record);
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 6);
}

TEST_F(ParaShop, BuyGoesByTheFirstEntrysListAndCancelClosesTheShop)
{
    for (const bool keyed : {false, true})
    {
        Reset();
        mode.sent.clear();
        Goods(501, 10, 0, 20, 0);
        Open();
        AddToCart(501, 0, 2);
        if (keyed)
        {
            ITEM_RECORD first = g_sessionMgr.GetBuyListItemAt(0);
            g_sessionMgr.RemoveBuyListItem(first);
            first.hasIndex = 1;
            first.index = 4;
            g_sessionMgr.AddBuyListItemByKey(first);
        }
        cart->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
        ASSERT_EQ(mode.Requests().size(), 1U);
        EXPECT_EQ(mode.Requests()[0].msg, keyed ? UIParaItemPurchaseWnd::kModeBuyKeyed : UIParaItemPurchaseWnd::kModeBuy);
        EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 0);
        EXPECT_EQ(g_sessionMgr.GetNpcShopItemCount(), 0);
    }
    mode.sent.clear();
    Goods(501, 10, 0, 20, 0);
    cart->SendMsg(nullptr, 6, NpcDealParts::kCancelId);
    const auto requests = mode.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].msg, UIParaItemPurchaseWnd::kModeCloseShop);
    EXPECT_EQ(requests[1].msg, NpcDealParts::kModeCloseDeal);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItemCount(), 0);
}

TEST_F(ParaShop, AllThreeWindowsSnapTheirSizes)
{
    Open();
    auto* result = dynamic_cast<UIParaResultWnd*>(g_windowMgr.MakeWindow(WID_PARA_RESULT));
    ASSERT_NE(result, nullptr);
    const struct
    {
        int w, h, snappedW, snappedH;
    } cases[] = {{300, 200, 280, 184}, {100, 50, 248, 120}, {400, 400, 312, 312}, {311, 335, 280, 312}};
    for (const auto& c : cases)
    {
        shop->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, c.w, c.h);
        cart->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemPurchaseWnd::kGripBottom, c.w, c.h);
        result->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, c.w, c.h);
        for (UIWindow* w : {static_cast<UIWindow*>(shop), static_cast<UIWindow*>(cart), static_cast<UIWindow*>(result)})
        {
            EXPECT_EQ(w->m_width, c.snappedW) << w->m_id << " asked " << c.w;
            EXPECT_EQ(w->m_height, c.snappedH) << w->m_id << " asked " << c.h;
        }
        EXPECT_EQ(cart->m_visibleRows, (c.snappedH - 38) / 32);
        // The result window stands in the middle of the 800 x 600 screen.
        EXPECT_EQ(result->m_x, (800 - c.snappedW) / 2);
        EXPECT_EQ(result->m_y, (600 - c.snappedH) / 2);
    }
}

TEST_F(ParaShop, PricesCarryTheLetterOfTheServiceInTheCashView)
{
    const struct
    {
        int service;
        int portal;
        bool cash;
        const char* letter;
    } cases[] = {{1, 0, false, "Z"}, {6, 0, true, "K"}, {3, 0, true, "P"}, {0, 1, true, "H"}, {0, 0, true, "C"}};
    ScopedRestore<int> portal{g_shopSession.isPortalAccount, 0};
    for (const auto& c : cases)
    {
        g_serviceType = c.service;
        g_shopSession.isPortalAccount = c.portal;
        EXPECT_STREQ(UIParaItemShopWnd::PriceLetter(c.cash), c.letter) << c.service;
    }
    ITEM_RECORD item;
    item.basePrice = item.price = 4500;
    EXPECT_EQ(UIParaItemShopWnd::PriceText(item, "Z"), " 4,500 Z");
    item.basePrice = 5000;
    EXPECT_EQ(UIParaItemShopWnd::PriceText(item, "Z"), " 5000 -> 4,500 Z");
}

TEST_F(ParaShop, TheResultListTotalsItsEntriesAndOkClosesTheShop)
{
    auto* result = dynamic_cast<UIParaResultWnd*>(g_windowMgr.MakeWindow(WID_PARA_RESULT));
    ASSERT_NE(result, nullptr);
    ITEM_RECORD bought;
    bought.index = -1;
    bought.itemIdText = "501";
    bought.count = 3;
    bought.damaged = 1;
    result->AddItem(bought, 400);
    bought.itemIdText = "502";
    bought.count = 1;
    result->AddItem(bought, 34);
    result->SendMsg(nullptr, NpcDealParts::kMsgModeSet, 184);
    result->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
    EXPECT_EQ(result->TotalLabel()->m_fullText, std::string("Total : 1,234 Vodo"));
    EXPECT_EQ(result->m_height, 184);
    ASSERT_EQ(result->m_itemList.size(), 2U);
    EXPECT_EQ(result->m_itemList[0].GetItemId(), 501);
    EXPECT_EQ(result->m_itemList[0].damaged, 0) << "the egg flag is cleared";
    EXPECT_EQ(result->m_itemList[1].basePrice, 34);
    result->SendMsg(nullptr, UIItemBaseWnd::kMsgLayout);
    EXPECT_EQ(result->TotalLabel()->m_fullText, std::string("Total : 0 Vodo"));
    result->SendMsg(nullptr, 6, UIParaResultWnd::kOkId);
    const auto requests = mode.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].msg, UIParaResultWnd::kModeCloseShop);
    EXPECT_EQ(requests[1].msg, UIParaResultWnd::kModeCloseDeal);
}
