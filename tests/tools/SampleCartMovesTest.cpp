// Stacks moved between the bag and the cart on the sample world: the client, its cart
// filled by the chat line "vend", sends its move requests to the sample vendor, which
// answers as a map server does; the stack then stands in the cart window (or back in the
// bag) and can be dragged again. A move the sample cannot make is answered by nothing.
#include "tools/localserver/GuideShop.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleVendor.h"

#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/ItemWindows.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/items/UIMerchantItemWnd.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr uint32_t kCartPlayer = 2000001;

class SampleCartMoves : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        ASSERT_TRUE(requests.connected);
        Empty();
        g_sessionMgr.m_accountId = kCartPlayer;
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        ItemWindows::RegisterWindowClasses();
        ItemWindows::InstallHooks();
        // The bag as the map entry tells it.
        for (const std::vector<uint8_t>& list : LocalServers::InventoryLists(bag.Stacks()))
            Run(list);
    }
    void TearDown() override
    {
        g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM);
        g_windowMgr.DeleteWindow(WID_MERCHANT_SHOP_MAKE);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        for (int id : {WID_ITEM, WID_ITEM_DROP_CNT, WID_MERCHANT_ITEM})
            TestAccess<UIWindowFactory>::Remove(id);
        Empty();
    }
    static void Empty()
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.ClearCart();
        g_itemSession = ItemSessionValues();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // The chat line "vend 5": the cart pushed and filled; the player leaves the set-up.
    void Vend()
    {
        for (const std::vector<uint8_t>& packet : vendor.OfferSetup(5, kCartPlayer))
            Run(packet);
        g_windowMgr.DeleteWindow(WID_MERCHANT_SHOP_MAKE);
    }
    // The game mode's move message (76 into the cart, 77 out of it); what the client sent
    // goes to the sample vendor and its answers back to the client. Returns the answers.
    std::vector<std::vector<uint8_t>> Move(int msg, int index, int amount)
    {
        map.mode.SendMsg(msg, index, amount, 0, 0);
        std::vector<std::vector<uint8_t>> answers;
        for (const std::vector<uint8_t>& request : requests.Sent(map.mode))
            for (std::vector<uint8_t>& answer : vendor.MoveCart(request, bag))
                answers.push_back(std::move(answer));
        for (const std::vector<uint8_t>& answer : answers)
            Run(answer);
        return answers;
    }
    // A press on the cart window where it shows the cart index; false when it shows none.
    static bool PressCartEntry(UIMerchantItemWnd* cart, int index)
    {
        for (int y = UIItemBaseWnd::kGridY; y < cart->m_height; y += 4)
            for (int x = 0; x < cart->m_width; x += 4)
                if (cart->GetItemAtPoint(x, y).index == index)
                {
                    cart->OnLBtnDown(x, y);
                    return true;
                }
        return false;
    }
    std::vector<int> CartShown(UIMerchantItemWnd* cart) const
    {
        cart->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
        std::vector<int> out;
        for (const ITEM_RECORD& item : cart->m_itemList)
            out.push_back(item.count);
        return out;
    }

    testsupport::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
    GuideShop bag;
    SampleVendor vendor;
};

} // namespace

TEST_F(SampleCartMoves, AStackMovedIntoTheCartAndBackStandsThereAndCanBeDraggedAgain)
{
    Vend();
    auto* cart = dynamic_cast<UIMerchantItemWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM));
    ASSERT_NE(cart, nullptr);
    // The sample cart: 40 berries, 3 cards of the kind the bag holds 7 of, 25,000 flowers.
    EXPECT_EQ(CartShown(cart), (std::vector<int>{40, 3, 25000}));

    // Three of the bag's seven cards (index 4) into the cart: they join its cards.
    const auto into = Move(76, 4, 3);
    EXPECT_EQ(into, (std::vector<std::vector<uint8_t>>{
                        PacketWriter(0x00AF).U16(4).U16(3).Done(),
                        PacketWriter(0x0124).U16(3).U32(3).U32(4002).U8(1).U8(0).U8(0).Zero(16).Done()}));
    EXPECT_EQ(CartShown(cart), (std::vector<int>{40, 6, 25000}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, 4);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).movePending, 0) << "the bag's rest is free again";
    ASSERT_TRUE(PressCartEntry(cart, 3));
    EXPECT_EQ(map.mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_CART);
    EXPECT_EQ(map.mode.m_drag.count, 6);
    map.mode.ClearDragState();

    // The one card the bag holds at index 3, of a kind the cart has none of: a new cart
    // stack, and the bag's entry goes.
    Move(76, 3, 1);
    EXPECT_EQ(CartShown(cart), (std::vector<int>{40, 6, 25000, 1}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(3).index, 0);
    ASSERT_TRUE(PressCartEntry(cart, 5));
    EXPECT_EQ(map.mode.m_drag.count, 1);
    map.mode.ClearDragState();

    // All six cards back: the cart's stack goes, the bag's grows and is free to drag.
    const auto back = Move(77, 3, 6);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], PacketWriter(0x0125).U16(3).U32(6).Done());
    EXPECT_EQ(PacketReader(back[1]).U16(0), 0x00A0);
    EXPECT_EQ(CartShown(cart), (std::vector<int>{40, 25000, 1}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, 10);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).movePending, 0);
    // Half of the berries: the cart's rest is free to drag again.
    Move(77, 2, 20);
    EXPECT_EQ(CartShown(cart), (std::vector<int>{20, 25000, 1}));
    ASSERT_TRUE(PressCartEntry(cart, 2));
    EXPECT_EQ(map.mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_CART);
    EXPECT_EQ(map.mode.m_drag.count, 20);
    map.mode.ClearDragState();
}

TEST_F(SampleCartMoves, AMoveTheSampleCannotMakeChangesNothing)
{
    const auto request = [](uint16_t id, int index, int amount) {
        return PacketWriter(id).U16(static_cast<uint32_t>(index)).U32(static_cast<uint32_t>(amount)).Done();
    };
    // Before the cart is pushed nothing goes into it.
    EXPECT_TRUE(vendor.MoveCart(request(0x0126, 4, 1), bag).empty());
    Vend();
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
    } cases[] = {
        {"a worn hat", request(0x0126, 6, 1)},
        {"more cards than the bag holds", request(0x0126, 4, 8)},
        {"no cards", request(0x0126, 4, 0)},
        {"an index the bag does not hold", request(0x0126, 9, 1)},
        {"more berries than the cart holds", request(0x0127, 2, 41)},
        {"an index the cart does not hold", request(0x0127, 9, 1)},
        {"a cut request", {0x26, 0x01, 4, 0, 1, 0}},
        {"another request", request(0x0128, 2, 1)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(vendor.MoveCart(c.request, bag).empty()) << c.what;
    EXPECT_EQ(vendor.Cart().size(), 3u);
    EXPECT_EQ(vendor.Cart()[0].amount, 40);
    ASSERT_EQ(bag.Stacks().size(), std::size(GuideShop::kStartStacks) + 1 + std::size(GuideShop::kStartWorn));
    EXPECT_EQ(bag.Stacks()[1].amount, 7);
}

// A knife carried in the cart comes back to the bag still wearable where it was.
TEST_F(SampleCartMoves, EquipmentKeepsWhereItIsWornThroughTheCart)
{
    Vend();
    const auto into = Move(76, GuideShop::kStartKnife.index, 1);
    ASSERT_EQ(into.size(), 2u);
    const int cartIndex = static_cast<int>(PacketReader(into[1]).U16(2));
    EXPECT_EQ(cartIndex, 5) << "the first free cart index";
    const auto back = Move(77, cartIndex, 1);
    ASSERT_EQ(back.size(), 2u);
    const PacketReader gained(back[1]);
    EXPECT_EQ(gained.U32(6), GuideShop::kStartKnife.item);
    EXPECT_EQ(gained.U16(29), GuideShop::kStartKnife.location);
}
