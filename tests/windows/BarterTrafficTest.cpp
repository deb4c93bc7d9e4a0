// The barter shops end to end: the map server's barter lists go through the game mode's
// dispatch into the real barter windows, rows are dragged into the carts, and Buy sends
// the purchase (0x0B0F: 4 + 14 bytes a row; 0x0B57: 4 + 12) followed by the end of the
// barter (0x0B12, 0x0B58) as the client writes them.
#include "tests/windows/BarterFixture.h"

#include "app/net/PacketWriter.h"
#include "tests/game/ListPacket.h"
#include "tests/game/RequestCapture.h"
#include "windows/trading/UIBarterItemPurchaseWnd.h"
#include "windows/trading/UIBartermarketWnd.h"
#include "windows/trading/UIExpandedBarterItemPurchaseWnd.h"
#include "windows/trading/UIExpandedBartermarketWnd.h"

#include <vector>

namespace
{

using Requests = RequestCapture::Bytes;

class BarterTraffic : public BarterFixture
{
protected:
    // The requests of one barter pair (its purchase and its end) the server got since the
    // last call.
    Requests BarterSent(uint16_t purchase, uint16_t end)
    {
        Requests out;
        for (const std::vector<uint8_t>& p : requests.Sent(map.mode))
        {
            const uint16_t id = static_cast<uint16_t>(p[0] | p[1] << 8);
            if (id == purchase || id == end)
                out.push_back(p);
        }
        return out;
    }

    RequestCapture requests;
};

} // namespace

TEST_F(BarterTraffic, ABarterPurchaseSendsTheCartThenEndsTheBarter)
{
    ASSERT_TRUE(requests.connected);
    // Two offers: one paid with the held stack at index 6, one paid with an item not held.
    Held(6, 7001, 50);
    Arrive(ListPacket(0x0B0E, [](PacketWriter& p) {
        p.U32(801).U8(3).U32(0xFFFFFFFF).U32(7001).U32(2).U32(10).U32(17);
        p.U32(802).U8(3).U32(9).U32(0).U32(0).U32(10).U32(18);
    }));
    auto* market = Window<UIBartermarketWnd>(WID_BARTERMARKET);
    auto* cart = Window<UIBarterItemPurchaseWnd>(WID_BARTER_ITEM_PURCHASE);
    ASSERT_NE(market, nullptr);
    ASSERT_NE(cart, nullptr);
    Move(market, 0, 32, cart, "3");
    Move(market, 1, 32, cart, "4");
    ASSERT_EQ(g_barterMarketItemMgr.GetCartSize(), 2);
    cart->SendMsg(nullptr, 6, BarterWindowParts::kBuyId);
    g_windowMgr.ProcessInput();
    const Requests sent = BarterSent(0x0B0F, 0x0B12);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x0F, 0x0B, 32, 0,                                    //
                                             0x21, 0x03, 0, 0, 3, 0, 0, 0, 6, 0, 17, 0, 0, 0,     //
                                             0x22, 0x03, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 18, 0, 0, 0}));
    EXPECT_EQ(sent[1], (std::vector<uint8_t>{0x12, 0x0B}));
    EXPECT_FALSE(Open(WID_BARTERMARKET) || Open(WID_BARTER_ITEM_PURCHASE));
    EXPECT_EQ(g_barterMarketItemMgr.GetCartSize(), 0);

    // Cancel closes the pair without a purchase.
    Arrive(ListPacket(0x0B0E, [](PacketWriter& p) { p.U32(801).U8(3).U32(5).U32(7001).U32(2).U32(10).U32(17); }));
    Window<UIBarterItemPurchaseWnd>(WID_BARTER_ITEM_PURCHASE)->SendMsg(nullptr, 6, BarterWindowParts::kCancelId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(BarterSent(0x0B0F, 0x0B12), (Requests{{0x12, 0x0B}}));
}

TEST_F(BarterTraffic, AnExpandedPurchaseSendsItemIndexAndAmountThenEndsTheBarter)
{
    ASSERT_TRUE(requests.connected);
    Held(6, 7001, 10);
    PacketWriter list(0x0B56);
    list.LengthField().U32(1);
    list.U32(901).U16(3).U32(0xFFFFFFFF).U32(10).U32(44).U32(100).U32(1);
    list.U32(7001).U16(0).U32(2).U16(6);
    Arrive(list.Done());
    auto* market = Window<UIExpandedBartermarketWnd>(WID_EXPANDED_BARTERMARKET);
    auto* cart = Window<UIExpandedBarterItemPurchaseWnd>(WID_EXPANDED_BARTER_ITEM_PURCHASE);
    ASSERT_NE(market, nullptr);
    ASSERT_NE(cart, nullptr);
    Move(market, 0, 64, cart, "5");
    ASSERT_EQ(g_expandedBarterMarketItemMgr.GetCartCount(44), 5);
    cart->SendMsg(nullptr, 6, BarterWindowParts::kBuyId);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(BarterSent(0x0B57, 0x0B58), (Requests{{0x57, 0x0B, 16, 0, 0x85, 0x03, 0, 0, 44, 0, 0, 0, 5, 0, 0, 0},
                                      {0x58, 0x0B}}));
    EXPECT_FALSE(Open(WID_EXPANDED_BARTERMARKET) || Open(WID_EXPANDED_BARTER_ITEM_PURCHASE));
}

TEST_F(BarterTraffic, ClosingACartEndsTheBarterOnlyWhenTheCartWasOpen)
{
    ASSERT_TRUE(requests.connected);
    const struct
    {
        const char* what;
        int window;
        uint16_t purchase, end;
    } cases[] = {
        {"barter", WID_BARTER_ITEM_PURCHASE, 0x0B0F, 0x0B12},
        {"expanded barter", WID_EXPANDED_BARTER_ITEM_PURCHASE, 0x0B57, 0x0B58},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_windowMgr.DeleteWindow(c.window);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(BarterSent(c.purchase, c.end), Requests{}) << "a cart that was never open";
        ASSERT_NE(g_windowMgr.MakeWindow(c.window), nullptr);
        g_windowMgr.DeleteWindow(c.window);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(BarterSent(c.purchase, c.end),
                  (Requests{{static_cast<uint8_t>(c.end & 0xFF), static_cast<uint8_t>(c.end >> 8)}}));
        CloseAll();
    }
}

// The expanded list's weight comes in tenths and keeps them: with 10 free, four pieces of
// 1.5 weigh 6, so five more are refused as too heavy (MsgStr 56). Counted as 1 each the
// cart would take all nine, 13.5, more than the player can carry.
TEST_F(BarterTraffic, AnExpandedCartWeighsEachPieceWithItsTenths)
{
    g_sessionMgr.m_weight = 990;
    PacketWriter list(0x0B56);
    list.LengthField().U32(1);
    list.U32(901).U16(3).U32(0xFFFFFFFF).U32(15).U32(44).U32(0).U32(0);
    Arrive(list.Done());
    auto* market = Window<UIExpandedBartermarketWnd>(WID_EXPANDED_BARTERMARKET);
    auto* cart = Window<UIExpandedBarterItemPurchaseWnd>(WID_EXPANDED_BARTER_ITEM_PURCHASE);
    ASSERT_NE(market, nullptr);
    ASSERT_NE(cart, nullptr);
    Move(market, 0, 64, cart, "4");
    ASSERT_EQ(g_expandedBarterMarketItemMgr.GetCartCount(44), 4);
    NumberedMsgStrings::TakeLines();
    Move(market, 0, 64, cart, "5");
    EXPECT_EQ(g_expandedBarterMarketItemMgr.GetCartCount(44), 4);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{"m56"});
}
