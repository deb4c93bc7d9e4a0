// The cash shop over the session's tab lists: loading tabs and pages, the search, the
// cart's rules, the purchase checks and request (0x0848), the drags between the page and
// the cart, and the banner strip's rotation and the script's banners.
#include "app/CModeMgr.h"
#include "app/ClientLuaFunctions.h"
#include "app/net/PacketReader.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/system/Shell.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ShellAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/ui/UIManagerFixture.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/MailModeStub.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "tests/windows/WindowHooksTeardown.h"
#include "ui/UIWindowId.h"
#include "windows/boxes/ScriptFedWindows.h"
#include "windows/cashshop/CashShopPurchase.h"
#include "windows/cashshop/CashShopWindows.h"
#include "windows/cashshop/UICashShopWnd.h"
#include "windows/cashshop/UICashShopWnd_Banner.h"
#include "windows/cashshop/UICashShopWnd_Cart.h"
#include "windows/cashshop/UICashShopWnd_CartItem.h"
#include "windows/cashshop/UICashShopWnd_Item.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

ITEM_RECORD ShopEntry(int id, int price, const std::string& name, uint16_t category)
{
    ITEM_RECORD r;
    r.index = -1;
    r.SetItemId(id);
    r.identified = true;
    r.price = r.basePrice = price;
    r.name = name;
    r.extraValue = category;
    return r;
}

// An entry of the account-limited list: perAccount in all, left still to buy.
ITEM_RECORD LimitedEntry(int id, int price, int perAccount, int left)
{
    ITEM_RECORD r = ShopEntry(id, price, "Limited " + std::to_string(id), 8);
    r.bindOnEquipType = CashShopWindows::kLimitedKind;
    r.count = perAccount;
    r.basePrice = left;
    return r;
}

class CashShop : public UIManagerFixture
{
protected:
    CashShop()
    {
        CashShopWindows::RegisterWindowClasses();
        ScriptFedWindows::InstallHooks();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& p) { packets.push_back(p); });
        g_sessionMgr.ClearCashShopLists();
    }
    ~CashShop() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        RemoveScriptFedHooks();
        UnregisterWindowClasses(CashShopWindows::RegisterWindowClasses);
        g_sessionMgr.ClearCashShopLists();
    }

    static void List(int tab, const std::vector<ITEM_RECORD>& entries)
    {
        g_sessionMgr.m_cashShopTabs[static_cast<size_t>(tab)].assign(entries.begin(), entries.end());
    }
    UICashShopWnd* Open(intptr_t cash = 10000, intptr_t freeCash = 500)
    {
        auto* shop = dynamic_cast<UICashShopWnd*>(g_windowMgr.MakeWindow(WID_CASH_SHOP));
        if (shop)
            shop->SendMsg(nullptr, UICashShopWnd::kOpenBalancesMsg, cash, freeCash);
        mode.boxes.clear();
        return shop;
    }
    static std::vector<int> ShownIds(const UICashShopWnd* shop)
    {
        std::vector<int> ids;
        for (int i = 0; i < UICashShopWnd::kCells; ++i)
            if (shop->Cell(i)->m_show)
                ids.push_back(shop->Cell(i)->Item().GetItemId());
        return ids;
    }
    static std::vector<std::pair<int, int>> CartLines(const UICashShopWnd* shop)
    {
        std::vector<std::pair<int, int>> out;
        for (const ITEM_RECORD& e : shop->Cart()->Entries())
            out.emplace_back(e.GetItemId(), e.count);
        return out;
    }
    static void AddToCart(UICashShopWnd* shop, const ITEM_RECORD& entry, int quantity)
    {
        shop->Cart()->SendMsg(shop, UICashShopWnd_Cart::kAddMsg, reinterpret_cast<intptr_t>(&entry), quantity);
    }

    ScopedDataFolder data;
    NumberedMsgStrings texts{data,
                             {{3312, " %d"}, {2524, " %d"}, {1704, " %d"}, {3771, " %d"}, {3772, " %d %d"},
                              {3659, " %d"}}};
    MailModeStub mode;
    std::vector<Bytes> packets;
};

// A cell's picture is the collection folder's picture of the item's bare resource name,
// identified or not as the entry says; the sprite folder's name would name no file there.
TEST_F(CashShop, CellPicturesAreNamedByTheBareResourceNameInTheCollectionFolder)
{
    ITEM_DESC& desc = ItemDescEntry(12001);
    desc.identifiedResourceName = "lantern";
    desc.unidentifiedResourceName = "jar";
    ITEM_RECORD entry = ShopEntry(12001, 10, "Tonic", 0);
    EXPECT_EQ(CashShopWindows::IconPath(entry), UIPath("collection\\lantern.bmp"));
    entry.identified = false;
    EXPECT_EQ(CashShopWindows::IconPath(entry), UIPath("collection\\jar.bmp"));
    desc.unidentifiedResourceName = "";
    EXPECT_EQ(CashShopWindows::IconPath(entry), "");
    ClearItemTables();
}

// The drags between the page and the cart run through the game mode's drag record: the
// drop-count window asks how many and the shop's message 38 ends every drag.
class DragGameMode : public ItemWindowGameMode
{
public:
    void OnUpdate() override
    {
        if (auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd))
            boxes.push_back(box->ShownText());
        g_windowMgr.m_modalResult = 182;
    }
    std::vector<std::string> boxes;
};

class CashShopDrags : public CashShop
{
protected:
    CashShopDrags() { g_modeMgr.SetCurMode(&game, CModeMgr::MODE_GAME); }
    ~CashShopDrags() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }
    void Drag(int kind, int id, int count)
    {
        game.m_drag = SDragState();
        game.m_drag.sourceKind = kind;
        game.m_drag.idText = std::to_string(id);
        game.m_drag.count = count;
    }
    // Types the amount into the open drop-count window and confirms it.
    void Confirm(const char* typed)
    {
        auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
        ASSERT_NE(count, nullptr);
        count->AmountEdit()->SetText(typed);
        count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    }

    ItemWindowClasses classes;
    DragGameMode game;
};

TEST_F(CashShopDrags, ACartEntryDraggedOutLosesTheDraggedCountOrLeavesTheCart)
{
    const struct
    {
        const char* what;
        int id;
        int dragged;
        std::vector<std::pair<int, int>> lines;
    } cases[] = {
        {"part of a line", 1, 2, {{1, 3}, {2, 1}}},
        {"the whole line", 1, 5, {{2, 1}}},
        {"more than the line holds", 1, 9, {{2, 1}}},
        {"an item the cart does not hold", 7, 1, {{1, 5}, {2, 1}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        UICashShopWnd* shop = Open();
        ASSERT_NE(shop, nullptr);
        AddToCart(shop, ShopEntry(1, 10, "Goods", 0), 5);
        AddToCart(shop, ShopEntry(2, 10, "Goods", 0), 1);
        Drag(CashShopWindows::kCartItemDrag, c.id, c.dragged);
        shop->SendMsg(nullptr, UICashShopWnd::kDragEndMsg);
        EXPECT_EQ(CartLines(shop), c.lines);
        EXPECT_EQ(game.m_drag.sourceKind, 0) << "the drag ends";
        g_windowMgr.DeleteWindow(WID_CASH_SHOP);
    }
}

TEST_F(CashShopDrags, DroppingACartRowOnTheShopTakesOneAtOnceAndAsksForMore)
{
    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    AddToCart(shop, ShopEntry(1, 10, "Goods", 0), 5);
    AddToCart(shop, ShopEntry(2, 10, "Goods", 0), 1);
    UIDragInfo record;

    Drag(CashShopWindows::kCartItemDrag, 2, 1);
    game.m_drag.ToRecord(&record);
    shop->OnDrop(300, 300, &record);
    EXPECT_EQ(CartLines(shop), (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT), nullptr);

    Drag(CashShopWindows::kCartItemDrag, 1, 5);
    game.m_drag.ToRecord(&record);
    shop->OnDrop(300, 300, &record);
    Confirm("2");
    EXPECT_EQ(CartLines(shop), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(game.m_drag.sourceKind, 0);

    // A page item dropped on the body is not taken.
    Drag(CashShopWindows::kPageItemDrag, 1, 1);
    game.m_drag.ToRecord(&record);
    shop->OnDrop(300, 300, &record);
    EXPECT_EQ(CartLines(shop), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(game.m_drag.sourceKind, 0);
}

TEST_F(CashShopDrags, APageItemDraggedIntoTheCartAddsTheAskedCountWithinTheLimit)
{
    List(0, {ShopEntry(1, 10, "Goods", 0)});
    List(9, {LimitedEntry(50, 7, 5, 3), LimitedEntry(51, 7, 5, 0)});
    const struct
    {
        const char* what;
        int tab;
        int id;
        int inCartBefore; // of the dragged item, 0: none
        const char* typed;
        std::vector<std::pair<int, int>> lines;
        std::vector<std::string> boxes;
    } cases[] = {
        {"an ordinary tab takes what is typed", 0, 1, 0, "4", {{1, 4}}, {}},
        {"an item not on the page is not added", 0, 2, 0, "4", {}, {}},
        {"a limited item up to what is left", 9, 50, 2, "4", {{50, 3}}, {}},
        {"a limited item with nothing left", 9, 51, 0, "1", {}, {"m3664"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        game.boxes.clear();
        UICashShopWnd* shop = Open();
        ASSERT_NE(shop, nullptr);
        shop->SendMsg(nullptr, UICashShopWnd::kSelectTabMsg, c.tab);
        if (c.inCartBefore)
            AddToCart(shop, LimitedEntry(c.id, 7, 5, 3), c.inCartBefore);
        Drag(CashShopWindows::kPageItemDrag, c.id, 0);
        UIDragInfo record;
        game.m_drag.ToRecord(&record);
        shop->Cart()->OnDrop(600, 300, &record);
        Confirm(c.typed);
        EXPECT_EQ(CartLines(shop), c.lines);
        EXPECT_EQ(game.boxes, c.boxes);
        EXPECT_EQ(game.m_drag.sourceKind, 0) << "the drag ends";
        g_windowMgr.DeleteWindow(WID_CASH_SHOP);
    }
}

} // namespace

TEST_F(CashShop, TabsLoadTheirSessionListsAndTheLimitedTabShowsSixTallerCells)
{
    std::vector<ITEM_RECORD> tab0;
    for (int i = 0; i < 11; ++i)
        tab0.push_back(ShopEntry(100 + i, 10 * (i + 1), "Goods " + std::to_string(i), 0));
    ITEM_RECORD empty = ShopEntry(199, 1, "Empty", 0);
    empty.index = 0;
    tab0.insert(tab0.begin() + 3, empty);
    List(0, tab0);
    std::vector<ITEM_RECORD> tab9;
    for (int i = 0; i < 7; ++i)
        tab9.push_back(LimitedEntry(900 + i, 5, 3, 2));
    List(9, tab9);

    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), 0);
    // The empty record is skipped; nine a page, three pages of eleven... two pages.
    EXPECT_EQ(shop->ShownItems().size(), 11u);
    EXPECT_EQ(shop->PageCount(), 2);
    EXPECT_EQ(ShownIds(shop), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_EQ(shop->Cell(4)->m_x, 183);
    EXPECT_EQ(shop->Cell(4)->m_y, 234);
    EXPECT_FALSE(shop->RefreshButton()->m_show);
    shop->SendMsg(nullptr, 6, UICashShopWnd::kLastId);
    EXPECT_EQ(ShownIds(shop), (std::vector<int>{109, 110}));
    shop->SendMsg(nullptr, 6, UICashShopWnd::kNextId);
    EXPECT_EQ(shop->Page(), 1);

    // Tab 9: six cells a page, 172 x 189, rows 192 apart, and the refresh button.
    shop->SendMsg(shop->TabButton(9), 6, UICashShopWnd::kTabId);
    EXPECT_EQ(shop->CurrentTab(), 9);
    EXPECT_EQ(shop->ItemsPerPage(), 6);
    EXPECT_EQ(shop->PageCount(), 2);
    EXPECT_EQ(ShownIds(shop).size(), 6u);
    EXPECT_EQ(shop->Cell(3)->m_height, 189);
    EXPECT_EQ(shop->Cell(3)->m_y, 192 + 107);
    EXPECT_TRUE(shop->Cell(0)->LimitedMode());
    EXPECT_TRUE(shop->RefreshButton()->m_show);
    EXPECT_EQ(shop->TabButton(9)->m_state, 1);
    EXPECT_EQ(shop->TabButton(0)->m_state, 0);

    // A disabled tab and the server's tab 0 or current tab change nothing.
    shop->SendMsg(shop->TabButton(4), 6, UICashShopWnd::kTabId);
    EXPECT_EQ(shop->CurrentTab(), 9);
    EXPECT_TRUE(shop->RefreshButton()->m_show);
    for (intptr_t tab : {0, 9})
    {
        shop->SendMsg(nullptr, UICashShopWnd::kSelectTabMsg, tab);
        EXPECT_EQ(shop->CurrentTab(), 9);
    }
    shop->SendMsg(nullptr, UICashShopWnd::kSelectTabMsg, 1);
    EXPECT_EQ(shop->CurrentTab(), 1);
    EXPECT_EQ(shop->PageCount(), 0);
    EXPECT_TRUE(ShownIds(shop).empty());
}

TEST_F(CashShop, LimitedCellsShowSoldOutAndFreeEntriesAndBuyableOnesAgain)
{
    List(9, {LimitedEntry(901, 50, 5, 0), LimitedEntry(902, 0, 1, 1), LimitedEntry(903, 40, 3, 2)});
    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->SendMsg(nullptr, UICashShopWnd::kSelectTabMsg, 9);
    UICashShopWnd_Item* cell = shop->Cell(0);
    EXPECT_EQ(cell->AddButton()->m_text, "m3661");
    EXPECT_TRUE(cell->AddButton()->m_disabled);
    EXPECT_TRUE(cell->SoldOutImage()->m_show);
    EXPECT_EQ(cell->AddButton()->m_y, 120);
    EXPECT_FALSE(shop->Cell(1)->AddButton()->m_disabled);
    // The same cell given a buyable entry takes the buy caption back.
    const ITEM_RECORD buyable = LimitedEntry(903, 40, 3, 2);
    cell->SendMsg(shop, UICashShopWnd_Item::kShowMsg, reinterpret_cast<intptr_t>(&buyable), 9);
    EXPECT_EQ(cell->AddButton()->m_text, "m1779");
    EXPECT_FALSE(cell->AddButton()->m_disabled);
    EXPECT_FALSE(cell->SoldOutImage()->m_show);
    // A cell's buy button puts one into the cart.
    cell->SendMsg(nullptr, 6, UICashShopWnd_Item::kAddId);
    EXPECT_EQ(CartLines(shop), (std::vector<std::pair<int, int>>{{903, 1}}));
    EXPECT_EQ(shop->CartTotal(), 40);
}

TEST_F(CashShop, TheSearchListsTabsZeroToSevenOnceByIdAndKeepsTheListWithoutHits)
{
    List(0, {ShopEntry(11, 10, "Lantern Tonic", 0), ShopEntry(12, 10, "Meadow Scroll", 0)});
    List(2, {ShopEntry(11, 10, "Lantern Tonic", 2), ShopEntry(13, 10, "Big lantern", 2)});
    List(7, {ShopEntry(14, 10, "Old Lantern", 7)});
    List(8, {ShopEntry(15, 10, "Lantern Deal", 0xFFFF)});
    ITEM_RECORD limited = LimitedEntry(16, 10, 1, 1);
    limited.name = "Lantern Limited";
    List(9, {limited});
    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);

    shop->SearchEdit()->SetText("Lantern");
    // Enter in the field searches and the field keeps its text.
    shop->SendMsg(shop->SearchEdit(), 0);
    EXPECT_EQ(shop->CurrentTab(), CashShopWindows::kSearchTab);
    EXPECT_EQ(ShownIds(shop), (std::vector<int>{11, 14}));
    EXPECT_EQ(shop->ShownItems()[0].extraValue, 0) << "the first tab in order wins";
    EXPECT_EQ(shop->SearchEdit()->GetText(), "Lantern");
    for (int tab : {0, 1, 2, 9})
        EXPECT_EQ(shop->TabButton(tab)->m_state, 0);

    shop->SearchEdit()->SetText("Nothing");
    shop->SendMsg(nullptr, 6, UICashShopWnd::kSearchId);
    EXPECT_EQ(mode.boxes, (std::vector<std::string>{"m1069"}));
    EXPECT_EQ(ShownIds(shop), (std::vector<int>{11, 14}));

    // The placeholder and an empty text search nothing.
    mode.boxes.clear();
    for (const std::string& text : {UICashShopWnd::SearchPlaceholder(), std::string()})
    {
        shop->SearchEdit()->SetText(text.c_str());
        shop->SendMsg(nullptr, 6, UICashShopWnd::kSearchId);
    }
    EXPECT_TRUE(mode.boxes.empty());
}

TEST_F(CashShop, TheCartKeepsItsLimits)
{
    // Each case fills the cart with (id, quantity) additions and expects the lines and
    // the boxes shown on the way.
    const ITEM_RECORD limited = LimitedEntry(50, 7, 5, 3);
    struct Step
    {
        int id;
        int quantity;
    };
    const struct
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<int, int>> lines;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a ninth item is refused, more of one held is not",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {8, 2}},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 3}},
         {"m3312 8"}},
        {"at most 100 of one", {{1, 99}, {1, 1}, {1, 1}}, {{1, 100}}, {"m1704 100"}},
        {"minus stops at one", {{1, 2}, {1, -1}, {1, -1}, {1, -5}}, {{1, 1}}, {}},
        {"a quantity of 0 adds nothing", {{1, 0}}, {}, {"m3664"}},
        {"a limited entry is capped at what is left", {{50, 5}}, {{50, 3}}, {"m2524 3"}},
        {"plus at the limit changes nothing", {{50, 3}, {50, 1}}, {{50, 3}}, {"m2524 3"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UICashShopWnd* shop = Open();
        ASSERT_NE(shop, nullptr);
        for (const Step& step : c.steps)
            AddToCart(shop, step.id == 50 ? limited : ShopEntry(step.id, 10, "Goods", 0), step.quantity);
        EXPECT_EQ(CartLines(shop), c.lines);
        EXPECT_EQ(mode.boxes, c.boxes);
        int64_t total = 0;
        for (const auto& line : c.lines)
            total += (line.first == 50 ? 7 : 10) * line.second;
        EXPECT_EQ(shop->CartTotal(), total);
        g_windowMgr.DeleteWindow(WID_CASH_SHOP);
    }
}

TEST_F(CashShop, TheCartScrollsOneRowForANewItemAndBackWhenTheListFits)
{
    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    for (int id = 1; id <= 8; ++id)
        AddToCart(shop, ShopEntry(id, 10, "Goods", 0), 1);
    EXPECT_EQ(shop->Cart()->FirstVisible(), 2);
    shop->Cart()->OnWheel(120);
    EXPECT_EQ(shop->Cart()->FirstVisible(), 1);
    // Row removal: the list of six fits again and the first row is the first entry.
    shop->Cart()->SendMsg(shop->Cart()->Row(0), UICashShopWnd_Cart::kRemoveMsg, 1);
    shop->Cart()->SendMsg(shop->Cart()->Row(0), UICashShopWnd_Cart::kRemoveMsg, 2);
    EXPECT_EQ(shop->Cart()->FirstVisible(), 0);
    EXPECT_EQ(shop->CartTotal(), 60);
    // A new balance empties the cart.
    shop->SendMsg(nullptr, UICashShopWnd::kBalancesMsg, 100, 0);
    EXPECT_TRUE(shop->Cart()->Entries().empty());
    EXPECT_EQ(shop->CartTotal(), 0);
    EXPECT_EQ(shop->Cash(), 100);
}

TEST_F(CashShop, ThePurchaseChecksTheFreeCashAndTheBalanceBeforeSending)
{
    const struct
    {
        const char* name;
        intptr_t cash, freeCash;
        const char* use;
        int answer;
        std::vector<std::string> boxes;
        bool sent;
    } cases[] = {
        {"cash alone", 1000, 0, "0", 182, {"m3771 130"}, true},
        {"free cash for part", 1000, 100, "30", 182, {"m3772 100 30"}, true},
        {"free cash for all", 0, 500, "130", 182, {"m3772 0 130"}, true},
        {"declined", 1000, 0, "0", 183, {"m3771 130"}, false},
        {"more free cash than the total", 1000, 500, "131", 182, {"m1860"}, false},
        {"more free cash than held", 1000, 20, "30", 182, {"m1254"}, false},
        {"ten digits do not wrap round", 1000, 500, "4294967296", 182, {"m1860"}, false},
        {"short of cash", 100, 20, "20", 182, {"m1254"}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        packets.clear();
        mode.answer = c.answer;
        UICashShopWnd* shop = Open(c.cash, c.freeCash);
        ASSERT_NE(shop, nullptr);
        AddToCart(shop, ShopEntry(7, 50, "Seven", 2), 2);
        AddToCart(shop, LimitedEntry(9, 30, 5, 4), 1);
        mode.boxes.clear();
        shop->FreeCashEdit()->SetText(c.use);
        shop->SendMsg(nullptr, 6, UICashShopWnd::kBuyId);
        EXPECT_EQ(mode.boxes, c.boxes);
        ASSERT_EQ(packets.size(), c.sent ? 1u : 0u);
        if (c.sent)
        {
            const PacketReader p(packets[0]);
            ASSERT_EQ(packets[0].size(), 30u);
            EXPECT_EQ(p.U16(0), 0x0848);
            EXPECT_EQ(p.U16(2), 30);
            EXPECT_EQ(p.U16(4), 2);
            EXPECT_EQ(p.I32(6), std::stoi(c.use));
            EXPECT_EQ(p.U32(10), 7u);
            EXPECT_EQ(p.U32(14), 2u);
            EXPECT_EQ(p.U16(18), 2);
            EXPECT_EQ(p.U32(20), 9u);
            EXPECT_EQ(p.U32(24), 1u);
            EXPECT_EQ(p.U16(28), 8);
        }
        // The cart waits for the server's answer.
        EXPECT_EQ(shop->Cart()->Entries().size(), 2u);
        g_windowMgr.DeleteWindow(WID_CASH_SHOP);
    }
    // An empty cart sends nothing and asks nothing.
    packets.clear();
    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->SendMsg(nullptr, 6, UICashShopWnd::kBuyId);
    EXPECT_TRUE(mode.boxes.empty());
    EXPECT_TRUE(packets.empty());
}

TEST_F(CashShop, ThePurchaseRequestIsTenBytesAndTenALine)
{
    EXPECT_EQ(CashShopPurchase::Make({}, 0).size(), 10u);
    const Bytes three = CashShopPurchase::Make({{1, 2, 3}, {4, 5, 0xFFFF}, {6, 7, 8}}, -1);
    ASSERT_EQ(three.size(), 40u);
    const PacketReader p(three);
    EXPECT_EQ(p.U16(2), 40);
    EXPECT_EQ(p.U16(4), 3);
    EXPECT_EQ(p.I32(6), -1);
    EXPECT_EQ(p.U16(28), 0xFFFF);
    EXPECT_EQ(p.U32(30), 6u);
    // More lines than the buffer holds make no request.
    EXPECT_TRUE(CashShopPurchase::Make(std::vector<CashShopPurchase::Line>(204), 0).empty());
    EXPECT_EQ(CashShopPurchase::Make(std::vector<CashShopPurchase::Line>(203), 0).size(), 2040u);
}

TEST_F(CashShop, TheBannerRotatesEveryFiveSecondsOverItsIndicators)
{
    testsupport::ManualClock clock(1000);
    // Banners for a closed shop are dropped.
    ScriptFedWindows::Feed(WID_CASH_SHOP, {"a.bmp", "https://example.com/a"}, {});
    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    UICashShopWnd_Banner* banner = shop->Banner();
    EXPECT_TRUE(banner->Entries().empty());
    // Without banners nothing rotates and a click opens nothing.
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    clock.Advance(6000);
    shop->OnProcess();
    banner->OnLBtnUp(5, 5);
    EXPECT_TRUE(opened.empty());

    ScriptFedWindows::Feed(WID_CASH_SHOP, {"a.bmp", "https://example.com/a"}, {});
    ScriptFedWindows::Feed(WID_CASH_SHOP, {"b.bmp", "calc.exe"}, {});
    ScriptFedWindows::Feed(WID_CASH_SHOP, {"c.bmp"}, {});
    ASSERT_EQ(banner->Entries().size(), 2u);
    // Before the indicators exist the rotation has none to act for.
    clock.Advance(6000);
    shop->OnProcess();
    EXPECT_EQ(banner->Current(), 0);

    banner->BuildIndicators();
    ASSERT_EQ(banner->Indicators().size(), 2u);
    EXPECT_EQ(banner->Indicators()[0]->m_x, 531 - 24 - 12);
    EXPECT_EQ(banner->Indicators()[1]->m_x, 531 - 12 - 12);
    EXPECT_EQ(banner->Indicators()[0]->m_state, 1);
    clock.Advance(5001);
    shop->OnProcess();
    EXPECT_EQ(banner->Current(), 1);
    EXPECT_EQ(banner->Indicators()[1]->m_state, 1);
    EXPECT_EQ(banner->Indicators()[0]->m_state, 0);
    // A click on an indicator restarts the wait.
    clock.Advance(4000);
    banner->Indicators()[0]->OnLBtnDown(1, 1);
    EXPECT_EQ(banner->Current(), 0);
    clock.Advance(4000);
    shop->OnProcess();
    EXPECT_EQ(banner->Current(), 0);
    clock.Advance(1001);
    shop->OnProcess();
    EXPECT_EQ(banner->Current(), 1);
    // Only a web address is opened.
    banner->OnLBtnUp(5, 5);
    clock.Advance(5001);
    shop->OnProcess();
    banner->OnLBtnUp(5, 5);
    TestAccess<platform::Shell>::SetOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a"}));
}

// The shop fills its banner strip from the script as it opens: every banner the script
// adds is shown in turn, with one indicator each, the first one picked.
TEST_F(CashShop, TheScriptFillsTheBannerAsTheShopOpens)
{
    CLuaBridge lua;
    lua.Open();
    RegisterClientLuaFunctions(lua.GetState());
    const std::string script = "function set_cashshop_banner()\n"
                               "  add_cashshop_banner('img_ad_a.bmp', 'https://example.com/a')\n"
                               "  add_cashshop_banner('img_ad_b.bmp', 'https://example.com/b')\n"
                               "end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};

    UICashShopWnd* shop = Open();
    ASSERT_NE(shop, nullptr);
    UICashShopWnd_Banner* banner = shop->Banner();
    ASSERT_EQ(banner->Entries().size(), 2u);
    ASSERT_EQ(banner->Indicators().size(), 2u);
    EXPECT_EQ(banner->Indicators()[0]->m_state, 1);
    EXPECT_EQ(banner->Indicators()[1]->m_state, 0);
    EXPECT_EQ(banner->Indicators()[1]->m_x, 531 - 12 - 12);
    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    banner->OnLBtnUp(5, 5);
    banner->Indicators()[1]->OnLBtnDown(1, 1);
    banner->OnLBtnUp(5, 5);
    TestAccess<platform::Shell>::SetOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
}

// The shop asks the game mode for the account-limited list as it opens and on the refresh
// button, and the close button closes the shop.
TEST_F(CashShop, TheButtonsAskForTheLimitedListAndClose)
{
    UICashShopWnd* shop = dynamic_cast<UICashShopWnd*>(g_windowMgr.MakeWindow(WID_CASH_SHOP));
    ASSERT_NE(shop, nullptr);
    const auto limitedListRequests = [this] {
        return std::count_if(mode.sent.begin(), mode.sent.end(),
                             [](const MailModeStub::Sent& s) { return s.msg == UICashShopWnd::kModeLimitedListMsg; });
    };
    EXPECT_EQ(limitedListRequests(), 1);
    shop->SendMsg(nullptr, 6, UICashShopWnd::kRefreshId);
    EXPECT_EQ(limitedListRequests(), 2);

    shop->SendMsg(nullptr, 6, UICashShopWnd::kCloseId);
    g_windowMgr.OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CASH_SHOP), nullptr);
}
