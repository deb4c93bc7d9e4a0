// The barter market and its cart (334, 335) and the expanded pair (341, 342) over the
// barter managers: rows dragged into the cart and back, every refusal of an addition and
// of the buy button in its order, the materials test on a copy of the inventory, the
// size snapping and the buy buttons' balloons.
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/BarterFixture.h"

#include "controls/gauges/UIResizer.h"
#include "tests/support/BalloonRecorder.h"
#include "tests/support/ScopeExit.h"
#include "ui/UIRectInfo.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "game/mode/SDragState.h"
#include "windows/trading/UIBarterItemPurchaseWnd.h"
#include "windows/trading/UIBartermarketWnd.h"
#include "windows/trading/UIExpandedBarterItemPurchaseWnd.h"
#include "windows/trading/UIExpandedBarterPurchaseButton.h"
#include "windows/trading/UIExpandedBartermarketWnd.h"
#include "windows/trading/UIPurchaseButton.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

BarterMarketItem Offer(int index, int itemId, int type, int stock, int payItemId, int payAmount, int weight = 0)
{
    BarterMarketItem r;
    r.index = index;
    r.itemIdText = std::to_string(itemId);
    r.typeCode = type;
    r.count = stock;
    r.noLimit = stock == -1;
    r.payItemId = payItemId;
    r.payAmount = payAmount;
    r.weight = weight;
    return r;
}

ExpandedBarterMarketItem Expanded(int index, int itemId, int type, int stock, int vodo,
                                  std::vector<ExpandedBarterMarketItem::RequiredItem> materials, float weight = 0)
{
    ExpandedBarterMarketItem r;
    r.index = index;
    r.itemIdText = std::to_string(itemId);
    r.typeCode = type;
    r.count = stock;
    r.price = vodo;
    r.weight = weight;
    r.required = std::move(materials);
    return r;
}

std::vector<int> Counts(const std::vector<BarterMarketItem>& rows)
{
    std::vector<int> out;
    for (const auto& r : rows)
        out.push_back(r.count);
    return out;
}

class BarterWindows : public BarterFixture
{
protected:
    void OpenMarket(const std::vector<BarterMarketItem>& offers)
    {
        g_barterMarketItemMgr.Clear();
        for (const auto& o : offers)
            g_barterMarketItemMgr.AddItem(o);
        for (int id : {WID_BARTERMARKET, WID_BARTER_ITEM_PURCHASE})
            if (UIWindow* w = g_windowMgr.MakeWindow(id))
                w->SendMsg(nullptr, 23);
        market = Window<UIBartermarketWnd>(WID_BARTERMARKET);
        cart = Window<UIBarterItemPurchaseWnd>(WID_BARTER_ITEM_PURCHASE);
        ASSERT_NE(market, nullptr);
        ASSERT_NE(cart, nullptr);
    }
    void OpenExpanded(const std::vector<ExpandedBarterMarketItem>& offers)
    {
        g_expandedBarterMarketItemMgr.Clear();
        for (const auto& o : offers)
            g_expandedBarterMarketItemMgr.AddItem(o);
        for (int id : {WID_EXPANDED_BARTERMARKET, WID_EXPANDED_BARTER_ITEM_PURCHASE})
            if (UIWindow* w = g_windowMgr.MakeWindow(id))
                w->SendMsg(nullptr, 23);
        xmarket = Window<UIExpandedBartermarketWnd>(WID_EXPANDED_BARTERMARKET);
        xcart = Window<UIExpandedBarterItemPurchaseWnd>(WID_EXPANDED_BARTER_ITEM_PURCHASE);
        ASSERT_NE(xmarket, nullptr);
        ASSERT_NE(xcart, nullptr);
    }

    UIBartermarketWnd* market = nullptr;
    UIBarterItemPurchaseWnd* cart = nullptr;
    UIExpandedBartermarketWnd* xmarket = nullptr;
    UIExpandedBarterItemPurchaseWnd* xcart = nullptr;
};

} // namespace

TEST_F(BarterWindows, RowsMoveIntoTheCartAndBackAndASoldOutRowLeavesTheMarket)
{
    OpenMarket({Offer(1, 801, 3, 5, 7001, 2), Offer(2, 802, 3, -1, 7002, 1)});
    Move(market, 0, 32, cart, "3");
    EXPECT_EQ(Counts(cart->Entries()), (std::vector<int>{3}));
    EXPECT_EQ(Counts(market->Entries()), (std::vector<int>{2, -1}));
    Move(market, 1, 32, cart, "40");
    EXPECT_EQ(Counts(cart->Entries()), (std::vector<int>{3, 40}));
    EXPECT_EQ(Counts(market->Entries()), (std::vector<int>{2, -1})) << "no limit, no stock change";
    // The rest of the first row's stock: it leaves the market list.
    Move(market, 0, 32, cart, "9");
    EXPECT_EQ(Counts(cart->Entries()), (std::vector<int>{5, 40}));
    EXPECT_EQ(market->Entries().size(), 1u);
    EXPECT_EQ(g_barterMarketItemMgr.GetCostMap(), (std::map<int, int64_t>{{7001, 10}, {7002, 40}}));

    // Back: 2 of the 5 through the count window, cut to what the cart holds.
    Move(cart, 0, 32, market, "2");
    EXPECT_EQ(Counts(cart->Entries()), (std::vector<int>{3, 40}));
    EXPECT_EQ(Counts(market->Entries()), (std::vector<int>{-1, 2}));
    Move(cart, 0, 32, market, "99");
    EXPECT_EQ(Counts(cart->Entries()), (std::vector<int>{40}));
    EXPECT_EQ(Counts(market->Entries()), (std::vector<int>{-1, 5}));
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0) << "every move ends the drag";
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), Lines{});
}

TEST_F(BarterWindows, AnAdditionIsRefusedAtItsFirstFailingCheck)
{
    const struct
    {
        const char* what;
        BarterMarketItem offer;
        std::function<void()> before; // after the drag starts
        const char* typed;
        int times;
        Lines lines;
        int inCart;
    } cases[] = {
        {"gone from the market", Offer(1, 801, 3, 5, 7001, 2), [] { g_barterMarketItemMgr.Clear(); }, "1", 1,
         {"m3554"}, 0},
        {"paid with an equipped item", Offer(1, 801, 3, 5, 7001, 2),
         [] {
             ITEM_RECORD worn = HeldItemRecord(9, 7001, 5, 1);
             g_sessionMgr.SetEquipItem(2, worn);
         },
         "1", 1, {"m3665"}, 0},
        {"a second equipment piece", Offer(1, 801, 5, 5, 7001, 2), nullptr, nullptr, 2, {"m119"}, 1},
        {"a second piece of type 18", Offer(1, 801, 18, 5, 7001, 2), nullptr, nullptr, 2, {"m3569"}, 1},
        {"too heavy: 40 free, 15 each, 3 wanted", Offer(1, 801, 3, 5, 7001, 2, 15),
         [] { g_sessionMgr.m_weight = 960; }, "3", 1, {"m56"}, 0},
        {"two fit the same weight", Offer(1, 801, 3, 5, 7001, 2, 15), [] { g_sessionMgr.m_weight = 960; }, "2", 1,
         {}, 2},
        {"more than 30,000 of one item", Offer(1, 801, 3, -1, 7001, 1), nullptr, "20000", 2, {"m1704 30000"},
         20000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Empty();
        g_sessionMgr.m_weight = 0;
        OpenMarket({c.offer});
        for (int i = 0; i < c.times; ++i)
        {
            market->OnLBtnDown(50, 22);
            if (c.before && i == c.times - 1)
                c.before();
            UIDragInfo record;
            map.mode.m_drag.ToRecord(&record);
            cart->OnDrop(60, 40, &record);
            auto* count = Window<UIItemDropCntWnd>(WID_ITEM_DROP_CNT);
            if (c.typed && count && count->m_show)
            {
                count->AmountEdit()->SetText(c.typed);
                count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
            }
        }
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines);
        const int held = g_barterMarketItemMgr.GetCartSize() ? g_barterMarketItemMgr.GetCartList()[0].count : 0;
        EXPECT_EQ(held, c.inCart);
        EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
        CloseAll();
    }
}

TEST_F(BarterWindows, TheBuyButtonChecksRoomThenWhatIsPaidThenTheMostHeld)
{
    const struct
    {
        const char* what;
        int newKinds;    // unlimited offers of items not held, one piece each
        int paidHeld;    // pieces of the payment item held (the cart needs 10)
        int heldOfOffer; // pieces of the first offered item held
        Lines lines;
    } cases[] = {
        {"fits", 0, 10, 0, {}},
        {"one kind too many", 99, 10, 0, {"m3568"}},
        {"exactly full", 98, 10, 0, {}},
        {"one payment item short", 0, 9, 0, {"m3556"}},
        {"more than 30,000 held", 0, 10, 29996, {"m3567 30000"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Empty();
        std::vector<BarterMarketItem> offers{Offer(1, 801, 3, -1, 7001, 2)};
        for (int i = 0; i < c.newKinds; ++i)
            offers.push_back(Offer(10 + i, 2000 + i, 3, -1, 0, 0));
        OpenMarket(offers);
        Held(1, 7001, c.paidHeld);
        if (c.heldOfOffer)
            Held(2, 801, c.heldOfOffer);
        for (const auto& o : offers)
        {
            BarterMarketItem row = o;
            row.count = o.index == 1 ? 5 : 1;
            g_barterMarketItemMgr.AddToCart(row);
        }
        NumberedMsgStrings::TakeLines();
        const bool passed = cart->ValidatePurchase();
        EXPECT_EQ(passed, c.lines.empty());
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines);
        // A failed check takes the cancel path: the shop windows close and the cart empties.
        EXPECT_EQ(g_barterMarketItemMgr.GetCartSize() == 0, !passed);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(Open(WID_BARTERMARKET), passed);
        CloseAll();
    }
}

TEST_F(BarterWindows, TakingBackWhatTheCartNoLongerHoldsFails)
{
    OpenMarket({Offer(1, 801, 3, 5, 7001, 2)});
    Move(market, 0, 32, cart, "1");
    cart->OnLBtnDown(50, 22);
    g_barterMarketItemMgr.RemoveFromCart(cart->Entries()[0]);
    UIDragInfo record;
    map.mode.m_drag.ToRecord(&record);
    market->OnDrop(60, 40, &record);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), Lines{"m3554"});
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    // Drops from elsewhere are ended quietly.
    map.mode.StartItemDrag(UIItemBaseWnd::SOURCE_INVENTORY, HeldItemRecord(3, 900, 3, 2), 2, -1);
    market->OnDrop(60, 40, &record);
    cart->OnDrop(60, 40, &record);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), Lines{});
}

TEST_F(BarterWindows, TheWindowsSnapToTheirSizes)
{
    OpenMarket({});
    const struct
    {
        int askW, askH, marketW, marketH, cartH;
    } cases[] = {{200, 100, 248, 120, 120}, {249, 151, 280, 120, 120}, {311, 152, 280, 152, 152},
                 {312, 335, 312, 312, 312}, {900, 900, 312, 312, 312}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.askW) + "x" + std::to_string(c.askH));
        market->SendMsg(nullptr, 14, UIResizer::BOTTOM_RIGHT, c.askW, c.askH);
        cart->SendMsg(nullptr, 14, UIResizer::BOTTOM, c.askW, c.askH);
        EXPECT_EQ(market->m_width, c.marketW);
        EXPECT_EQ(market->m_height, c.marketH);
        EXPECT_EQ(market->m_visibleRows, (c.marketH - 46) / 32);
        EXPECT_EQ(cart->m_height, c.cartH);
        EXPECT_EQ(cart->m_visibleRows, (c.cartH - 38) / 32);
    }
    // The expanded pair: heights within 366..549 cut to 64s; the market's width within 366..439.
    OpenExpanded({});
    const struct
    {
        int askW, askH, width, height;
    } expanded[] = {{300, 300, 366, 320}, {400, 400, 400, 384}, {600, 600, 439, 512}};
    for (const auto& c : expanded)
    {
        xmarket->SendMsg(nullptr, 14, UIResizer::BOTTOM_RIGHT, c.askW, c.askH);
        xcart->SendMsg(nullptr, 14, UIResizer::BOTTOM, c.askW, c.askH);
        EXPECT_EQ(xmarket->m_width, c.width);
        EXPECT_EQ(xmarket->m_height, c.height);
        EXPECT_EQ(xcart->m_width, 366) << "the cart keeps its width";
        EXPECT_EQ(xcart->m_height, c.height);
        EXPECT_EQ(xcart->m_visibleRows, (c.height - 46) / 64);
    }
}

TEST_F(BarterWindows, TheBuyBalloonListsWhatTheCartCostsAndCutsLongLists)
{
    OpenMarket({});
    int lines = 0;
    EXPECT_EQ(UIPurchaseButton::BalloonText(&lines), "");
    for (int i = 0; i < 31; ++i)
    {
        g_barterMarketItemMgr.AddItem(Offer(i, 3000 + i, 3, -1, 7000 + i, 2));
        BarterMarketItem row = Offer(i, 3000 + i, 3, 3, 7000 + i, 2);
        g_barterMarketItemMgr.AddToCart(row);
    }
    const std::string text = UIPurchaseButton::BalloonText(&lines);
    EXPECT_EQ(lines, 30);
    const std::string first = text.substr(0, text.find('\n'));
    EXPECT_EQ(first.substr(first.size() - 2), " 6") << "3 pieces at 2 each";
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "...");

    g_expandedBarterMarketItemMgr.AddToCart(Expanded(1, 801, 3, 2, 1500, {{7001, 7, 2, 4}, {7002, 0, 1, 3}}));
    const std::string expanded = UIExpandedBarterPurchaseButton::BalloonText(&lines);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(expanded.substr(0, 3), "+7 ");
    EXPECT_EQ(expanded.substr(expanded.rfind('\n') + 1), "m3699 3000");

    // Thirty materials are listed; the thirty-first gives "..." and the vodo total follows.
    g_expandedBarterMarketItemMgr.Clear();
    std::vector<ExpandedBarterMarketItem::RequiredItem> many;
    for (int i = 0; i < 32; ++i)
        many.push_back({8000 + i, 0, 1, 3});
    g_expandedBarterMarketItemMgr.AddToCart(Expanded(1, 801, 3, 1, 10, many));
    const std::string cut = UIExpandedBarterPurchaseButton::BalloonText(&lines);
    EXPECT_EQ(lines, 31);
    std::vector<std::string> shown;
    for (size_t at = 0, next = 0; next != std::string::npos; at = next + 1)
    {
        next = cut.find('\n', at);
        shown.push_back(cut.substr(at, next == std::string::npos ? next : next - at));
    }
    ASSERT_EQ(shown.size(), 32u);
    EXPECT_EQ(shown[29], "m3553 " + BarterWindowParts::ItemName(8029) + " 1");
    EXPECT_EQ(shown[30], "...");
    EXPECT_EQ(shown[31], "m3699 10");
}

TEST_F(BarterWindows, ExpandedAdditionsCheckMaterialsTheOfferCapWeightAndVodo)
{
    const struct
    {
        const char* what;
        ExpandedBarterMarketItem offer;
        std::function<void()> setUp;
        const char* typed;
        int times;
        Lines lines;
        int inCart;
    } cases[] = {
        {"vodo short: 2 x 1,500 with 2,999", Expanded(1, 801, 3, -1, 1500, {}),
         [] { g_playerParams.money = 2999; }, "2", 1, {"m55"}, 0},
        {"vodo enough", Expanded(1, 801, 3, -1, 1500, {}), [] { g_playerParams.money = 3000; }, "2", 1, {}, 2},
        {"an equipped material with no spare piece", Expanded(1, 801, 3, -1, 0, {{7001, 4, 1, 5}}),
         [] {
             ITEM_RECORD worn = HeldItemRecord(9, 7001, 5, 1);
             worn.refineLevel = 6;
             g_sessionMgr.SetEquipItem(2, worn);
         },
         "1", 1, {"m3665"}, 0},
        {"an equipped material with a spare refined piece", Expanded(1, 801, 3, -1, 0, {{7001, 4, 1, 5}}),
         [] {
             ITEM_RECORD worn = HeldItemRecord(9, 7001, 5, 1);
             worn.refineLevel = 6;
             g_sessionMgr.SetEquipItem(2, worn);
             BarterFixture::Held(3, 7001, 1, 5, 5);
         },
         "1", 1, {}, 1},
        {"a held item whose index is a material's id refuses nothing",
         Expanded(1, 801, 3, -1, 0, {{40, 0, 1, 3}}), [] { BarterFixture::Held(40, 5555, 1); }, "1", 1, {}, 1},
        {"more than 30,000 of one offer", Expanded(1, 801, 3, -1, 0, {}), nullptr, "20000", 2, {"m3692 30000"},
         20000},
        {"too heavy", Expanded(1, 801, 3, -1, 0, {}, 400.0f), nullptr, "3", 1, {"m56"}, 0},
        {"a second equipment piece", Expanded(1, 801, 5, -1, 0, {}), nullptr, nullptr, 2, {"m119"}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Empty();
        g_playerParams.money = 100000;
        OpenExpanded({c.offer});
        if (c.setUp)
            c.setUp();
        for (int i = 0; i < c.times; ++i)
            Move(xmarket, 0, 64, xcart, c.typed);
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines);
        const auto& inCart = g_expandedBarterMarketItemMgr.GetCartList();
        EXPECT_EQ(inCart.empty() ? 0 : inCart[0].count, c.inCart);
        EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
        CloseAll();
    }
}

TEST_F(BarterWindows, ASoldOutExpandedRowStaysListedAndCannotBeDragged)
{
    OpenExpanded({Expanded(1, 801, 3, 2, 0, {{7001, 0, 1, 3}}), Expanded(2, 802, 3, -1, 0, {})});
    Move(xmarket, 0, 64, xcart, "2");
    ASSERT_EQ(xmarket->Entries().size(), 2u);
    EXPECT_EQ(xmarket->Entries()[0].count, 0);
    xmarket->OnLBtnDown(50, 22);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), Lines{"m3557"});
    // Taken back, one piece at a time without the count window.
    xcart->OnLBtnDown(50, 22);
    map.mode.m_drag.count = 1;
    UIDragInfo record;
    map.mode.m_drag.ToRecord(&record);
    xmarket->OnDrop(60, 40, &record);
    EXPECT_EQ(xmarket->Entries()[0].count, 1);
    EXPECT_EQ(g_expandedBarterMarketItemMgr.GetCartCount(1), 1);
    EXPECT_EQ(g_expandedBarterMarketItemMgr.GetRequirements().at(0).amount, 1);
}

TEST_F(BarterWindows, TheExpandedBuyCheckPaysMaterialsFromACopyLowestRefineFirst)
{
    const struct
    {
        const char* what;
        std::vector<ExpandedBarterMarketItem::RequiredItem> materials; // per piece; 2 pieces wanted
        std::vector<std::pair<int, int>> held;                         // (refine, count) of item 7001
        bool passes;
    } cases[] = {
        {"refine 0 takes any level", {{7001, 0, 2, 3}}, {{0, 1}, {9, 3}}, true},
        {"refine 7 takes 7 and more only", {{7001, 7, 2, 3}}, {{0, 10}, {7, 2}, {8, 1}}, false},
        {"refine 7 covered", {{7001, 7, 2, 3}}, {{6, 10}, {7, 2}, {9, 2}}, true},
        {"two materials cannot pay with the same pieces", {{7001, 0, 2, 3}, {7001, 5, 1, 3}}, {{5, 4}, {0, 1}},
         false},
        {"two materials from different pieces", {{7001, 0, 2, 3}, {7001, 5, 1, 3}}, {{0, 4}, {5, 2}}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Empty();
        OpenExpanded({Expanded(1, 801, 3, -1, 0, c.materials)});
        int index = 1;
        for (const auto& [refine, count] : c.held)
            Held(index++, 7001, count, refine, 4);
        ExpandedBarterMarketItem row = Expanded(1, 801, 3, 2, 0, c.materials);
        g_expandedBarterMarketItemMgr.AddToCart(row);
        NumberedMsgStrings::TakeLines();
        EXPECT_EQ(xcart->ValidatePurchase(), c.passes);
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.passes ? Lines{} : Lines{"m3556"});
        EXPECT_EQ(g_sessionMgr.CountInventoryItemsById(7001), [&] {
            int n = 0;
            for (const auto& h : c.held)
                n += h.second;
            return n;
        }()) << "the inventory itself is not touched";
        CloseAll();
    }
}

TEST_F(BarterWindows, ARestoredPairSnapsItsSavedRectAndABadRecordTakesTheDefault)
{
    using Rect = std::vector<int>; // x, y, width, height
    const struct
    {
        const char* what;
        Rect savedShop, savedCart, shop, cart;
    } cases[] = {
        {"a width of 300 comes back 280", {30, 40, 300, 200}, {400, 50, 300, 170}, {30, 40, 280, 184},
         {400, 50, 280, 152}},
        {"a record that narrows to 248 holds", {30, 40, 248, 120}, {400, 50, 248, 120}, {30, 40, 248, 120},
         {400, 50, 248, 120}},
        {"too small: the defaults", {30, 40, 100, 200}, {400, 50, 280, 60}, {0, 120, 280, 312},
         {280, 280, 280, 152}},
    };
    const auto save = [](UILayoutId id, const Rect& r) {
        UIRectInfo& info = g_windowMgr.Layout(id);
        info.x = r[0];
        info.y = r[1];
        info.width = r[2];
        info.height = r[3];
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        save(LAYOUT_ITEM_SHOP, c.savedShop);
        save(LAYOUT_ITEM_PURCHASE, c.savedCart);
        OpenMarket({});
        EXPECT_EQ((Rect{market->m_x, market->m_y, market->m_width, market->m_height}), c.shop);
        EXPECT_EQ(market->m_visibleRows, (c.shop[3] - 46) / 32);
        EXPECT_EQ((Rect{cart->m_x, cart->m_y, cart->m_width, cart->m_height}), c.cart);
        EXPECT_EQ(cart->m_visibleRows, (c.cart[3] - 38) / 32);
        // The buttons sit on the cart's bottom bar whatever size it came back at.
        EXPECT_EQ((Rect{cart->BuyButton()->m_x, cart->BuyButton()->m_y}), (Rect{c.cart[2] - 106, c.cart[3] - 24}));
        CloseAll();
    }
}

TEST_F(BarterWindows, RightClickDescribesTheOfferOrWhatItCostsAndPointingShowsThePrice)
{
    // The description window is one of the character windows.
    EquipWindows::RegisterWindowClasses();
    const ScopeExit unregister(
        []
        {
            TestAccess<UIWindowMgr>::Reset(g_windowMgr);
            UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        });
    BalloonRecorder balloons;
    OpenMarket({Offer(1, 801, 3, 5, 7001, 2)});
    Move(market, 0, 32, cart, "3");
    const auto described = [](UIWindow* w, int x, int y) {
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        g_windowMgr.ProcessInput();
        w->OnRBtnDown(x, y);
        auto* shown = Window<UIItemCollectionWnd>(WID_ITEM_COLLECTION);
        return shown ? shown->Item().GetItemId() : 0;
    };
    // The icon column shows the offer; the name and the price show the item paid with.
    EXPECT_EQ(described(market, 50, 22), 801);
    EXPECT_EQ(described(market, 100, 22), 7001);
    EXPECT_EQ(described(market, 240, 40), 7001);
    EXPECT_EQ(described(market, 100, 16), 0) << "the title bar";
    EXPECT_EQ(described(cart, 50, 22), 801);
    EXPECT_EQ(described(cart, 240, 22), 7001);

    const std::string paid = BarterWindowParts::ItemName(7001);
    market->OnMouseHover(100, 22);
    cart->OnMouseHover(100, 22);
    EXPECT_EQ(balloons.texts, (Lines{"m3553 " + paid + " 2", "m3553 " + paid + " 6"}))
        << "one piece costs 2; the cart's 3 cost 6";

    // The expanded rows: the upper line's icon is the offer, the lower line's cells the
    // materials with their refine levels; the balloon lists them.
    OpenExpanded({Expanded(1, 801, 3, -1, 1500, {{7001, 7, 2, 4}, {7002, 0, 1, 3}})});
    Move(xmarket, 0, 64, xcart, "2");
    EXPECT_EQ(described(xmarket, 50, 22), 801);
    EXPECT_EQ(described(xmarket, 90, 60), 7001);
    EXPECT_EQ(Window<UIItemCollectionWnd>(WID_ITEM_COLLECTION)->Item().refineLevel, 7);
    EXPECT_EQ(described(xmarket, 130, 60), 7002);
    EXPECT_EQ(described(xmarket, 90, 30), 0) << "the name of the upper line";
    EXPECT_EQ(described(xcart, 130, 60), 7002);
    balloons.texts.clear();
    xmarket->OnMouseHover(50, 22);
    xcart->OnMouseHover(50, 22);
    xmarket->OnMouseHover(100, 22);
    const std::string first = BarterWindowParts::ItemName(7001), second = BarterWindowParts::ItemName(7002);
    EXPECT_EQ(balloons.texts, (Lines{"+7 m3553 " + first + " 2\nm3553 " + second + " 1",
                                     "+7 m3553 " + first + " 4\nm3553 " + second + " 2"}))
        << "the cart's counts are for its 2 pieces; right of the icon nothing shows";
}

TEST_F(BarterWindows, TheExpandedCartShowsMaterialTotalsPastTheRangeOfAnInt)
{
    // 100,000 of a material per piece, 30,000 pieces wanted: three thousand million.
    OpenExpanded({Expanded(1, 801, 3, -1, 0, {{7001, 0, 100000, 3}})});
    Move(xmarket, 0, 64, xcart, "30000");
    const std::string first = BarterWindowParts::ItemName(7001);
    text.draws.clear();
    xcart->OnDraw();
    const Lines drawn = text.Texts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "3000000000"), drawn.end()) << ::testing::PrintToString(drawn);
    text.draws.clear();
    xmarket->OnDraw();
    const Lines market = text.Texts();
    EXPECT_NE(std::find(market.begin(), market.end(), "100000"), market.end()) << "the market shows one piece's";
    BalloonRecorder balloons;
    xcart->OnMouseHover(50, 22);
    EXPECT_EQ(balloons.texts, (Lines{"m3553 " + first + " 3000000000"}));
}

TEST_F(BarterWindows, TheExpandedPairClosesTheBankOpensSideBySideAndGoesAsOne)
{
    std::vector<std::string> printed;
    g_uiManagerHooks.printChatLine = [&](const char* text, uint32_t colour) {
        printed.push_back(std::string(text) + " " + std::to_string(colour));
    };
    UIManagerFixture::Open(WID_BANK_NEW);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_EXPANDED_BARTER_ITEM_PURCHASE), nullptr) << "not beside the bank";
    UIWindow* shop = g_windowMgr.MakeWindow(WID_EXPANDED_BARTERMARKET);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Open(WID_BANK_NEW)) << "the market closes the bank";
    EXPECT_EQ(printed, (Lines{"m3966 255"}));
    UIWindow* purchase = g_windowMgr.MakeWindow(WID_EXPANDED_BARTER_ITEM_PURCHASE);
    ASSERT_NE(purchase, nullptr);
    using Rect = std::vector<int>;
    EXPECT_EQ((Rect{shop->m_x, shop->m_y, shop->m_width, shop->m_height}), (Rect{200, 200, 366, 366}));
    EXPECT_EQ((Rect{purchase->m_x, purchase->m_y, purchase->m_width, purchase->m_height}),
              (Rect{586, 200, 366, 366}));

    // Either close box takes the other window with it.
    g_windowMgr.DeleteWindow(WID_EXPANDED_BARTERMARKET);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_EXPANDED_BARTER_ITEM_PURCHASE));
    OpenExpanded({});
    g_windowMgr.DeleteWindow(WID_EXPANDED_BARTER_ITEM_PURCHASE);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_EXPANDED_BARTERMARKET));
}

TEST_F(BarterWindows, TheExpandedListsPageAndWheelByWholeRows)
{
    std::vector<ExpandedBarterMarketItem> offers;
    for (int i = 0; i < 12; ++i)
        offers.push_back(Expanded(i + 1, 801 + i, 3, -1, 0, {}));
    OpenExpanded(offers);
    ASSERT_EQ(xmarket->m_visibleRows, 5);
    // The offer under the pointer on the top row is the one a press picks up.
    const auto topRow = [&] {
        xmarket->OnLBtnDown(50, 22);
        const std::string picked = map.mode.m_drag.idText;
        map.mode.SendMsg(CGameMode::MSG_CANCEL_DRAG);
        return picked;
    };
    const struct
    {
        const char* what;
        std::function<int64_t()> act;
        int64_t moved;
        const char* top;
    } steps[] = {
        {"page down by visible rows - 1", [&] { return xmarket->SendMsg(nullptr, 10); }, 4, "805"},
        {"page down stops at the last page", [&] { return xmarket->SendMsg(nullptr, 10); }, 3, "808"},
        {"page up", [&] { return xmarket->SendMsg(nullptr, 9); }, -4, "804"},
        {"past the top", [&] { return xmarket->SendMsg(nullptr, 7, -5); }, -3, "801"},
        {"two rows down", [&] { return xmarket->SendMsg(nullptr, 7, 2); }, 2, "803"},
        {"a wheel toward the player: 3 rows", [&] { return (xmarket->OnWheel(-120), int64_t{0}); }, 0, "806"},
        {"and back", [&] { return (xmarket->OnWheel(120), int64_t{0}); }, 0, "803"},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.act(), s.moved);
        EXPECT_EQ(topRow(), s.top);
    }
    // A list that fits does not scroll.
    OpenExpanded({Expanded(1, 801, 3, -1, 0, {})});
    xmarket->OnWheel(-120);
    EXPECT_EQ(xmarket->SendMsg(nullptr, 10), 0);
    EXPECT_EQ(topRow(), "801");
}

TEST_F(BarterWindows, TheExpandedBuyCheckCountsRoomAndTheMostHeld)
{
    const struct
    {
        const char* what;
        int newKinds;    // offers of items not held, one piece each
        int heldOfOffer; // pieces of the first offered item held
        Lines lines;
    } cases[] = {
        {"fits", 0, 0, {}},
        {"exactly full", 99, 0, {}},
        {"one kind too many", 100, 0, {"m3568"}},
        {"more than 30,000 held", 0, 29996, {"m3691 30000"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Empty();
        std::vector<ExpandedBarterMarketItem> offers{Expanded(1, 801, 3, -1, 0, {})};
        for (int i = 0; i < c.newKinds; ++i)
            offers.push_back(Expanded(10 + i, 2000 + i, 3, -1, 0, {}));
        OpenExpanded(offers);
        if (c.heldOfOffer)
            Held(2, 801, c.heldOfOffer);
        for (const auto& o : offers)
        {
            ExpandedBarterMarketItem row = o;
            row.count = o.index == 1 ? 5 : 1;
            g_expandedBarterMarketItemMgr.AddToCart(row);
        }
        NumberedMsgStrings::TakeLines();
        EXPECT_EQ(xcart->ValidatePurchase(), c.lines.empty());
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(Open(WID_EXPANDED_BARTERMARKET), c.lines.empty()) << "a failed check closes the shop";
        CloseAll();
    }
}
