// Buying stores from both sides, the deal list picked from the inventory and the newer
// barter list as the map server sends them, and the shop requests that go back to it,
// byte for byte.
#include "app/CSoundMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "foundation/shell/CShellHooks.h"
#include "game/handlers/BuyingStorePackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/sound/AudioDriver.h"
#include "session/CSessionMgr.h"
#include "tests/support/AudioDriverAccess.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NpcWindows.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/ShopListsReset.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/WaveFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class BuyingStorePackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        ClearLists();
        windows.recordOn23 = {258};
    }
    void TearDown() override { ClearLists(); }
    static void ClearLists() { ResetShopLists(); }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Packet(uint16_t id, bool list, const std::function<void(PacketWriter&)>& body)
    {
        PacketWriter p(id);
        if (list)
            p.LengthField();
        body(p);
        return p.Done();
    }
    static ITEM_RECORD Item(int index, int itemId, int amount, int price = 0)
    {
        ITEM_RECORD r;
        r.index = index;
        r.SetItemId(itemId);
        r.count = amount;
        r.price = price;
        r.identified = true;
        return r;
    }
    static std::string Summary(const ITEM_RECORD& r)
    {
        return std::to_string(r.index) + ":" + r.itemIdText + " x" + std::to_string(r.count) + " @" +
               std::to_string(r.price) + "/" + std::to_string(r.basePrice) + " t" + std::to_string(r.typeCode);
    }
    template <class List>
    static Lines Summaries(const List& list)
    {
        Lines out;
        for (const ITEM_RECORD& r : list)
            out.push_back(Summary(r));
        return out;
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    static std::string BoxText() { return LastMessageBoxText(); }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{1742, " %d"}, {1746, " %s %s %s"}, {1747, " %s"}}};
    NpcWindows windows{8, 160, 161, 174, 175, 176, 177, 178, 179, 258, 334, 335};
};

} // namespace

TEST_F(BuyingStorePackets, TheOwnStoreOpensWithItsItemsNumberedFromOne)
{
    g_sessionMgr.m_shopMakeItems.push_back(Item(4, 501, 1));
    g_windowMgr.MakeWindow(174);
    Run(Packet(0x0813, true, [](PacketWriter& p) {
        p.U32(0).U32(50000);
        p.U32(100).U16(20).U8(0).U32(501);
        p.U32(250).U16(3).U8(3).U32(909);
    }));
    EXPECT_EQ(Summaries(g_sessionMgr.m_myShopItems), (Lines{"1:501 x20 @100/100 t0", "2:909 x3 @250/250 t3"}));
    EXPECT_TRUE(g_sessionMgr.m_shopMakeItems.empty());
    EXPECT_FALSE(Open(174));
    EXPECT_EQ(windows.Of(176), (Lines{"23(0,0)", "119(50000,0)"}));
    EXPECT_EQ(map.mode.m_vendingFlag, 1);

    // A store with no records empties the list and still shows the window.
    windows.Clear();
    Run(Packet(0x0813, true, [](PacketWriter& p) { p.U32(0).U32(10); }));
    EXPECT_TRUE(g_sessionMgr.m_myShopItems.empty());
    EXPECT_EQ(windows.Of(176), (Lines{"23(0,0)", "119(10,0)"}));
}

TEST_F(BuyingStorePackets, OpeningFailuresWriteTheirLineAndTheWeightBoxSaysWhatIsMissing)
{
    ScopedRestore<int> weight{g_sessionMgr.m_weight, 500}, limit{g_sessionMgr.m_maxWeight, 1000};
    struct Case
    {
        int result;
        int value;
        Lines lines;
        std::string box;
        bool setupKept;
    } cases[] = {
        {1, 0, {"m1741"}, "", false},
        // 100 + 500 - 900: the goods fit, none is missing.
        {2, 1000, {}, "m1742 0", true},
        {2, 8000, {}, "m1742 400", true},
        {9, 0, {"m1797"}, "", true},
        {10, 0, {"m3229"}, "", false},
        {5, 0, {}, "", true},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_shopMakeItems = {Item(4, 501, 1)};
        g_windowMgr.MakeWindow(174);
        Run(Packet(0x0812, false, [&](PacketWriter& p) { p.U16(static_cast<uint32_t>(c.result)).U32(static_cast<uint32_t>(c.value)); }));
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.result;
        if (!c.box.empty())
        {
            EXPECT_EQ(BoxText(), c.box) << c.value;
        }
        EXPECT_EQ(g_sessionMgr.m_shopMakeItems.size(), c.setupKept ? 1u : 0u) << c.result;
        EXPECT_EQ(Open(174), c.setupKept) << c.result;
    }
}

TEST_F(BuyingStorePackets, ClosingAndFailedSalesCloseTheirWindowsWhateverTheResult)
{
    for (int result : {0, 3})
    {
        g_windowMgr.MakeWindow(176);
        Run(Packet(0x081A, false, [=](PacketWriter& p) { p.U16(static_cast<uint32_t>(result)); }));
        EXPECT_FALSE(Open(176));
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), result == 3 ? Lines{"m1743"} : Lines{});
    }

    g_sessionMgr.SetInventoryItem(Item(6, 1201, 1), false);
    const std::string name = CSessionMgr::GetItemDisplayName(g_sessionMgr.GetInventoryItem(6));
    for (int result : {6, 8})
    {
        for (int id : {177, 178, 179})
            g_windowMgr.MakeWindow(id);
        Run(Packet(0x0824, false, [=](PacketWriter& p) { p.U16(static_cast<uint32_t>(result)).U32(1201); }));
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), result == 6 ? Lines{"m1747 " + name} : Lines{});
        EXPECT_FALSE(Open(177) || Open(178) || Open(179));
    }
}

TEST_F(BuyingStorePackets, AnItemSoldIntoAStoreLeavesTheInventoryWithItsWholePrice)
{
    g_sessionMgr.SetInventoryItem(Item(6, 1201, 30000), false);
    const std::string name = CSessionMgr::GetItemDisplayName(g_sessionMgr.GetInventoryItem(6));
    Run(Packet(0x081C, false, [](PacketWriter& p) { p.U16(6).U16(20000).U32(1000000); }));
    // 20,000 x 1,000,000 does not fit 32 bits.
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m1746 " + name + " 20000 20000000000"}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(6).count, 10000);
}

TEST_F(BuyingStorePackets, AnotherPlayersStoreListFillsTheStoreAndItsWindows)
{
    g_sessionMgr.m_shopPurchaseList.push_back(Item(1, 501, 1));
    Run(Packet(0x0818, true, [](PacketWriter& p) {
        p.U32(7).U32(8).U32(9);
        p.U32(40).U16(5).U8(0).U32(601);
        p.U32(60).U16(1).U8(2).U32(602);
        p.U32(1); // part of a third record
    }));
    EXPECT_EQ(Summaries(g_sessionMgr.m_merchantShopItems), (Lines{"1:601 x5 @40/40 t0", "2:602 x1 @60/60 t2"}));
    EXPECT_TRUE(g_sessionMgr.m_shopPurchaseList.empty());
    EXPECT_EQ(windows.Of(177), (Lines{"23(0,0)", "28(7,0)", "119(9,0)"}));
    EXPECT_EQ(windows.Of(178), (Lines{"23(0,0)", "28(7,8)"}));
    EXPECT_EQ(windows.Of(179), (Lines{"23(0,0)"}));
    EXPECT_EQ(g_shopSession.merchantListFlag, 1);
}

TEST_F(BuyingStorePackets, TheDealListTakesTheInventoryItemsOfItsKind)
{
    g_sessionMgr.SetInventoryItem(Item(3, 990, 4), false);
    g_sessionMgr.SetInventoryItem(Item(4, 995, 7), false);
    Run(Packet(0x07E3, false, [](PacketWriter& p) { p.U32(1); }));
    EXPECT_EQ(Summaries(g_sessionMgr.m_npcShopItems), (Lines{"4:995 x1 @0/0 t0"}));
    EXPECT_EQ(windows.Of(160), (Lines{"36(1,0)", "23(0,0)"}));
    EXPECT_EQ(windows.Of(161), (Lines{"23(1,0)"}));
    Run(Packet(0x07E3, false, [](PacketWriter& p) { p.U32(3); }));
    EXPECT_EQ(g_sessionMgr.m_npcShopItems.size(), 2u);

    // An item the session holds back is not offered.
    ScopedRestore<std::array<int, CSessionMgr::kReservedItems>> reserved{g_sessionMgr.m_reservedItemIndexes, {3}};
    Run(Packet(0x07E3, false, [](PacketWriter& p) { p.U32(3); }));
    EXPECT_EQ(Summaries(g_sessionMgr.m_npcShopItems), (Lines{"4:995 x1 @0/0 t0"}));
}

TEST_F(BuyingStorePackets, TheNewerBarterListAddsTheViewAndLocationToEachOffer)
{
    Run(Packet(0x0B78, true, [](PacketWriter& p) {
        p.U32(801).U8(2).U32(0xFFFFFFFF).U32(11).U32(12).U32(135).U32(14).U16(15).U32(16);
        p.U32(802).U8(0).U32(500).U32(1).U32(2).U32(3).U32(4).U16(5).U32(6);
    }));
    const auto& items = g_barterMarketItemMgr.GetItemList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].noLimit);
    EXPECT_EQ(items[0].count, -1);
    EXPECT_EQ(items[0].payItemId, 11);
    EXPECT_EQ(items[0].payAmount, 12);
    EXPECT_EQ(items[0].weight, 13);
    EXPECT_EQ(items[0].index, 14);
    EXPECT_EQ(items[0].viewId, 15);
    EXPECT_EQ(items[0].locationBits, 16);
    EXPECT_FALSE(items[1].noLimit);
    EXPECT_EQ(items[1].count, 500);
    EXPECT_EQ(windows.Of(334), (Lines{"23(0,0)"}));
}

TEST_F(BuyingStorePackets, AnItemBoughtIntoTheOwnStoreIsLoggedAndTheLastOneClosesTheStore)
{
    g_sessionMgr.m_myShopItems = {Item(1, 601, 5, 40)};
    g_windowMgr.MakeWindow(176);
    const auto bought = [](int amount) {
        return Packet(0x09E6, false, [=](PacketWriter& p) {
            p.U32(601).U16(static_cast<uint32_t>(amount)).U32(40).U32(77).U32(3000001).U32(1700000000);
        });
    };
    Run(bought(2));
    ASSERT_EQ(windows.records.size(), 1u);
    EXPECT_EQ(Summary(windows.records[0]), "1:601 x2 @40/0 t0");
    EXPECT_EQ(windows.Of(258), (Lines{"23(rec,3000001)"}));
    EXPECT_EQ(g_sessionMgr.m_myShopItems.front().count, 3);
    EXPECT_EQ(windows.Of(176), (Lines{"119(77,0)", "23(0,0)"}));

    // An item the store does not buy is neither logged nor taken.
    windows.Clear();
    Run(Packet(0x09E6, false, [](PacketWriter& p) { p.U32(999).U16(1).U32(40).U32(77).U32(3000001).U32(1); }));
    EXPECT_TRUE(windows.Of(258).empty());
    EXPECT_TRUE(windows.Of(176).empty());

    Run(bought(3));
    EXPECT_TRUE(g_sessionMgr.m_myShopItems.empty());
    EXPECT_EQ(windows.Of(176), (Lines{"119(77,0)", "23(0,0)", "6(196,0)"}));
}

// The own shop's sound option (its check box) decides whether a sale or a purchase rings.
TEST_F(BuyingStorePackets, SalesAndPurchasesRingOnlyWhileTheOwnShopsSoundOptionIsOn)
{
    const ScopedRestore<CShellHooks> shell(g_shellHooks);
    // Long enough to be still playing when counted.
    const std::vector<uint8_t> wave = testsupport::MakeWave(22050, 1, 22050 * 30);
    g_shellHooks.files.load = [bytes = std::string(wave.begin(), wave.end())](const std::string& name,
                                                                              std::string& out) {
        if (name != "data\\wav\\effect\\ef_steal.wav")
            return false;
        out = bytes;
        return true;
    };
    CSoundMgr::DestroyInstance();
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    platform::AudioDriver* driver = g_soundMgr->Driver();
    ASSERT_NE(driver, nullptr);
    NpcWindows vending{45};
    g_windowMgr.MakeWindow(45);
    g_windowMgr.MakeWindow(176);
    for (const int option : {0, 1})
    {
        SCOPED_TRACE(option);
        g_itemSession.saleSound = option;
        g_soundMgr->StopAllSamples();
        g_sessionMgr.m_myShopItems = {Item(1, 601, 5, 40), Item(2, 909, 5, 10)};
        // A purchase into the own buying store, then a sale from the own vending shop.
        Run(Packet(0x09E6, false, [](PacketWriter& p) {
            p.U32(601).U16(1).U32(40).U32(77).U32(3000001).U32(1700000000);
        }));
        EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), option);
        Run(PacketWriter(0x0137).U16(2).U16(1).Done());
        EXPECT_EQ(TestAccess<platform::AudioDriver>::ActiveSampleCount(*driver), 2 * option);
    }
    CSoundMgr::DestroyInstance();
}

TEST_F(BuyingStorePackets, ShopRequestsCarryTheIndexedRecordsByteForByte)
{
    RequestCapture requests;
    ASSERT_TRUE(requests.connected);
    const auto hex = [](const std::vector<uint8_t>& b) {
        std::string s;
        char buf[4];
        for (uint8_t v : b)
        {
            std::snprintf(buf, sizeof buf, "%02X ", v);
            s += buf;
        }
        return s;
    };
    // The purchase list: one record without an index is left out.
    g_sessionMgr.m_shopPurchaseList = {Item(2, 0x0201, 3), Item(0, 0x0202, 1), Item(5, 0x0203, 1)};
    map.mode.SendMsg(83, 0x11, 0x22);
    map.mode.SendMsg(273, 0x11, 0x22);
    // The buying store set-up, opened without b = 1: no limit, no title, closed.
    g_sessionMgr.m_shopMakeItems = {Item(4, 0x0301, 2, 0x10)};
    map.mode.SendMsg(271, reinterpret_cast<intptr_t>("title"), 0, 999);
    const auto sent = requests.Sent(map.mode);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(hex(sent[0]), "01 08 14 00 11 00 00 00 22 00 00 00 03 00 02 00 01 00 05 00 ");
    EXPECT_EQ(hex(sent[1]),
              "19 08 1C 00 11 00 00 00 22 00 00 00 02 00 01 02 00 00 03 00 05 00 03 02 00 00 01 00 ");
    ASSERT_EQ(sent[2].size(), 89u + 10u);
    EXPECT_EQ(hex(std::vector<uint8_t>(sent[2].begin(), sent[2].begin() + 9)), "11 08 63 00 00 00 00 00 00 ");
    EXPECT_EQ(hex(std::vector<uint8_t>(sent[2].begin() + 89, sent[2].end())), "01 03 00 00 02 00 10 00 00 00 ");

    // The barter purchase sends the cart, not the shop list: each row with the inventory
    // index of the paying item, 0xFFFF without one.
    g_sessionMgr.SetInventoryItem(Item(9, 512, 10), false);
    BarterMarketItem paid, unpaid;
    paid.itemIdText = "801";
    paid.count = 5;
    paid.payItemId = 512;
    paid.index = 3;
    unpaid = paid;
    unpaid.itemIdText = "802";
    unpaid.payItemId = 513;
    unpaid.index = 4;
    g_barterMarketItemMgr.Clear();
    g_barterMarketItemMgr.AppendShopItem(paid);
    g_barterMarketItemMgr.AppendShopItem(unpaid);
    map.mode.SendMsg(308); // an empty cart: nothing
    const auto add = [](BarterMarketItem row, int count) {
        row.count = count;
        g_barterMarketItemMgr.AddToCart(row);
    };
    add(paid, 2);
    add(unpaid, 1);
    add(paid, 1);
    {
        ScopedRestore<int> trading{map.mode.m_tradingFlag, 1};
        map.mode.SendMsg(308);
    }
    {
        // A dead character buys nothing; back on its feet it does.
        ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
        Run(PacketWriter(0x0080).U32(2000001).U8(1).Done());
        map.mode.SendMsg(308);
        EXPECT_EQ(requests.Sent(map.mode), RequestCapture::Bytes{}) << "dead";
        Run(PacketWriter(0x0148).U32(2000001).U16(0).Done());
    }
    map.mode.SendMsg(308);
    const auto barter = requests.Sent(map.mode);
    ASSERT_EQ(barter.size(), 1u);
    EXPECT_EQ(hex(barter[0]), "0F 0B 20 00 21 03 00 00 03 00 00 00 09 00 03 00 00 00 "
                              "22 03 00 00 01 00 00 00 FF FF 04 00 00 00 ");

    // 146 rows fill a request to its 2,048 bytes; a 147th sends nothing.
    for (int index = 10; g_barterMarketItemMgr.GetCartSize() < 146; ++index)
    {
        unpaid.index = index;
        add(unpaid, 1);
    }
    map.mode.SendMsg(308);
    unpaid.index = 9999;
    add(unpaid, 1);
    map.mode.SendMsg(308);
    const auto full = requests.Sent(map.mode);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].size(), 2048u);
    EXPECT_EQ(PacketReader(full[0]).U16(2), 4u + 14 * 146);
    g_barterMarketItemMgr.Clear();
}

TEST_F(BuyingStorePackets, TheNewerShopOpeningsStayWithinTheirBuffer)
{
    RequestCapture requests;
    ASSERT_TRUE(requests.connected);
    g_sessionMgr.m_shopMakeItems.clear();
    for (int i = 1; i <= 300; ++i)
        g_sessionMgr.m_shopMakeItems.push_back(Item(i, 500 + i, 1, 10));
    map.mode.SendMsg(296, reinterpret_cast<intptr_t>("mine"));
    map.mode.SendMsg(298, reinterpret_cast<intptr_t>("mine"), 5);
    const auto sent = requests.Sent(map.mode);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 88u + 8u * 245u);
    EXPECT_EQ(PacketReader(sent[0]).U16(2), sent[0].size());
    EXPECT_EQ(sent[1].size(), 96u + 10u * 195u);
    EXPECT_EQ(PacketReader(sent[1]).U32(4), 5u);
    EXPECT_EQ(PacketReader(sent[1]).Text(12, 80), "mine");
}
