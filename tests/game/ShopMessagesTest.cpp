// The player's side of NPC shops, vending and the exchange as the map server receives
// it, byte for byte, with the caps of the lists and the windows that close with them.
#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/ShopMessages.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

class ShopRequests : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        g_sessionMgr.ClearNpcShopLists();
        g_sessionMgr.m_shopMakeItems.clear();
        g_sessionMgr.m_accountId = 2000001;
        g_itemSession = ItemSessionValues();
    }
    void TearDown() override
    {
        g_sessionMgr.ClearNpcShopLists();
        g_sessionMgr.m_shopMakeItems.clear();
        g_itemSession = ItemSessionValues();
    }
    int Msg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
    {
        return map.mode.SendMsg(msg, a, b, c, 0);
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static ITEM_RECORD Offer(int index, int itemId, int amount, int price = 0)
    {
        ITEM_RECORD r;
        r.index = index;
        r.SetItemId(itemId);
        r.count = amount;
        r.price = price;
        return r;
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

    using Bytes = RequestCapture::Bytes;
    testsupport::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    RequestCapture requests;
};

} // namespace

TEST_F(ShopRequests, AnNpcBuySendsItsListWithinItsCapAndClosesTheShopWindows)
{
    // 341 entries: no packet, no window closed, the list kept.
    for (int i = 0; i < 341; ++i)
        g_sessionMgr.AddBuyListItem(Offer(0, 1000 + i, 1));
    for (int id : {25, 22, 23})
        g_windowMgr.MakeWindow(id);
    Msg(34);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
    EXPECT_TRUE(Open(25) && Open(22) && Open(23));
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 341);

    // Two entries: amount and item id each, then the lists go and the windows close.
    g_sessionMgr.ClearNpcShopLists();
    g_sessionMgr.AddBuyListItem(Offer(0, 501, 3));
    g_sessionMgr.AddBuyListItem(Offer(0, 70000, 1));
    Msg(34);
    EXPECT_EQ(requests.Sent(map.mode),
              (Bytes{{0xC8, 0x00, 16, 0, 3, 0, 0xF5, 0x01, 0, 0, 1, 0, 0x70, 0x11, 0x01, 0x00}}));
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 0);
    EXPECT_FALSE(Open(25) || Open(22) || Open(23));

    // An empty list: nothing sent, the windows still close; while trading nothing goes.
    g_windowMgr.MakeWindow(22);
    Msg(34);
    EXPECT_FALSE(Open(22));
    g_sessionMgr.AddBuyListItem(Offer(0, 501, 3));
    map.mode.m_tradingFlag = 1;
    Msg(34);
    map.mode.m_tradingFlag = 0;
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
}

TEST_F(ShopRequests, AVendingShopCarriesTheRecordsWithAnIndexAndItsTitle)
{
    g_sessionMgr.m_shopMakeItems = {Offer(5, 501, 2, 100), Offer(0, 502, 1, 50), Offer(6, 503, 1, 70000)};
    Msg(82, reinterpret_cast<intptr_t>("Fresh Tern Eggs"), 1);
    std::vector<uint8_t> open = {0xB2, 0x01, 101, 0};
    const std::string title = "Fresh Tern Eggs";
    open.insert(open.end(), title.begin(), title.end());
    open.resize(84, 0);
    open.push_back(1);
    for (uint8_t b : {5, 0, 2, 0, 100, 0, 0, 0, 6, 0, 1, 0, 0x70, 0x11, 0x01, 0x00})
        open.push_back(b);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{open}));
    EXPECT_EQ(g_itemSession.lastShopTitle, title);
    EXPECT_TRUE(g_sessionMgr.m_shopMakeItems.empty());

    // Not opening: no title and the open flag 0.
    g_sessionMgr.m_shopMakeItems = {Offer(5, 501, 2, 100)};
    Msg(82, reinterpret_cast<intptr_t>("ignored"), 0);
    std::vector<uint8_t> closed = {0xB2, 0x01, 93, 0};
    closed.resize(85, 0);
    for (uint8_t b : {5, 0, 2, 0, 100, 0, 0, 0})
        closed.push_back(b);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{closed}));
}

TEST_F(ShopRequests, ViewsContactsAndTheExchange)
{
    // Another player's shop at most once a second; never the player's own.
    Msg(84, 2000001);
    Msg(84, 3001);
    Msg(84, 3002);
    clock.Advance(1000);
    Msg(84, 3002);
    // A warp portal contacted twice while leaving: the second sends nothing.
    SNpcContact portal{4001, 45, 1};
    Msg(10, reinterpret_cast<intptr_t>(&portal));
    Msg(10, reinterpret_cast<intptr_t>(&portal));
    // The exchange: one add until the server answers; the empty sell list of 267.
    Msg(51, 0, 500);
    Msg(51, 7, 1);
    Msg(267, 9);
    EXPECT_EQ(requests.Sent(map.mode),
              (Bytes{{0x30, 0x01, 0xB9, 0x0B, 0, 0},
                     {0x30, 0x01, 0xBA, 0x0B, 0, 0},
                     {0x90, 0x00, 0xA1, 0x0F, 0, 0, 1},
                     {0xE8, 0x00, 0, 0, 0xF4, 0x01, 0, 0},
                     {0xE4, 0x07, 12, 0, 9, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(map.mode.m_items.tradeAddAmount, 500);
    EXPECT_EQ(map.mode.m_leavingFlag, 1);
}

TEST_F(ShopRequests, AnExchangeRunsBothSides)
{
    const auto run = [this](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    };
    ITEM_RECORD held = Offer(7, 501, 5);
    held.typeCode = 3;
    g_sessionMgr.AddInventoryItem(held, false);
    map.mode.GetNameCards().SetName(3001, "Tavi");
    Msg(49, 3001);
    EXPECT_EQ(map.mode.m_items.exchangePartner, "Tavi");
    // The partner accepts: the exchange opens with both sides empty.
    run(PacketWriter(0x01F5).U8(3).U32(12).U16(34).Done());
    EXPECT_EQ(map.mode.m_tradingFlag, 1);
    EXPECT_TRUE(Open(31));
    // The player's offer goes out; the server's answer moves it into the player's side.
    Msg(51, 7, 2);
    run(PacketWriter(0x00EA).U16(7).U8(0).Done());
    EXPECT_EQ(map.mode.m_items.tradeAddPending, 0);
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).index, 7);
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).count, 2);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(7).count, 3);
    // The partner offers an item with options 0, 5, 0, 0, 0 and some vodo.
    PacketWriter item(0x0A09);
    item.U32(1101).U8(4).U32(1).U8(1).U8(0).U8(3).Zero(16);
    item.U16(0).U16(9).U8(1).U16(5).U16(0).U8(0).Zero(15);
    run(item.Done());
    run(PacketWriter(0x080F).U32(0).U8(0).U32(700).Zero(19).Done());
    const ITEM_RECORD other = g_sessionMgr.GetExchangeOtherItem(0);
    EXPECT_EQ(other.itemIdText, "1101");
    EXPECT_EQ(other.refineLevel, 3);
    EXPECT_EQ(other.index, -1);
    EXPECT_EQ(other.randomOptionCount, 1);
    EXPECT_EQ(other.randomOptions[0].value, 9) << "the first, empty slot is the one kept";
    EXPECT_EQ(g_sessionMgr.m_exchangeOtherMoney, 700);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0xE4, 0x00, 0xB9, 0x0B, 0, 0}, {0xE8, 0x00, 7, 0, 2, 0, 0, 0}}));
    map.mode.m_tradingFlag = 0;
    g_windowMgr.DeleteWindow(31);
    g_sessionMgr.ClearExchangeItems();
    g_sessionMgr.ClearExchangeOtherItems();
    g_sessionMgr.ClearInventoryAndEquipment();
}

// Items the session holds back stay out of an exchange with their notice; while any is
// held back only money goes in.
TEST_F(ShopRequests, AnItemHeldBackIsRefusedFromTheExchangeAndThenOnlyMoneyGoes)
{
    NumberedMsgStrings texts(map.data);
    ASSERT_TRUE(texts.loaded);
    ScopedRestore<std::array<int, CSessionMgr::kReservedItems>> held{g_sessionMgr.m_reservedItemIndexes, {}};
    g_sessionMgr.m_reservedItemIndexes[3] = 7;
    Msg(51, 7, 2);
    Msg(51, 8, 1);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (std::vector<std::string>{"m51", "m297"}));
    EXPECT_EQ(map.mode.m_items.tradeAddPending, 0);
    Msg(51, 0, 500);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0xE8, 0x00, 0, 0, 0xF4, 0x01, 0, 0}}));
    EXPECT_TRUE(NumberedMsgStrings::TakeLines().empty());
}

// Buying with the cash points: an empty list or a trade sends nothing but still ends the
// shop's lists; only a list too long to send keeps them.
TEST_F(ShopRequests, ACashBuyThatSendsNothingStillEndsTheShopListsUnlessItIsTooLong)
{
    const auto buying = [](int n) {
        g_sessionMgr.ClearNpcShopLists();
        for (int i = 0; i < n; ++i)
            g_sessionMgr.AddBuyListItem(Offer(0, 501 + i, 1));
    };
    buying(0);
    g_sessionMgr.AddNpcShopItem(Offer(1, 501, 1));
    Msg(249, 10);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItemCount(), 0);
    buying(2);
    map.mode.m_tradingFlag = 1;
    Msg(249, 10);
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 0);
    map.mode.m_tradingFlag = 0;
    buying(340);
    Msg(249, 10);
    EXPECT_EQ(g_sessionMgr.GetBuyListCount(), 340);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
}

// A sale list of 0x07E4: an empty one sends nothing and still ends the shop lists; one
// too long for the packet stays as it is.
TEST_F(ShopRequests, AnEmptySaleListSendsNothingAndStillEndsTheShopLists)
{
    g_sessionMgr.AddNpcShopItem(Offer(1, 501, 1));
    Msg(266, 9);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItemCount(), 0);
    for (int i = 0; i < 509; ++i)
    {
        g_sessionMgr.AddInventoryItem(Offer(2 + i, 501, 1), false);
        ASSERT_TRUE(g_sessionMgr.AddSellListItem(Offer(2 + i, 501, 1)));
    }
    g_sessionMgr.AddNpcShopItem(Offer(1, 501, 1));
    Msg(266, 9);
    EXPECT_EQ(g_sessionMgr.GetSellListCount(), 509);
    EXPECT_EQ(g_sessionMgr.GetNpcShopItemCount(), 1);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
    g_sessionMgr.ClearInventory();
}

TEST_F(ShopRequests, TheExpandedBarterPurchaseSendsTheCartWithinItsCapAndNotWhileTradingOrDead)
{
    g_expandedBarterMarketItemMgr.Clear();
    ExpandedBarterMarketItem offer;
    offer.itemIdText = "801";
    offer.count = 20;
    offer.index = 7;
    g_expandedBarterMarketItemMgr.AppendShopItem(offer);
    offer.itemIdText = "70000";
    offer.index = -1; // an offer of the short list form has no list value
    g_expandedBarterMarketItemMgr.AppendShopItem(offer);
    Msg(321); // offers but an empty cart: nothing
    const auto add = [](ExpandedBarterMarketItem row, int count) {
        row.count = count;
        g_expandedBarterMarketItemMgr.AddToCart(row);
    };
    offer.itemIdText = "801";
    offer.index = 7;
    add(offer, 2);
    offer.itemIdText = "70000";
    offer.index = -1;
    add(offer, 300);
    {
        ScopedRestore<int> trading{map.mode.m_tradingFlag, 1};
        Msg(321);
    }
    // A dead character buys nothing; back on its feet it does.
    Run(PacketWriter(0x0080).U32(2000001).U8(1).Done());
    Msg(321);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{}) << "dead";
    Run(PacketWriter(0x0148).U32(2000001).U16(0).Done());
    Msg(321);
    // Each row: item id, shop index, amount.
    EXPECT_EQ(requests.Sent(map.mode),
              (Bytes{{0x57, 0x0B, 28, 0, 0x21, 0x03, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0,
                      0x70, 0x11, 0x01, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0, 0}}));
    // 170 rows fill the request; a 171st is more than it may carry: nothing is sent.
    for (int index = 100; g_expandedBarterMarketItemMgr.GetCartSize() < 170; ++index)
    {
        offer.index = index;
        add(offer, 1);
    }
    Msg(321);
    ASSERT_EQ(requests.Sent(map.mode).size(), 1u);
    offer.index = 9999;
    add(offer, 1);
    Msg(321);
    EXPECT_EQ(requests.Sent(map.mode), Bytes{});
    g_expandedBarterMarketItemMgr.Clear();
}

TEST_F(ShopRequests, NpcInputTextGoesForNoNpcOrAnNpcInViewPreferringTheSecondText)
{
    auto* npc = new CGameActor;
    npc->aid = 5001;
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(npc));
    Msg(164, 5002, reinterpret_cast<intptr_t>("lost")); // not in view: nothing
    Msg(164, 5001, reinterpret_cast<intptr_t>("ab"));
    Msg(164, 0, reinterpret_cast<intptr_t>("ignored"), reinterpret_cast<intptr_t>("z"));
    // A text linking an item the player does not hold is kept back.
    ASSERT_TRUE(CTagMgr::CreateInstance());
    CTagMgr::SetHeldItemTest([](int) { return false; });
    const std::string linked = "<ITEML>000000" + CTagMgr::EncodeBase62(501) + "</ITEML>";
    Msg(164, 0, reinterpret_cast<intptr_t>(linked.c_str()));
    CTagMgr::SetHeldItemTest(nullptr);
    EXPECT_EQ(requests.Sent(map.mode), (Bytes{{0xD5, 0x01, 11, 0, 0x89, 0x13, 0, 0, 'a', 'b', 0},
                                              {0xD5, 0x01, 10, 0, 0, 0, 0, 0, 'z', 0}}));
}
