// The NPC deal windows over the session's shop, buy and sell lists: the shop list's rows
// and modes, the purchase cart's money and amount checks, the sell list's moves with the
// count dialog or the skip-count option, the deal requests, the resize snapping and the
// saved record, and the replay blocks of the cart and the sell lists.
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "platform/text/CodePage.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/trading/UIItemPurchaseWnd.h"
#include "windows/trading/UIItemSellWnd.h"
#include "windows/trading/UIItemShopWnd.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{

// The chat window as the deal windows' notices reach it: each notice brings it up (its
// message 16) before its line, whose text the tests' empty message table leaves out.
class ChatProbe : public UIWindow
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == 16)
            ++notices;
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
    int notices = 0;
};

class NpcDeal : public ItemWindowFixture
{
protected:
    NpcDeal()
    {
        chat = new ChatProbe;
        chat->Create(10, 10);
        chat->m_id = WID_NEW_CHAT;
        g_windowMgr.AddWindow(chat);
        g_windowMgr.m_windowById[WID_NEW_CHAT] = chat;
        if (UIWindowMgr::HasDedicated(WID_NEW_CHAT))
            g_windowMgr.Dedicated(WID_NEW_CHAT) = chat;
    }
    ~NpcDeal() override { g_windowMgr.m_switches.isDragAll = 0; }

    // One of the NPC's goods, as the shop-list packet adds it.
    static void Goods(int itemId, int listPrice, int dealPrice, int type)
    {
        CSessionMgr::ShopEntry e;
        e.index = -1;
        e.basePrice = listPrice;
        e.price = dealPrice;
        e.type = type;
        e.identified = 1;
        e.idText = std::to_string(itemId);
        g_sessionMgr.AddNpcShopSellEntry(e, false);
    }
    // An inventory stack the NPC buys, as the sell-list packet adds it.
    static void Sellable(int index, int itemId, int count, int price)
    {
        Hold(index, itemId, 3, count);
        CSessionMgr::ShopEntry e;
        e.index = index;
        e.basePrice = e.price = price;
        e.type = 3;
        e.identified = 1;
        g_sessionMgr.AddNpcShopSellEntry(e, true);
    }
    // Windows 22 and 23 as a buy deal opens them.
    void OpenBuy(int cashShop = 0)
    {
        shop = dynamic_cast<UIItemShopWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SHOP));
        shop->SendMsg(nullptr, NpcDealParts::kMsgModeSet, 0, cashShop);
        shop->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        cart = dynamic_cast<UIItemPurchaseWnd*>(g_windowMgr.MakeWindow(WID_ITEM_PURCHASE));
        cart->SendMsg(nullptr, NpcDealParts::kMsgModeSet, cashShop);
        cart->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
    }
    // Windows 22 and 24 as a sale opens them.
    void OpenSell()
    {
        shop = dynamic_cast<UIItemShopWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SHOP));
        shop->SendMsg(nullptr, NpcDealParts::kMsgModeSet, 1, 0);
        shop->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        sell = dynamic_cast<UIItemSellWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SELL));
        sell->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
    }
    // Presses the shop list's row (display number) and drops the drag on a window.
    void DragRowTo(UIItemBaseWnd* from, int row, UIWindow* to)
    {
        from->OnLBtnDown(100, UIItemBaseWnd::kGridY + 5 + UIItemBaseWnd::kCell * row);
        UIDragInfo record = DragRecord(to);
        to->OnDrop(20, 30, &record);
    }
    // Confirms the open count dialog with a typed amount.
    static void Count(const char* typed)
    {
        auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
        ASSERT_NE(count, nullptr);
        count->AmountEdit()->SetText(typed);
        count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    }
    static int CountPurpose()
    {
        auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
        return count && count->m_show ? count->Purpose() : -1;
    }
    std::vector<int> RequestIds() const
    {
        std::vector<int> ids;
        for (const ItemWindowGameMode::Sent& s : mode.Requests())
            ids.push_back(s.msg);
        return ids;
    }

    ChatProbe* chat = nullptr;
    UIItemShopWnd* shop = nullptr;
    UIItemPurchaseWnd* cart = nullptr;
    UIItemSellWnd* sell = nullptr;
    ScopedRestore<int> money{g_playerParams.money, 1000000};
};

TEST(NpcDealParts, SizesSnapToTheWidthsAndRowsADealWindowTakes)
{
    const struct
    {
        int width, height, snappedWidth, snappedHeight;
    } cases[] = {
        {100, 50, 248, 120},  {248, 120, 248, 120}, {249, 151, 280, 120}, {311, 152, 280, 152},
        {312, 200, 312, 184}, {500, 500, 312, 312}, {280, 336, 280, 312},
    };
    for (const auto& c : cases)
    {
        const NpcDealParts::Size s = NpcDealParts::SnapSize(c.width, c.height);
        EXPECT_EQ(s.width, c.snappedWidth) << c.width;
        EXPECT_EQ(s.height, c.snappedHeight) << c.height;
    }
}

TEST(NpcDealParts, PricesShowTheListPriceOnlyWhenTheDealDiffersAndCutTheNameByIt)
{
    const struct
    {
        int listPrice, dealPrice;
        const char* text;
        int nameLimit;
    } cases[] = {
        {5000, 4500, " 5000 -> 4,500 Z", 55}, {4500, 4500, " 4,500 Z", 100}, {12000, 9000, " 12000 -> 9,000 Z", 45},
        {150, 120, " 150 -> 120 Z", 70},      {20, 18, " 20 -> 18 Z", 80},    {5, 4, " 5 -> 4 Z", 100},
    };
    for (const auto& c : cases)
    {
        ITEM_RECORD item;
        item.basePrice = c.listPrice;
        item.price = c.dealPrice;
        EXPECT_EQ(NpcDealParts::PriceText(item, "Z"), c.text);
        EXPECT_EQ(NpcDealParts::NameWidthLimit(item, 100), c.nameLimit) << c.text;
    }
    EXPECT_EQ(NpcDealParts::TotalText(2469134, "Vodo"), "Total : 2,469,134 Vodo");
    EXPECT_EQ(NpcDealParts::TotalText(int64_t{3000000000}, "Vodo"), "Total : 3,000,000,000 Vodo");
}

TEST(NpcDealParts, CashUnitsFollowTheServiceTypeAndAPortalAccountsCoins)
{
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<int> portal{g_shopSession.isPortalAccount, 0};
    const std::string localCash = MsgStr(1307);
    const std::string localTotal = platform::AcpLiteral("캐시");
    const struct
    {
        int serviceType, portalAccount;
        const char* mark;
        std::string word, total;
    } cases[] = {
        {6, 0, "K", "Koin", "Koin"},   {6, 1, "K", "Koin", "Koin"},        {3, 0, "P", "Point", "Point"},
        {3, 1, "P", "Point", "Point"}, {0, 0, "C", localCash, localTotal}, {0, 1, "T", "Token", "Token"},
    };
    for (const auto& c : cases)
    {
        g_serviceType = c.serviceType;
        g_shopSession.isPortalAccount = c.portalAccount;
        SCOPED_TRACE(std::to_string(c.serviceType) + " portal " + std::to_string(c.portalAccount));
        EXPECT_STREQ(NpcDealParts::PriceMark(true), c.mark);
        EXPECT_EQ(NpcDealParts::UnitWord(true), c.word);
        EXPECT_EQ(NpcDealParts::TotalUnit(true), c.total);
        // Vodo deals never change their unit.
        EXPECT_STREQ(NpcDealParts::PriceMark(false), "Z");
        EXPECT_STREQ(NpcDealParts::UnitWord(false), "Vodo");
        EXPECT_STREQ(NpcDealParts::TotalUnit(false), "Vodo");
    }
    EXPECT_NE(localCash, "Token");
}

TEST_F(NpcDeal, ABuyDealListsTheGoodsAndTheCartTotalsWhatTheCountDialogLetsIn)
{
    Goods(501, 5000, 4500, 0);
    Goods(1201, 1200, 1200, 5);
    OpenBuy();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(shop->SellMode(), 0);
    EXPECT_EQ(shop->m_itemList.size(), 2u);
    // The saved record's default opens it 312 high; at 120 two rows show.
    EXPECT_EQ(shop->m_visibleRows, 8);
    shop->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, 280, 100);
    EXPECT_EQ(shop->m_visibleRows, 2);
    EXPECT_TRUE(shop->SkipCountBox()->m_inactive) << "the check box is off in buy mode";

    // A stackable item is dragged one at a time and counted in the dialog (purpose 1).
    DragRowTo(shop, 0, cart);
    EXPECT_EQ(CountPurpose(), UIItemDropCntWnd::NPC_PURCHASE);
    Count("5");
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 5);
    EXPECT_EQ(cart->TotalLabel()->m_fullText, std::string("Total : 22,500 Vodo"));

    // A single-piece item goes straight in, and a second one of it is refused.
    DragRowTo(shop, 1, cart);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("1201"), 1);
    DragRowTo(shop, 1, cart);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("1201"), 1);
    EXPECT_EQ(chat->notices, 1);
    EXPECT_EQ(cart->m_itemList.size(), 2u);

    cart->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
    EXPECT_EQ(RequestIds(), (std::vector<int>{NpcDealParts::kModeBuy, NpcDealParts::kModeCloseDeal}));
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 0);
}

TEST_F(NpcDeal, TheCartChecksTheMoneyAgainstTheCappedAmountInSixtyFourBits)
{
    const struct
    {
        const char* what;
        int money;
        int price;
        int held;    // already in the cart
        int dragged; // confirmed in the dialog
        int expected;
    } cases[] = {
        {"funds equal to the need", 1000, 100, 9, 1, 10},
        {"one short", 1000, 101, 9, 1, 9},
        {"the cap cuts 5 to 1, and 1 is paid for", 3000000, 100, 29999, 5, 30000},
        {"a sum past 32 bits is refused", INT_MAX, 1500000000, 1, 1, 1},
    };
    for (const auto& c : cases)
    {
        Reset();
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_playerParams.money = c.money;
        Goods(501, c.price, c.price, 0);
        ITEM_RECORD held = g_sessionMgr.GetNpcShopItemAt(0);
        held.count = c.held;
        g_sessionMgr.AddBuyListItem(held);
        OpenBuy();
        DragRowTo(shop, 0, cart);
        Count(std::to_string(c.dragged).c_str());
        EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), c.expected) << c.what;
    }
}

TEST_F(NpcDeal, ItemsGoBackFromTheCartThroughTheDialogUnlessOne)
{
    Goods(501, 100, 100, 0);
    OpenBuy();
    DragRowTo(shop, 0, cart);
    Count("4");
    ASSERT_EQ(g_sessionMgr.GetBuyListAmount("501"), 4);
    // Four dragged back: the dialog (purpose 3) cuts a typed 9 to the cart's 4.
    DragRowTo(cart, 0, shop);
    EXPECT_EQ(CountPurpose(), UIItemDropCntWnd::NPC_SHOP);
    Count("3");
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 1);
    DragRowTo(cart, 0, shop);
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("501"), 0) << "the last piece comes back at once";
    EXPECT_TRUE(cart->m_itemList.empty());
}

TEST_F(NpcDeal, SellingPartOfAStackGoesThroughTheDialogAndTheWholeStackWithTheOption)
{
    Sellable(9, 909, 10, 1234567);
    OpenSell();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(shop->SellMode(), 1);
    EXPECT_FALSE(shop->SkipCountBox()->m_inactive);

    DragRowTo(shop, 0, sell);
    EXPECT_EQ(CountPurpose(), UIItemDropCntWnd::NPC_SELL);
    Count("3");
    EXPECT_EQ(g_sessionMgr.GetSellListAmount(9), 3);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItem(9).count, 7);
    EXPECT_EQ(sell->TotalLabel()->m_fullText, std::string("Total : 3,703,701 Vodo"));

    // The option set by the check box moves the rest at once, by a double click too.
    shop->SkipCountBox()->OnLBtnDown(1, 1);
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 1);
    shop->OnLBtnDblClk(100, UIItemBaseWnd::kGridY + 5);
    EXPECT_EQ(g_sessionMgr.GetSellListAmount(9), 10);
    EXPECT_FALSE(g_sessionMgr.IsInNpcShop(9));
    EXPECT_TRUE(shop->m_itemList.empty());

    // Back again, whole.
    DragRowTo(sell, 0, shop);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItem(9).count, 10);
    EXPECT_EQ(g_sessionMgr.GetSellListCount(), 0);
}

// The skip-count option is the window layout's drag-all setting: a replay (and the saved
// layout) brings it to the deal windows, and what the box is set to is what a recording
// and the next save carry.
TEST_F(NpcDeal, TheSkipCountOptionComesFromAndGoesToTheLayoutsDragAllSetting)
{
    Sellable(9, 909, 10, 100);
    std::vector<uint8_t> settings;
    AppendTaggedMarker(settings, 25000);
    AppendTaggedValue<int32_t>(settings, 25010, 1);
    AppendTaggedMarker(settings, 25001);
    ASSERT_EQ(g_windowMgr.ReadSettingsBlocks(settings), static_cast<int>(settings.size()));
    OpenSell();
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(shop->SkipCountBox()->GetCheck(), 1) << "the box shows the setting";
    DragRowTo(shop, 0, sell);
    EXPECT_EQ(CountPurpose(), -1) << "no count dialog";
    EXPECT_EQ(g_sessionMgr.GetSellListAmount(9), 10) << "the whole stack moves";

    shop->SkipCountBox()->OnLBtnDown(1, 1);
    ASSERT_EQ(shop->SkipCountBox()->GetCheck(), 0);
    const std::vector<uint8_t> written = g_windowMgr.WriteSettingsBlocks();
    ASSERT_EQ(written.size(), 22u);
    const int32_t saved = static_cast<int32_t>(written[12] | written[13] << 8 | written[14] << 16 |
                                               static_cast<uint32_t>(written[15]) << 24);
    EXPECT_EQ(saved, 0) << "the cleared box is what is recorded and saved";
}

TEST_F(NpcDeal, APressBesideTheIconKeepsTheDescriptionOpenWhileTheIconOnlyDrags)
{
    // The sell list and the conversion list: a press on a row's name shows the item's
    // description and keeps it shown when pressed again; a press on the icon only drags.
    struct DescriptionWindow
    {
        DescriptionWindow() { EquipWindows::RegisterWindowClasses(); }
        ~DescriptionWindow()
        {
            g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
            UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        }
    } description;
    for (const bool conversion : {false, true})
    {
        SCOPED_TRACE(conversion ? "conversion" : "sale");
        Reset();
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        Sellable(9, 909, 10, 50);
        for (ITEM_RECORD& offered : g_sessionMgr.m_npcShopItems)
            offered.itemIdText = "909";
        ITEM_RECORD sold = g_sessionMgr.GetNpcShopItem(9);
        sold.count = 4;
        ASSERT_TRUE(g_sessionMgr.AddSellListItem(sold));
        auto* list = dynamic_cast<UIItemShopWnd*>(g_windowMgr.MakeWindow(conversion ? WID_ITEM_SHOP2 : WID_ITEM_SHOP));
        ASSERT_NE(list, nullptr);
        list->SendMsg(nullptr, NpcDealParts::kMsgModeSet, 1, 0);
        auto* right = dynamic_cast<UIItemSellWnd*>(g_windowMgr.MakeWindow(conversion ? WID_ITEM_SELL2 : WID_ITEM_SELL));
        ASSERT_NE(right, nullptr);
        right->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        ASSERT_EQ(right->m_itemList.size(), 1u);
        const int rowY = UIItemBaseWnd::kGridY + 5;
        right->OnLBtnDown(50, rowY);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr) << "the icon only drags";
        EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_SHOP_SELL);
        for (int press = 0; press < 2; ++press)
        {
            right->OnLBtnDown(120, rowY);
            EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr) << "press " << press;
            EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_SHOP_SELL);
        }
        // A right press on the icon describes the item as a toggle: the same item closes it.
        right->OnRBtnDown(50, rowY);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr);
        if (conversion)
        {
            // The conversion's item list takes a press beside the icon the same way.
            list->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
            ASSERT_EQ(list->m_itemList.size(), 1u);
            for (int press = 0; press < 2; ++press)
            {
                list->OnLBtnDown(120, rowY);
                EXPECT_NE(g_windowMgr.GetWindow(WID_ITEM_COLLECTION), nullptr) << "list press " << press;
                EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_SHOP_LIST);
            }
        }
        g_windowMgr.DeleteWindow(conversion ? WID_ITEM_SELL2 : WID_ITEM_SELL);
        g_windowMgr.DeleteWindow(conversion ? WID_ITEM_SHOP2 : WID_ITEM_SHOP);
    }
}

TEST_F(NpcDeal, ARefusedSellListAddLeavesTheShopListAsItWas)
{
    Sellable(9, 909, 10, 50);
    OpenSell();
    g_windowMgr.m_switches.isDragAll = 1;
    // The inventory lost pieces during the deal: ten no longer fit.
    g_sessionMgr.RemoveInventoryItem(9, 4);
    DragRowTo(shop, 0, sell);
    EXPECT_EQ(g_sessionMgr.GetSellListCount(), 0);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItem(9).count, 10);
    EXPECT_EQ(mode.m_drag.sourceKind, 0) << "the drag still ends";
}

TEST_F(NpcDeal, SellSendsTheSaleOnlyForAListTheInventoryStillHoldsAndSaysSoOtherwise)
{
    for (const bool stale : {false, true})
    {
        Reset();
        mode.sent.clear();
        chat->notices = 0;
        Sellable(9, 909, 10, 50);
        OpenSell();
        g_windowMgr.m_switches.isDragAll = 1;
        DragRowTo(shop, 0, sell);
        ASSERT_EQ(g_sessionMgr.GetSellListAmount(9), 10);
        if (stale)
            g_sessionMgr.RemoveInventoryItem(9, 1);
        sell->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
        // 291 is the window manager's own word on closing the sell list.
        const std::vector<int> expected = stale ? std::vector<int>{291, NpcDealParts::kModeCloseDeal}
                                                : std::vector<int>{NpcDealParts::kModeSell, 291,
                                                                   NpcDealParts::kModeCloseDeal};
        EXPECT_EQ(RequestIds(), expected);
        EXPECT_EQ(chat->notices, stale ? 1 : 0) << "stale " << stale;
        EXPECT_EQ(g_sessionMgr.GetNpcShopItemCount(), 0);
    }
}

TEST_F(NpcDeal, ExchangeAsksFirstAndSendsTheDealTypeEitherWay)
{
    for (const int answer : {182, 183})
    {
        Reset();
        mode.sent.clear();
        Sellable(9, 909, 2, 0);
        UIWindow* list = g_windowMgr.MakeWindow(WID_ITEM_SHOP2);
        list->SendMsg(nullptr, NpcDealParts::kMsgModeSet);
        list->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        auto* convert = dynamic_cast<UIItemSellWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SELL2));
        convert->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh, 7);
        convert->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
        EXPECT_TRUE(RequestIds().empty()) << "an empty list asks nothing";
        g_windowMgr.m_switches.isDragAll = 1;
        DragRowTo(dynamic_cast<UIItemBaseWnd*>(list), 0, convert);
        mode.modalAnswer = answer;
        convert->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
        mode.modalAnswer = 0;
        const std::vector<ItemWindowGameMode::Sent> sent = mode.Requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].msg, answer == 182 ? NpcDealParts::kModeConvert : NpcDealParts::kModeCancelConvert);
        EXPECT_EQ(sent[0].a, 7);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM_SELL2), nullptr);
    }
}

TEST_F(NpcDeal, ReplayBlocksReopenTheDealAndStopAtBytesThatBreakTheRules)
{
    // The conversion list reopens window 160 in sell mode with its deal type.
    auto* convert = dynamic_cast<UIItemSellWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SELL2));
    convert->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh, 2);
    std::vector<uint8_t> state = convert->GetReplayState();
    EXPECT_EQ(state.size(), 22u);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    convert = dynamic_cast<UIItemSellWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SELL2));
    EXPECT_TRUE(convert->RestoreState(state.data(), state.size()));
    EXPECT_EQ(convert->DealType(), 2);
    auto* list = dynamic_cast<UIItemShopWnd*>(g_windowMgr.GetWindow(WID_ITEM_SHOP2));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SellMode(), 1);

    // A cut state, a deal type of two bytes and a length past the end are refused.
    std::vector<uint8_t> shortType;
    ItemReplayBlocks::Append(shortType, NpcDealParts::kSell2Tag);
    ItemReplayBlocks::Append(shortType, NpcDealParts::kSell2DealTypeTag, {9, 0});
    std::vector<uint8_t> pastEnd = state;
    pastEnd[8] = 0xFF;
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>(state.begin(), state.end() - 3), shortType, pastEnd})
    {
        EXPECT_FALSE(convert->RestoreState(bad.data(), bad.size()));
        EXPECT_EQ(convert->DealType(), 2);
    }

    // A recorded cart reopens the shop list in buy mode, even after a cash shop.
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    OpenBuy(1);
    state = cart->GetReplayState();
    EXPECT_EQ(state.size(), 12u);
    cart->SendMsg(nullptr, NpcDealParts::kMsgRestore, reinterpret_cast<intptr_t>(state.data()),
                  static_cast<intptr_t>(state.size()));
    EXPECT_EQ(cart->CashMode(), 0);
    EXPECT_EQ(shop->SellMode(), 0);

    // The sell list reopens the shop list in sell mode.
    auto* sellList = dynamic_cast<UIItemSellWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SELL));
    state = sellList->GetReplayState();
    EXPECT_EQ(state.size(), 12u);
    EXPECT_TRUE(sellList->RestoreState(state.data(), state.size()));
    EXPECT_EQ(shop->SellMode(), 1);
}

TEST_F(NpcDeal, AShopListNarrowedTo248KeepsItsRecord)
{
    OpenBuy();
    shop->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, 240, 200);
    EXPECT_EQ(shop->m_width, 248);
    EXPECT_EQ(shop->m_height, 184);
    EXPECT_EQ(shop->m_visibleRows, 4);
    g_windowMgr.DeleteWindow(WID_ITEM_SHOP);
    g_windowMgr.ProcessInput();
    shop = dynamic_cast<UIItemShopWnd*>(g_windowMgr.MakeWindow(WID_ITEM_SHOP));
    EXPECT_EQ(shop->m_width, 248);
    EXPECT_EQ(shop->m_height, 184);
}

TEST_F(NpcDeal, ACashShopCartCountsCashAndFreePointsAndTakesTenEntries)
{
    ScopedRestore<uint32_t> cash{g_shopSession.cashPoints, 500};
    ScopedRestore<uint32_t> free{g_shopSession.freePoints, 300};
    for (int id = 0; id < 11; ++id)
        Goods(7000 + id, 10, 10, 0);
    OpenBuy(1);
    EXPECT_EQ(shop->CashShop(), 1);
    shop->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, 280, 120);
    EXPECT_EQ(shop->m_visibleRows, 1) << "the cash strip takes a row at height 120";
    EXPECT_EQ(cart->TotalLabel()->m_fullText, NpcDealParts::TotalText(0, NpcDealParts::TotalUnit(true)));
    cart->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemPurchaseWnd::kGripBottom, 280, 312);
    shop->SendMsg(nullptr, UIItemBaseWnd::kMsgResize, UIItemBaseWnd::kGripCorner, 280, 312);
    DragRowTo(shop, 0, cart);
    Count("81");
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("7000"), 0) << "810 points are more than 800";
    // Ten entries are the most; even more of one already in the cart is refused.
    DragRowTo(shop, 0, cart);
    Count("1");
    for (int id = 1; id < 10; ++id)
    {
        ITEM_RECORD entry = g_sessionMgr.GetNpcShopItemAt(id);
        entry.count = 1;
        g_sessionMgr.AddBuyListItem(entry);
    }
    ASSERT_EQ(g_sessionMgr.GetBuyListCount(), 10);
    DragRowTo(shop, 0, cart);
    Count("1");
    EXPECT_EQ(g_sessionMgr.GetBuyListAmount("7000"), 1);
    EXPECT_EQ(chat->notices, 2) << "the points and the count refusals";
}

} // namespace
