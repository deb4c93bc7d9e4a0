// The NPC deals end to end: the map server's shop, sell, cash-shop and deal lists go
// through the game mode's dispatch into the real deal windows; items are dragged between
// them through the count dialog, and the confirm button's request reaches the server as
// the bytes the client sends for a purchase, a sale, a cash purchase or a conversion.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/ListPacket.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/ShopListsReset.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/AnsweringMode.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/npc/NpcDialogWindows.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/trading/UIChooseSellBuyWnd.h"
#include "windows/trading/UIItemPurchaseWnd.h"
#include "windows/trading/UIItemSellWnd.h"
#include "windows/trading/UIItemShopWnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

using DealRequests = RequestCapture::Bytes;

class NpcDealTraffic : public UIManagerFixture
{
protected:
    NpcDealTraffic() : UIManagerFixture(800, 600)
    {
        ResetShopLists();
        NpcDialogWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    }
    ~NpcDealTraffic() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(NpcDialogWindows::RegisterWindowClasses);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        ResetShopLists();
        // The NPC's deal sets the talking state, which holds back every hotkey: the
        // tests after these must start without it.
        g_sessionMgr.SetStateFlag({5, 0, 0});
    }

    void Arrive(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    template <class W> static W* Window(int id) { return dynamic_cast<W*>(g_windowMgr.GetWindow(id)); }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    // Presses a list's row and drops the game mode's drag on a window; with a typed
    // amount the count dialog that opens is confirmed with it.
    void Move(UIItemBaseWnd* from, int row, UIWindow* to, const char* typed = nullptr)
    {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        from->OnLBtnDown(100, UIItemBaseWnd::kGridY + 5 + UIItemBaseWnd::kCell * row);
        UIDragInfo record;
        map.mode.m_drag.ToRecord(&record);
        record.dropTarget = to;
        to->OnDrop(20, 30, &record);
        if (!typed)
            return;
        auto* count = Window<UIItemDropCntWnd>(WID_ITEM_DROP_CNT);
        ASSERT_NE(count, nullptr);
        count->AmountEdit()->SetText(typed);
        count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    }
    // Presses a window's confirm button while the answering mode answers its question.
    void ConfirmAnswering(UIWindow* w, AnsweringMode& answering)
    {
        g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
        w->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    }
    // The NPC's buy-or-sell choice, answered with a button of window 25: the request it
    // sends.
    DealRequests Choose(int button)
    {
        Arrive(PacketWriter(0x00C4).U32(5000).Done());
        UIWindow* choice = g_windowMgr.GetWindow(WID_CHOOSE_SELL_BUY);
        EXPECT_NE(choice, nullptr);
        if (choice)
            choice->SendMsg(nullptr, 6, button);
        return DealSent();
    }
    // The deal requests the server got since the last call; the window manager's own
    // words on closing deal windows are left out.
    DealRequests DealSent()
    {
        DealRequests deals;
        for (const std::vector<uint8_t>& p : requests.Sent(map.mode))
        {
            const uint16_t id = static_cast<uint16_t>(p[0] | p[1] << 8);
            if (id == 0x00C5 || id == 0x00C8 || id == 0x00C9 || id == 0x0288 || id == 0x07E4)
                deals.push_back(p);
        }
        return deals;
    }
    // The inventory holds exactly this stack at the index.
    static void Held(int index, int itemId, int count)
    {
        g_sessionMgr.SetInventoryItem(HeldItemRecord(index, itemId, 3, count), false);
    }

    ItemWindowClasses classes;
    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
    ScopedRestore<int> money{g_playerParams.money, 1000000};
};

} // namespace

TEST_F(NpcDealTraffic, APurchaseSendsTheCartsAmountsAndItemsAndClosesTheDeal)
{
    ASSERT_TRUE(requests.connected);
    EXPECT_EQ(Choose(UIChooseSellBuyWnd::kBuyId), (DealRequests{{0xC5, 0x00, 0x88, 0x13, 0, 0, 0}}));
    // A berry at 5000 sold for 4500 and a knife, which goes one piece at a time.
    Arrive(ListPacket(0x00C6,
                      [](PacketWriter& p)
                      {
                          p.U32(5000).U32(4500).U8(0).U32(501);
                          p.U32(1200).U32(1200).U8(5).U32(1201);
                      }));
    auto* shop = Window<UIItemShopWnd>(WID_ITEM_SHOP);
    auto* cart = Window<UIItemPurchaseWnd>(WID_ITEM_PURCHASE);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(shop->SellMode(), 0);
    Move(shop, 0, cart, "5");
    Move(shop, 1, cart);
    EXPECT_EQ(cart->TotalLabel()->m_fullText, std::string("Total : 23,700 Vodo"));
    cart->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
    EXPECT_EQ(DealSent(),
              (DealRequests{{0xC8, 0x00, 16, 0, 5, 0, 0xF5, 0x01, 0, 0, 1, 0, 0xB1, 0x04, 0, 0}}));
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_ITEM_SHOP) || Open(WID_ITEM_PURCHASE) || Open(WID_CHOOSE_SELL_BUY));
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 0);
}

TEST_F(NpcDealTraffic, ASaleSendsTheIndexesAndAmountsOfTheSellList)
{
    ASSERT_TRUE(requests.connected);
    Held(5, 909, 4);
    Held(7, 910, 1);
    EXPECT_EQ(Choose(UIChooseSellBuyWnd::kSellId), (DealRequests{{0xC5, 0x00, 0x88, 0x13, 0, 0, 1}}));
    Arrive(ListPacket(0x00C7,
                      [](PacketWriter& p)
                      {
                          p.U16(5).U32(30).U32(40);
                          p.U16(7).U32(10).U32(10);
                      }));
    auto* shop = Window<UIItemShopWnd>(WID_ITEM_SHOP);
    auto* sell = Window<UIItemSellWnd>(WID_ITEM_SELL);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(shop->SellMode(), 1);
    Move(shop, 0, sell, "3");
    Move(shop, 1, sell); // the single piece at index 7
    ASSERT_EQ(g_sessionMgr.GetSellListCount(), 2);
    sell->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
    EXPECT_EQ(DealSent(), (DealRequests{{0xC9, 0x00, 12, 0, 5, 0, 3, 0, 7, 0, 1, 0}}));
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(Open(WID_ITEM_SHOP) || Open(WID_ITEM_SELL) || Open(WID_CHOOSE_SELL_BUY));

    // A list the inventory no longer holds sends nothing.
    Held(5, 909, 4);
    Arrive(ListPacket(0x00C7, [](PacketWriter& p) { p.U16(5).U32(30).U32(40); }));
    Move(Window<UIItemShopWnd>(WID_ITEM_SHOP), 0, Window<UIItemSellWnd>(WID_ITEM_SELL), "4");
    g_sessionMgr.RemoveInventoryItem(5, 1);
    Window<UIItemSellWnd>(WID_ITEM_SELL)->SendMsg(nullptr, 6, NpcDealParts::kConfirmId);
    EXPECT_EQ(DealSent(), DealRequests{});
}

TEST_F(NpcDealTraffic, TheSellLockKeepsThePersonalTabsItemsOutOfTheNpcsList)
{
    ScopedRestore<uint8_t> lock{g_itemSession.sellLock, 1};
    Held(5, 909, 4);
    ITEM_RECORD keepsake = HeldItemRecord(7, 910, 3, 1);
    keepsake.tabFlag = 1; // on the inventory's personal tab
    g_sessionMgr.SetInventoryItem(keepsake, false);
    const auto offered = [this] {
        Arrive(ListPacket(0x00C7,
                          [](PacketWriter& p)
                          {
                              p.U16(5).U32(30).U32(40);
                              p.U16(7).U32(10).U32(10);
                          }));
        std::vector<int> indexes;
        if (auto* shop = Window<UIItemShopWnd>(WID_ITEM_SHOP))
            for (const ITEM_RECORD& item : shop->m_itemList)
                indexes.push_back(item.index);
        return indexes;
    };
    EXPECT_EQ(offered(), std::vector<int>{5});
    g_itemSession.sellLock = 0;
    EXPECT_EQ(offered(), (std::vector<int>{5, 7}));
}

TEST_F(NpcDealTraffic, ACashPurchaseAsksWithTheFreePointsUsedAndSendsThemWithTheCart)
{
    ASSERT_TRUE(requests.connected);
    const struct
    {
        const char* what;
        uint32_t cash, free;            // the balances when Buy is pressed
        const char* typed;              // the free points typed
        int answer;                     // to the question
        std::optional<uint32_t> points; // sent, or nothing sent
        std::vector<std::string> asked;
    } cases[] = {
        {"cash only", 1000, 20, "0", 182, 0u, {"m3771"}},
        {"free points cut to the balance", 1000, 20, "50", 182, 20u, {"m3772"}},
        {"the question answered no", 1000, 20, "0", 183, std::nullopt, {"m3771"}},
        {"free points wanted but none typed", 100, 300, "0", 182, std::nullopt, {"m1329"}},
        {"more than both balances", 100, 100, "0", 182, std::nullopt, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        ResetShopLists();
        Arrive(ListPacket(0x0287,
                          [](PacketWriter& p) { p.U32(1000).U32(20).U32(150).U32(140).U8(0).U32(12001); }));
        auto* shop = Window<UIItemShopWnd>(WID_ITEM_SHOP);
        auto* cart = Window<UIItemPurchaseWnd>(WID_ITEM_PURCHASE);
        ASSERT_NE(cart, nullptr);
        EXPECT_EQ(shop->CashShop(), 1);
        EXPECT_EQ(cart->CashMode(), 1);
        Move(shop, 0, cart, "2");
        ASSERT_EQ(g_sessionMgr.GetBuyListAmount("12001"), 2);
        g_shopSession.cashPoints = c.cash;
        g_shopSession.freePoints = c.free;
        g_windowMgr.SetFocusEdit(cart->FreeCashEdit());
        cart->FreeCashEdit()->SetText(c.typed);

        AnsweringMode answering(map.mode);
        answering.answer = c.answer;
        ConfirmAnswering(cart, answering);
        EXPECT_EQ(answering.asked, c.asked);
        DealRequests expected;
        if (c.points)
        {
            const uint32_t p = *c.points;
            expected.push_back(
                {0x88, 0x02, 16, 0, static_cast<uint8_t>(p), 0, 0, 0, 1, 0, 2, 0, 0xE1, 0x2E, 0, 0});
        }
        EXPECT_EQ(DealSent(), expected);
        EXPECT_EQ(g_sessionMgr.GetBuyListCount(), c.points ? 0 : 1);
    }
}

TEST_F(NpcDealTraffic, AConversionAsksAndSendsItsListOrItsCancelWithTheDealType)
{
    ASSERT_TRUE(requests.connected);
    for (const int answer : {182, 183})
    {
        SCOPED_TRACE(answer);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        ResetShopLists();
        Held(6, 995, 3);
        Held(8, 501, 2); // not of the list's kind
        Arrive(PacketWriter(0x07E3).U32(1).Done());
        auto* list = Window<UIItemBaseWnd>(WID_ITEM_SHOP2);
        auto* convert = Window<UIItemSellWnd>(WID_ITEM_SELL2);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(convert, nullptr);
        EXPECT_EQ(list->m_itemList.size(), 1u);
        Move(list, 0, convert);
        ASSERT_EQ(g_sessionMgr.GetSellListCount(), 1);

        AnsweringMode answering(map.mode);
        answering.answer = answer;
        ConfirmAnswering(convert, answering);
        EXPECT_EQ(answering.asked, std::vector<std::string>{"m1584"});
        const DealRequests expected =
            answer == 182 ? DealRequests{{0xE4, 0x07, 16, 0, 1, 0, 0, 0, 1, 0, 0, 0, 6, 0, 1, 0}}
                          : DealRequests{{0xE4, 0x07, 12, 0, 1, 0, 0, 0, 0, 0, 0, 0}};
        EXPECT_EQ(DealSent(), expected);
        g_windowMgr.ProcessInput();
        EXPECT_FALSE(Open(WID_ITEM_SELL2));
    }
}
