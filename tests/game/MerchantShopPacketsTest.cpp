// Shops players run, as the map server reports them: the set-up offers and their slot
// clamps, the answer to opening a shop, the merchant and vending lists of the player's
// own shop and of a shop being browsed, purchase outcomes, and the exchange partner's
// newer offers: the session lists they fill, the windows they make, what those windows
// are told and the lines shown.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/mode/ShopSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ListPacket.h"
#include "tests/game/NpcWindows.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/ShopListsReset.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

// The fields of one 63-byte shop entry.
struct ShopEntry
{
    uint32_t price;
    int16_t amount, index;
    uint8_t type;
    uint32_t itemId;
    uint8_t refine;
};

class MerchantShopPackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        ResetShopLists();
        g_itemWindowHooks.setUpShopMake = [this](UIWindow*, const std::vector<uint16_t>& values) {
            std::string line = "setup";
            for (uint16_t v : values)
                line += " " + std::to_string(v);
            calls.push_back(line);
        };
        g_itemWindowHooks.setShopMakeWaitState = [this](UIWindow*, int flag) {
            calls.push_back("wait " + std::to_string(flag));
        };
        g_itemWindowHooks.setMyShopOpenLayout = [this](UIWindow*) { calls.push_back("open layout"); };
        g_itemWindowHooks.setShopOpenTime = [this](UIWindow*, uint32_t time) {
            calls.push_back("time " + std::to_string(time));
        };
        for (int msg : {40, 53, 81, 82, 297, 299})
        {
            savedMsgs.emplace_back(msg, CGameMsgHandlers::Instance().GetHandler(msg));
            CGameMsgHandlers::Instance().SetHandler(msg, [this, msg](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
                modeMsgs.push_back(msg);
                return 0;
            });
        }
    }
    void TearDown() override
    {
        for (auto& [msg, handler] : savedMsgs)
            CGameMsgHandlers::Instance().SetHandler(msg, std::move(handler));
        ResetShopLists();
        g_sessionMgr.ClearExchangeOtherItems();
        g_sessionMgr.m_exchangeOtherMoney = 0;
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static void Entry63(PacketWriter& p, const ShopEntry& e)
    {
        p.U32(e.price).U16(static_cast<uint16_t>(e.amount)).U16(static_cast<uint16_t>(e.index)).U8(e.type).U32(e.itemId);
        p.U8(1).U8(0).U8(e.refine).U32(4001).U32(0).U32(0).U32(4004);
        // Options: the first slot only, then the location and view.
        p.U16(17).U16(6).U8(2).Zero(20);
        p.U32(0x22).U16(0xFFF0);
    }
    static std::vector<uint8_t> List(uint16_t id, const std::function<void(PacketWriter&)>& body)
    {
        return ListPacket(id, body);
    }
    static std::string Describe(const ITEM_RECORD& r)
    {
        return r.itemIdText + " idx=" + std::to_string(r.index) + " amt=" + std::to_string(r.count) +
               " price=" + std::to_string(r.price) + "/" + std::to_string(r.basePrice) + " type=" +
               std::to_string(r.typeCode) + " ident=" + std::to_string(r.identified) + " refine=" +
               std::to_string(r.refineLevel) + " cards=" + std::to_string(r.cards[0]) + "," +
               std::to_string(r.cards[3]) + " opts=" + std::to_string(r.randomOptionCount) + ":" +
               std::to_string(r.randomOptions[0].id) + "/" + std::to_string(r.randomOptions[0].value) + " loc=" +
               std::to_string(r.locationBits) + " view=" + std::to_string(r.viewId) + " grade=" +
               std::to_string(r.grade) + " extra=" + std::to_string(r.extraB);
    }
    static Lines Describe(const CSessionMgr::ItemList& list)
    {
        Lines out;
        for (const ITEM_RECORD& r : list)
            out.push_back(Describe(r));
        return out;
    }
    static bool Open(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

    Lines calls;
    std::vector<int> modeMsgs;
    std::vector<std::pair<int, CGameMsgHandlers::Handler>> savedMsgs;
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<ItemWindowHooks> windowHooks{g_itemWindowHooks, ItemWindowHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    NpcWindows windows{27, 28, 31, 41, 43, 44, 45, 174, 175, 176, 177, 178, 179};
};

} // namespace

TEST_F(MerchantShopPackets, TheSetupOffersClampTheirSlotsAndYieldToVendingOrAChatRoom)
{
    struct Case
    {
        std::vector<uint8_t> packet;
        int slots, window;
        const char* setup;
    } cases[] = {
        {PacketWriter(0x012D).U16(0).Done(), 3, 41, "setup"},
        {PacketWriter(0x012D).U16(20).Done(), 13, 41, "setup"},
        {PacketWriter(0x012D).U16(0xFFFF).Done(), 3, 41, "setup"},
        {PacketWriter(0x0A93).U8(9).Done(), 5, 174, "setup"},
        {PacketWriter(0x0A93).U8(1).Done(), 2, 174, "setup"},
        {List(0x0A7E, [](PacketWriter& p) { p.U8(7).U16(501).U16(502); }), 7, 41, "setup 501 502"},
        // A value list cut inside its last value keeps the whole values only.
        {List(0x0A7E, [](PacketWriter& p) { p.U8(40).U16(501).U8(9); }), 13, 41, "setup 501"},
    };
    for (const Case& c : cases)
    {
        g_sessionMgr.m_shopMakeItems.push_back(ITEM_RECORD());
        calls.clear();
        Run(c.packet);
        EXPECT_EQ(g_shopSession.shopSlotCount, c.slots) << PacketReader(c.packet).U16(0);
        EXPECT_TRUE(g_sessionMgr.m_shopMakeItems.empty());
        EXPECT_TRUE(Open(c.window));
        EXPECT_EQ(calls, Lines{c.setup});
        g_windowMgr.DeleteWindow(c.window);
    }

    // A chat room of the player's: the box and no window.
    g_windowMgr.MakeWindow(28);
    Run(PacketWriter(0x0A93).U8(3).Done());
    EXPECT_EQ(LastMessageBoxText(), "m587");
    EXPECT_FALSE(Open(174));
    g_windowMgr.DeleteWindow(28);

    // While vending: only the game mode hears of it, and the slot count stays. The first
    // offer waits for a drag instead, and comes through while the player vends.
    {
        ScopedRestore<int> vending{map.mode.m_vendingFlag, 1};
        Run(List(0x0A7E, [](PacketWriter& p) { p.U8(5); }));
        Run(PacketWriter(0x0A93).U8(4).Done());
        EXPECT_EQ(modeMsgs, (std::vector<int>{297, 299}));
        EXPECT_EQ(g_shopSession.shopSlotCount, 3);
        EXPECT_FALSE(Open(41) || Open(174));
        Run(PacketWriter(0x012D).U16(5).Done());
        EXPECT_EQ(g_shopSession.shopSlotCount, 5);
        EXPECT_TRUE(Open(41));
        g_windowMgr.DeleteWindow(41);
    }

    // While an item is dragged, the first offer only tells the game mode.
    modeMsgs.clear();
    ScopedRestore<int> dragging{map.mode.m_drag.sourceKind, 1};
    Run(PacketWriter(0x012D).U16(7).Done());
    EXPECT_EQ(modeMsgs, (std::vector<int>{81}));
    EXPECT_EQ(g_shopSession.shopSlotCount, 5);
    EXPECT_FALSE(Open(41));
}

TEST_F(MerchantShopPackets, TheOpeningAnswerActsOnTheSetupOfItsKindAndNamesSomeResults)
{
    struct Case
    {
        int kind, result;
        bool setupKept, listKept;
        Lines calls, lines;
    } cases[] = {
        {100, 0, false, false, {}, {}},
        {100, 2, true, true, {"wait 0"}, {"m2983"}},
        {100, 3, true, true, {"wait 0"}, {"m1954"}},
        {100, 8, true, true, {}, {"m56"}},
        {100, 6, false, false, {}, {}},
        {100, 5, true, true, {}, {}},
        {100, 9, true, true, {}, {}},
        {101, 8, true, true, {"wait 0"}, {"m56"}},
        {101, 1, true, true, {"wait 0"}, {}},
        {101, 7, false, false, {}, {}},
        {102, 2, true, true, {}, {"m2983"}},
    };
    for (const Case& c : cases)
    {
        const int window = c.kind == 101 ? 174 : 41;
        g_windowMgr.MakeWindow(window);
        g_windowMgr.MakeWindow(175);
        g_sessionMgr.m_shopMakeItems.assign(1, ITEM_RECORD());
        calls.clear();
        NumberedMsgStrings::TakeLines();
        Run(PacketWriter(0x0A81).U8(static_cast<uint32_t>(c.kind)).U8(static_cast<uint32_t>(c.result)).Done());
        const std::string label = std::to_string(c.kind) + "/" + std::to_string(c.result);
        EXPECT_EQ(Open(window), c.setupKept) << label;
        EXPECT_EQ(g_sessionMgr.m_shopMakeItems.size(), c.listKept ? 1u : 0u) << label;
        EXPECT_EQ(Open(175), !(c.kind == 101 && c.result == 7)) << label;
        EXPECT_EQ(calls, c.calls) << label;
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << label;
    }
    // Results 1-3 touch no closed set-up window.
    g_windowMgr.DeleteWindow(41);
    calls.clear();
    Run(PacketWriter(0x0A81).U8(100).U8(1).Done());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Open(41));
}

TEST_F(MerchantShopPackets, TheOwnMerchantListMergesByIndexAndOpensTheOwnShop)
{
    Run(List(0x0A8D, [](PacketWriter& p) {
        p.U32(700).U32(800).U8(1).U32(3600);
        Entry63(p, {1500, 2, 4, 5, 2301, 7});
        Entry63(p, {1500, 3, 4, 5, 2301, 7});
        Entry63(p, {90, 1, 9, 0, 512, 0});
        p.U8(0xAA).U8(0xBB); // a cut record is not read
    }));
    EXPECT_EQ(Describe(g_sessionMgr.m_myShopItems),
              (Lines{"2301 idx=4 amt=5 price=1500/1500 type=5 ident=1 refine=7 cards=4001,4004 opts=1:17/6 loc=34 "
                     "view=65520 grade=0 extra=0",
                     "512 idx=9 amt=1 price=90/90 type=0 ident=1 refine=0 cards=4001,4004 opts=1:17/6 loc=34 "
                     "view=65520 grade=0 extra=0"}));
    EXPECT_TRUE(g_sessionMgr.m_merchantShopItems.empty());
    EXPECT_EQ(windows.Of(45), (Lines{"23(0,0)", "28(700,0)"}));
    EXPECT_EQ(calls, (Lines{"open layout", "time 3600"}));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
    EXPECT_FALSE(Open(43) || Open(44));
}

TEST_F(MerchantShopPackets, ABrowsedMerchantListFillsTheShopAndPurchaseWindowsEvenWhenEmpty)
{
    g_sessionMgr.AddShopPurchaseItem(ITEM_RECORD());
    // 0x0B62: the newer record with its refine level and grade at the end.
    PacketWriter p(0x0B62);
    p.LengthField().U32(700).U32(800).U8(0).U32(60);
    p.U32(250).U16(1).U16(3).U8(4).U32(1201).U8(1).U8(1).U32(0).U32(0).U32(0).U32(4700);
    p.Zero(25).U32(2).U16(9).U8(6).U8(3);
    Run(p.Done());
    EXPECT_EQ(Describe(g_sessionMgr.m_merchantShopItems),
              (Lines{"1201 idx=3 amt=1 price=250/250 type=4 ident=1 refine=6 cards=0,4700 opts=0:0/0 loc=2 view=9 "
                     "grade=3 extra=0"}));
    EXPECT_TRUE(g_sessionMgr.m_shopPurchaseList.empty());
    EXPECT_EQ(windows.Of(43), (Lines{"23(0,0)", "28(700,0)"}));
    EXPECT_EQ(windows.Of(44), (Lines{"23(0,0)", "28(700,800)"}));
    EXPECT_EQ(calls, (Lines{"time 60"}));

    // No records: the list empties, the windows refresh, the flag is set.
    map.mode.m_npcDialogActive = 0;
    windows.Clear();
    Run(List(0x0A8D, [](PacketWriter& w) { w.U32(5).U32(6).U8(0).U32(0); }));
    EXPECT_TRUE(g_sessionMgr.m_merchantShopItems.empty());
    EXPECT_EQ(windows.Of(44), (Lines{"23(0,0)", "28(5,6)"}));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);
}

TEST_F(MerchantShopPackets, TheSecondKindListNumbersItsShortRecordsAndCarriesTheShopValue)
{
    const auto list = [](int flag) {
        return List(0x0A91, [flag](PacketWriter& p) {
            p.U32(700).U32(800).U8(static_cast<uint32_t>(flag)).U32(90).U32(12345).U32(0xFFFFFFFF);
            p.U32(40).U16(3).U8(2).U32(601);
            p.U32(41).U16(1).U8(3).U32(602);
        });
    };
    Run(list(0));
    EXPECT_EQ(Describe(g_sessionMgr.m_merchantShopItems),
              (Lines{"601 idx=1 amt=3 price=40/40 type=2 ident=1 refine=0 cards=0,0 opts=0:0/0 loc=0 view=0 grade=0 "
                     "extra=0",
                     "602 idx=2 amt=1 price=41/41 type=3 ident=1 refine=0 cards=0,0 opts=0:0/0 loc=0 view=0 grade=0 "
                     "extra=0"}));
    EXPECT_EQ(windows.Of(177), (Lines{"23(0,0)", "28(700,0)", "119(12345,0)"}));
    EXPECT_EQ(windows.Of(178), (Lines{"23(0,0)", "28(700,800)"}));
    EXPECT_EQ(windows.Of(179), (Lines{"23(0,0)"}));

    calls.clear();
    Run(list(1));
    EXPECT_EQ(g_sessionMgr.m_myShopItems.size(), 2u);
    EXPECT_EQ(windows.Of(176), (Lines{"23(0,0)", "119(12345,0)", "28(700,0)"}));
    EXPECT_EQ(calls, (Lines{"open layout", "time 90"}));
}

TEST_F(MerchantShopPackets, VendingListsFillTheBrowseListAndAnEmptyOwnListClosesTheShop)
{
    // An 8-byte list (shorter than its header) still refreshes both windows.
    Run(List(0x0133, [](PacketWriter& p) { p.U32(700); }));
    EXPECT_EQ(windows.Of(43), (Lines{"23(0,0)", "28(700,0)"}));
    EXPECT_EQ(windows.Of(44), (Lines{"23(0,0)", "28(700,0)"}));
    EXPECT_EQ(map.mode.m_npcDialogActive, 1);

    Run(List(0x0B3D, [](PacketWriter& p) {
        p.U32(700).U32(9);
        Entry63(p, {30, 2, 11, 3, 909, 0});
        p.U8(5);
    }));
    ASSERT_EQ(g_sessionMgr.m_merchantShopItems.size(), 1u);
    EXPECT_EQ(g_sessionMgr.m_merchantShopItems.front().extraB, 5);
    EXPECT_EQ(g_sessionMgr.m_merchantShopItems.front().viewId, 0xFFF0);
    EXPECT_TRUE(calls.empty()) << "vending windows keep no open time";

    // The own list: 58-byte entries, then an empty list that closes the browse windows.
    Run(List(0x0B40, [](PacketWriter& p) {
        p.U32(1);
        PacketWriter entry(0);
        Entry63(entry, {77, 4, 2, 1, 808, 1});
        const std::vector<uint8_t> bytes = entry.Done();
        p.Bytes(bytes.data() + 2, 57).U8(6);
    }));
    EXPECT_EQ(Describe(g_sessionMgr.m_myShopItems),
              (Lines{"808 idx=2 amt=4 price=77/77 type=1 ident=1 refine=1 cards=4001,4004 opts=1:17/6 loc=0 view=0 "
                     "grade=0 extra=6"}));
    EXPECT_TRUE(modeMsgs.empty());

    ScopedRestore<int> replay{g_replayPlaying, 1};
    Run(List(0x0136, [](PacketWriter& p) { p.U32(1); }));
    EXPECT_TRUE(g_sessionMgr.m_myShopItems.empty());
    EXPECT_TRUE(g_sessionMgr.m_merchantShopItems.empty());
    EXPECT_FALSE(Open(43) || Open(44));
    EXPECT_EQ(modeMsgs, (std::vector<int>{82, 40}));
}

TEST_F(MerchantShopPackets, APurchaseOutcomeNamesTheItemOrSaysWhyNot)
{
    Run(List(0x0133, [](PacketWriter& p) {
        p.U32(700).U32(9);
        Entry63(p, {30, 2, 11, 3, 909, 0});
    }));
    struct Case
    {
        int index, result;
        Lines lines;
    } cases[] = {
        {11, 1, {"m229"}}, {11, 4, {"m240"}}, {11, 8, {"m229"}}, {11, 6, {"m1695"}}, {99, 7, {"m1797"}},
        {99, 15, {"m3701"}}, {99, 1, {}},     {11, 3, {}},
    };
    for (const Case& c : cases)
    {
        NumberedMsgStrings::TakeLines();
        Run(PacketWriter(0x0135).U16(static_cast<uint32_t>(c.index)).U16(2).U8(static_cast<uint32_t>(c.result)).Done());
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), c.lines) << c.index << "/" << c.result;
    }
}

TEST_F(MerchantShopPackets, TheNewerExchangeOffersFillTheTenPartnerRecordsAndMoney)
{
    // 0x0B42: refine level and grade after the view.
    const auto offer = [](uint32_t itemId, int32_t amount) {
        PacketWriter p(0x0B42);
        p.U32(itemId).U8(4).U32(static_cast<uint32_t>(amount)).U8(1).U8(0).U32(4001).Zero(12);
        p.U16(21).U16(3).U8(1).Zero(20).U32(0x10).U16(77).U8(9).U8(2);
        return p.Done();
    };
    Run(offer(1301, 1));
    const ITEM_RECORD first = g_sessionMgr.GetExchangeOtherItem(0);
    EXPECT_EQ(Describe(first), "1301 idx=-1 amt=1 price=0/0 type=4 ident=1 refine=9 cards=4001,0 opts=1:21/3 loc=16 "
                               "view=77 grade=2 extra=0");
    // 0x0A96: refine level before the cards.
    PacketWriter older(0x0A96);
    older.U32(1302).U8(4).U32(2).U8(1).U8(1).U8(5).Zero(16).Zero(25).U32(0x20).U16(78);
    Run(older.Done());
    EXPECT_EQ(g_sessionMgr.GetExchangeOtherItem(1).refineLevel, 5);
    EXPECT_EQ(g_sessionMgr.GetExchangeOtherItem(1).damaged, 1);
    EXPECT_EQ(g_sessionMgr.GetExchangeOtherItem(1).viewId, 78);

    for (int i = 2; i < 10; ++i)
        Run(offer(1400 + static_cast<uint32_t>(i), 1));
    Run(offer(1500, 1));
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(g_sessionMgr.GetExchangeOtherItem(i).itemIdText, "1500");
    Run(offer(0, 650));
    EXPECT_EQ(g_sessionMgr.m_exchangeOtherMoney, 650);
    // A negative amount also tells the game mode.
    Run(offer(0, -1));
    EXPECT_EQ(modeMsgs, (std::vector<int>{53}));
}
