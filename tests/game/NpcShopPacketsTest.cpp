// The NPC talk's menu and close, the NPC shops, markets, cash shop and barter market as
// the map server lists them, their results, and the player's own shop set-up: the session
// lists they fill, the windows they make and what those windows are told.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/item/ItemTables.h"
#include "game/handlers/NpcShopPackets.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ListPacket.h"
#include "tests/game/NpcWindows.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/ShopListsReset.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class NpcShopPackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        ClearLists();
    }
    void TearDown() override { ClearLists(); }
    static void ClearLists() { ResetShopLists(); }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> List(uint16_t id, const std::function<void(PacketWriter&)>& body)
    {
        return ListPacket(id, body);
    }
    static std::vector<uint8_t> Fixed(uint16_t id, const std::function<void(PacketWriter&)>& body)
    {
        PacketWriter p(id);
        body(p);
        return p.Done();
    }
    static std::string Entry(const ITEM_RECORD& r)
    {
        return r.itemIdText + " idx=" + std::to_string(r.index) + " type=" + std::to_string(r.typeCode) +
               " base=" + std::to_string(r.basePrice) + " price=" + std::to_string(r.price) +
               " amt=" + std::to_string(r.count) + " cost=" + std::to_string(r.cost) + " a=" +
               std::to_string(r.extraA) + " b=" + std::to_string(r.extraB) + " ident=" + std::to_string(r.identified);
    }
    static Lines ShopEntries()
    {
        Lines out;
        for (const ITEM_RECORD& r : g_sessionMgr.m_npcShopItems)
            out.push_back(Entry(r));
        return out;
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }
    static std::string BoxText() { return LastMessageBoxText(); }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    NpcWindows windows{16, 17, 22, 23, 24, 27, 28, 41, 43, 44, 45, 174, 226, 254, 255, 256, 318, 334, 335, 351};
};

} // namespace

TEST(NpcMenuItemsTest, SplitsAtColonsAndCutsTheTextToTheMenuBuffer)
{
    const std::string longText(3000, 'x');
    // A double-byte character whose second byte would be the buffer's 2,048th.
    const std::string straddling = std::string(2046, 'y') + "\xB0\xA1" + ":z";
    struct Case
    {
        std::string text;
        std::vector<std::string> items;
    } cases[] = {
        {"one:two:", {"one", "two"}},
        {"one:two", {"one", "two"}},
        {"one::two", {"one", "two"}},
        {"::one", {"one"}},
        {"", {}},
        {longText, {std::string(2047, 'x')}},
        {straddling, {std::string(2046, 'y')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NpcMenuItems(c.text), c.items) << c.text.substr(0, 20);
}

TEST_F(NpcShopPackets, TheMenuListsItsItemsThenTheNpcAndAnOversizedMenuIsCut)
{
    g_windowMgr.MakeWindow(16);
    map.mode.m_npcDialogId = 7;
    Run(List(0x00B7, [](PacketWriter& p) { p.U32(5000).Text("Buy:Sell:", 9); }));
    EXPECT_EQ(windows.Of(17), (Lines{"27(Buy,0)", "27(Sell,0)", "28(5000,0)"}));
    EXPECT_EQ(windows.Of(16), (Lines{"32(0,0)"}));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_EQ(map.mode.m_npcDialogId, 7u);

    // A menu of 4,000 bytes without a colon: one item, as long as the buffer holds.
    windows.Clear();
    Run(List(0x00B7, [](PacketWriter& p) { p.U32(5000).Text(std::string(4000, 'q'), 4000); }));
    const Lines menu = windows.Of(17);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0], "27(" + std::string(2047, 'q') + ",0)");
}

TEST_F(NpcShopPackets, TheNpcClosesTheNewestDialogTheTalkWindowOrEverything)
{
    g_windowMgr.MakeWindow(351);
    g_windowMgr.MakeWindow(16);
    map.mode.m_npcDialogActive = 1;
    const auto close = Fixed(0x00B6, [](PacketWriter& p) { p.U32(5000); });
    Run(close);
    EXPECT_EQ(windows.Of(351), (Lines{"63(0,0)"}));
    EXPECT_TRUE(windows.Of(16).empty());

    g_windowMgr.DeleteWindow(351);
    Run(close);
    EXPECT_EQ(windows.Of(16), (Lines{"32(0,0)", "63(0,0)"}));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);

    g_windowMgr.DeleteWindow(16);
    g_windowMgr.MakeWindow(17);
    Run(close);
    EXPECT_EQ(map.mode.m_npcDialogActive, 0);
    EXPECT_EQ(map.mode.m_npcDialogId, 5000u);
    EXPECT_FALSE(Open(17));
}

TEST_F(NpcShopPackets, ShopListsFillTheSessionAndOpenTheShopAndPurchaseWindows)
{
    // The session keeps the entries of a shop list unidentified until bought.
    // Two 13-byte records and 5 bytes of a third, which stay unread.
    Run(List(0x00C6, [](PacketWriter& p) {
        p.U32(100).U32(90).U8(0).U32(501);
        p.U32(2000).U32(1800).U8(5).U32(1201);
        p.U32(1).U8(1);
    }));
    EXPECT_EQ(ShopEntries(), (Lines{"501 idx=-1 type=0 base=100 price=90 amt=0 cost=0 a=0 b=0 ident=0",
                                    "1201 idx=-1 type=5 base=2000 price=1800 amt=0 cost=0 a=0 b=0 ident=0"}));
    EXPECT_EQ(windows.Of(22), (Lines{"36(0,0)", "23(0,0)"}));
    EXPECT_EQ(windows.Of(23), (Lines{"36(0,0)", "23(0,0)"}));

    // The newer list replaces it and keeps its two further values.
    Run(List(0x0B77, [](PacketWriter& p) { p.U32(502).U32(50).U32(45).U8(0).U16(7).U32(123456); }));
    EXPECT_EQ(ShopEntries(), (Lines{"502 idx=-1 type=0 base=50 price=45 amt=0 cost=0 a=7 b=123456 ident=0"}));
}

TEST_F(NpcShopPackets, TheSellListTakesTheHeldItemsOfItsIndexesOnly)
{
    ITEM_RECORD held;
    held.index = 5;
    held.typeCode = 3;
    held.count = 4;
    held.identified = true;
    held.SetItemId(909);
    g_sessionMgr.SetInventoryItem(held, false);
    Run(List(0x00C7, [](PacketWriter& p) {
        p.U16(5).U32(30).U32(40);
        p.U16(9).U32(10).U32(20); // nothing at index 9
    }));
    EXPECT_EQ(ShopEntries(), (Lines{"909 idx=5 type=3 base=30 price=40 amt=4 cost=0 a=0 b=0 ident=1"}));
    EXPECT_EQ(windows.Of(22), (Lines{"36(1,0)", "23(0,0)"}));
    EXPECT_EQ(windows.Of(24), (Lines{"23(0,0)"}));
}

TEST_F(NpcShopPackets, DealResultsWriteTheirLineAndAlwaysCloseTheShop)
{
    struct Case
    {
        uint16_t id;
        int result;
        Lines lines;
        bool sellClosed;
    } cases[] = {
        {0x00CB, 0, {"m54"}, true},  {0x00CB, 1, {"m57"}, true},   {0x00CB, 2, {}, true},
        {0x00CA, 0, {"m54"}, false}, {0x00CA, 3, {"m221"}, false}, {0x00CA, 5, {}, false},
        {0x00CA, 14, {"m3556"}, false},
    };
    for (const Case& c : cases)
    {
        for (int id : {22, 23, 24})
            g_windowMgr.MakeWindow(id);
        NumberedMsgStrings::TakeLines();
        Run(Fixed(c.id, [&](PacketWriter& p) { p.U8(static_cast<uint32_t>(c.result)); }));
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.id << " " << c.result;
        EXPECT_FALSE(Open(22));
        EXPECT_FALSE(Open(23));
        EXPECT_EQ(Open(24), !c.sellClosed) << c.id << " " << c.result;
    }
}

TEST_F(NpcShopPackets, MarketListsKeepStockAndTenthsOfTheWeight)
{
    Run(List(0x09D5, [](PacketWriter& p) { p.U32(601).U8(0).U32(70).U32(30).U16(125); }));
    EXPECT_EQ(ShopEntries(), (Lines{"601 idx=-1 type=0 base=70 price=70 amt=30 cost=12 a=0 b=0 ident=1"}));
    EXPECT_EQ(windows.Of(254), (Lines{"36(0,0)", "23(0,0)"}));
    EXPECT_EQ(windows.Of(255), (Lines{"36(0,0)", "23(0,0)"}));

    // The newer list also carries the item's card slots from its description.
    ItemDescEntry(602).slotCount = 3;
    const ScopeExit tables{[] { ClearItemTables(); }};
    Run(List(0x0B7A, [](PacketWriter& p) { p.U32(602).U8(2).U32(80).U32(5).U16(40).U32(99); }));
    EXPECT_EQ(ShopEntries(), (Lines{"602 idx=-1 type=2 base=80 price=80 amt=5 cost=4 a=99 b=3 ident=1"}));
}

TEST_F(NpcShopPackets, AMarketResultFillsTheResultWindowSizedByItsRecords)
{
    const auto result = [](int code, int records) {
        return List(0x0B4E, [=](PacketWriter& p) {
            p.U16(static_cast<uint32_t>(code));
            for (int i = 0; i < records; ++i)
                p.U32(static_cast<uint32_t>(700 + i)).U16(2).U32(55);
        });
    };
    Run(result(0, 2));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m54"}));
    EXPECT_EQ(windows.Of(256), (Lines{"add(rec,55)", "add(rec,55)", "36(120,0)", "23(0,0)"}));
    ASSERT_EQ(windows.records.size(), 2u);
    EXPECT_EQ(windows.records[1].itemIdText, "701");
    EXPECT_EQ(windows.records[1].count, 2);

    g_windowMgr.DeleteWindow(256);
    windows.Clear();
    Run(result(0xFFFF, 5));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m3043"}));
    EXPECT_EQ(windows.Of(256)[5], "36(216,0)");
}

TEST_F(NpcShopPackets, CashShopListsKeepTheirKindAndTrustOnlyTheRecordsThatArrived)
{
    // The count says 5, two records came; kind 8 is marked 0xFFFF.
    Run(List(0x08CA, [](PacketWriter& p) { p.U16(5).U16(8).U32(12001).U32(300).U32(12002).U32(400); }));
    ASSERT_EQ(g_sessionMgr.GetCashShopItemCount(8), 2);
    const ITEM_RECORD r = g_sessionMgr.GetCashShopItemAt(8, 1);
    EXPECT_EQ(Entry(r), "12002 idx=-1 type=4 base=400 price=400 amt=0 cost=0 a=0 b=0 ident=1");
    EXPECT_EQ(r.extraValue, 0xFFFF);
    Run(List(0x08CA, [](PacketWriter& p) { p.U16(1).U16(3).U32(12003).U32(10); }));
    EXPECT_EQ(g_sessionMgr.GetCashShopItemAt(3, 0).extraValue, 3);
    // A kind past the lists and a negative count add nothing.
    Run(List(0x08CA, [](PacketWriter& p) { p.U16(1).U16(11).U32(12004).U32(10); }));
    Run(List(0x08CA, [](PacketWriter& p) { p.U16(0xFFFF).U16(2).U32(12005).U32(10); }));
    EXPECT_EQ(g_sessionMgr.GetCashShopItemCount(2), 0);
    EXPECT_EQ(g_sessionMgr.GetCashShopItemCount(8) + g_sessionMgr.GetCashShopItemCount(3), 3);
}

TEST_F(NpcShopPackets, TheCashShopListOpensTheShopUnlessTheCashShopIsOpenOrPaidItemsAreBlocked)
{
    const auto list = List(0x0287, [](PacketWriter& p) { p.U32(1000).U32(20).U32(150).U32(140).U8(4).U32(12001); });
    Run(list);
    EXPECT_EQ(ShopEntries(), (Lines{"12001 idx=-1 type=4 base=150 price=140 amt=0 cost=0 a=0 b=0 ident=0"}));
    EXPECT_EQ(g_shopSession.cashPoints, 1000u);
    EXPECT_EQ(g_shopSession.freePoints, 20u);
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_EQ(windows.Of(22), (Lines{"36(0,1)", "23(0,0)"}));
    EXPECT_EQ(windows.Of(23), (Lines{"36(1,0)", "23(0,0)"}));

    g_sessionMgr.ClearNpcShopLists();
    g_windowMgr.MakeWindow(318);
    Run(list);
    EXPECT_TRUE(ShopEntries().empty());

    g_windowMgr.DeleteWindow(318);
    g_shopSession.isPortalAccount = 1;
    NumberedMsgStrings::TakeLines();
    Run(list);
    EXPECT_TRUE(ShopEntries().empty());
    EXPECT_EQ(NumberedMsgStrings::TakeLines().size(), 1u);
}

TEST_F(NpcShopPackets, CashShopResultsStoreThePointsOnSuccessOnly)
{
    const auto result = [](int code) {
        return Fixed(0x0289, [=](PacketWriter& p) { p.U32(900).U32(9).U16(static_cast<uint32_t>(code)); });
    };
    g_windowMgr.MakeWindow(318);
    Run(result(8));
    EXPECT_EQ(g_shopSession.cashPoints, 900u);
    EXPECT_EQ(windows.Of(318), (Lines{"23(0,0)"}));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m1814"}));
    g_shopSession = ShopSessionValues();
    Run(result(4));
    Run(result(10));
    EXPECT_EQ(g_shopSession.cashPoints, 0u);
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m1229"}));
}

TEST_F(NpcShopPackets, TheBarterListReplacesTheOffersAndRefreshesItsWindows)
{
    g_barterMarketItemMgr.AddItem(BarterMarketItem());
    Run(List(0x0B0E, [](PacketWriter& p) {
        p.U32(801).U8(0).U32(0xFFFFFFFF).U32(512).U32(3).U32(155).U32(17);
        p.U32(802).U8(3).U32(4).U32(513).U32(1).U32(20).U32(18);
    }));
    const auto& items = g_barterMarketItemMgr.GetItemList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemIdText, "801");
    EXPECT_EQ(items[0].count, -1);
    EXPECT_TRUE(items[0].noLimit);
    EXPECT_EQ(items[0].payItemId, 512);
    EXPECT_EQ(items[0].payAmount, 3);
    EXPECT_EQ(items[0].weight, 15);
    EXPECT_EQ(items[0].index, 17);
    EXPECT_FALSE(items[1].noLimit);
    EXPECT_EQ(windows.Of(334), (Lines{"23(0,0)"}));
    EXPECT_EQ(windows.Of(335), (Lines{"23(0,0)"}));
}

TEST_F(NpcShopPackets, TheOwnShopResultOpensTheShopOrDropsItsLists)
{
    ITEM_RECORD offer;
    offer.index = 3;
    g_sessionMgr.m_myShopItems.push_back(offer);
    g_windowMgr.MakeWindow(41);
    const auto result = [](int code) { return Fixed(0x0A28, [=](PacketWriter& p) { p.U8(static_cast<uint32_t>(code)); }); };
    Run(result(0));
    EXPECT_EQ(windows.Of(45), (Lines{"23(0,0)"}));
    EXPECT_FALSE(Open(41));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_EQ(NumberedMsgStrings::TakeLines().at(0), "======================  SALE LIST  ======================");

    Run(result(2));
    EXPECT_EQ(g_sessionMgr.m_myShopItems.size(), 1u);

    g_windowMgr.MakeWindow(41);
    Run(result(1));
    EXPECT_TRUE(g_sessionMgr.m_myShopItems.empty());
    EXPECT_FALSE(Open(41));
    EXPECT_EQ(BoxText(), "m2639");

    NumberedMsgStrings::TakeLines();
    Run(result(3));
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), (Lines{"m3229"}));
}

TEST_F(NpcShopPackets, TheSecondShopSetupClampsItsSlotsAndYieldsToAChatRoom)
{
    RequestCapture requests;
    ASSERT_TRUE(requests.connected);
    const auto setup = [](int slots) { return Fixed(0x0810, [=](PacketWriter& p) { p.U8(static_cast<uint32_t>(slots)); }); };
    g_sessionMgr.m_shopMakeItems.push_back(ITEM_RECORD());
    Run(setup(0));
    EXPECT_EQ(g_shopSession.shopSlotCount, 2);
    EXPECT_TRUE(g_sessionMgr.m_shopMakeItems.empty());
    EXPECT_TRUE(Open(174));
    Run(setup(9));
    EXPECT_EQ(g_shopSession.shopSlotCount, 5);
    EXPECT_TRUE(requests.Sent(map.mode).empty());

    g_windowMgr.DeleteWindow(174);
    g_windowMgr.MakeWindow(28);
    Run(setup(4));
    EXPECT_EQ(BoxText(), "m587");
    EXPECT_FALSE(Open(174));
    auto sent = requests.Sent(map.mode);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PacketReader(sent[0]).U16(0), 0x0815);

    // While vending nothing is set up: the server hears 0x012E.
    ScopedRestore<int> vending{map.mode.m_vendingFlag, 1};
    Run(setup(3));
    EXPECT_EQ(g_shopSession.shopSlotCount, 4);
    sent = requests.Sent(map.mode);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PacketReader(sent[0]).U16(0), 0x012E);
}

TEST_F(NpcShopPackets, AServerPictureNameOutsideTheIllustrationFolderShowsNothing)
{
    struct Case
    {
        const char* name;
        std::string kept;
    } cases[] = {{"Npc_Face01", "npc_face01.bmp"}, {"face.png", "face.png"}, {"..\\..\\secret", ""},
                 {"sub/face", ""},                 {"c:face", ""}};
    for (const Case& c : cases)
    {
        map.mode.SendMsg(100, reinterpret_cast<intptr_t>(c.name), 4);
        EXPECT_EQ(map.mode.m_illustrationName, c.kept) << c.name;
    }
}
