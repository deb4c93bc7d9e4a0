// The player's item requests as the map server receives them: the shared 2,000 ms
// interval and the pending flags on a hand-driven clock, nothing while trading, the
// swap set's 10-second rule, the storage forms, the drop of a dragged item and the drag
// record itself.
#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/CSelectPackageItemMgr.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "windows/crafting/ItemOfferWindows.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/WindowClassTeardown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ItemRequests : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.ClearInventoryAndEquipment();
        g_itemSession = ItemSessionValues();
        g_sessionMgr.m_accountId = 2000001;
        ASSERT_TRUE(requests.connected);
    }
    void TearDown() override
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.m_ammoIndex = 0;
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
    RequestCapture::Bytes Sent() { return requests.Sent(map.mode); }
    static std::vector<std::string> Lines() { return NumberedMsgStrings::TakeLines(); }
    static ITEM_RECORD Held(int index, int type, int amount, int location = 0)
    {
        ITEM_RECORD r;
        r.index = index;
        r.typeCode = type;
        r.count = amount;
        r.locationBits = location;
        r.identified = true;
        r.SetItemId(1201);
        return r;
    }
    static std::string BoxText()
    {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
        return box ? box->Text() : std::string();
    }

    using Bytes = RequestCapture::Bytes;
    testsupport::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
};

} // namespace

TEST_F(ItemRequests, DropsAndUsesWaitForTheirAnswerAndTheItemInterval)
{
    Msg(16, 4, 2);
    Msg(16, 4, 2); // the drop is pending
    EXPECT_EQ(Sent(), (Bytes{{0x63, 0x03, 4, 0, 2, 0}}));
    Run(PacketWriter(0x00AF).U16(4).U16(2).Done());
    Msg(16, 4, 1); // released, but inside 2,000 ms of the drop
    EXPECT_EQ(Sent(), Bytes{});
    clock.Advance(2000);
    Msg(16, 0, 1); // index 0 never goes
    map.mode.m_tradingFlag = 1;
    Msg(16, 4, 1);
    EXPECT_EQ(Sent(), Bytes{});
    map.mode.m_tradingFlag = 0;

    g_sessionMgr.AddInventoryItem(Held(4, 0, 3), false);
    Msg(27, 4);
    Msg(27, 4); // the use is pending
    EXPECT_EQ(Sent(), (Bytes{{0x39, 0x04, 4, 0, 0x81, 0x84, 0x1E, 0x00}}));
    Run(PacketWriter(0x00A8).U16(4).U16(2).U8(1).Done());
    Msg(27, 4);
    EXPECT_EQ(Sent(), (Bytes{{0x39, 0x04, 4, 0, 0x81, 0x84, 0x1E, 0x00}}));
    // The exchange window refuses with its notice.
    Run(PacketWriter(0x00A8).U16(4).U16(1).U8(1).Done());
    g_windowMgr.MakeWindow(31);
    Msg(27, 4);
    EXPECT_EQ(Sent(), Bytes{});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1699"}));
    g_windowMgr.DeleteWindow(31);
}

// A package box opens the choice of its sets, but only for a player who may use items at
// all: hidden, or sitting with a box that may not be used seated, the player gets nothing.
TEST_F(ItemRequests, APackageBoxIsRefusedLikeAnyItemBeforeItsChoiceOpens)
{
    ItemOfferWindows::RegisterWindowClasses();
    CSelectPackageItemMgr::DestroyInstance();
    ASSERT_TRUE(CSelectPackageItemMgr::CreateInstance());
    ITEM_RECORD box = Held(5, 2, 1);
    box.SetItemId(611);
    g_sessionMgr.AddInventoryItem(box, false);
    CSelectPackageItemMgr::lcPackage* package = g_selectPackageItemMgr->GetOrCreatePackage(611);
    package->GetOrCreateBox(31, "Set");
    package->AddItem(31, 501, 1, 0, 0, 0);
    constexpr int kChoiceWindow = 357;

    ScopedRestore<uint32_t> option{g_sessionMgr.m_playerOption, 0x2};
    Msg(27, 5);
    EXPECT_EQ(g_windowMgr.GetWindow(kChoiceWindow), nullptr);
    g_sessionMgr.m_playerOption = 0;

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return static_cast<CGameObject*>(new CGameActor); }};
    CGameObject* made = map.mode.GetWorld()->CreatePlayer();
    CGameActor* player = made ? made->AsActor() : nullptr;
    ASSERT_NE(player, nullptr);
    player->ChangeState(CGameActor::STATE_SIT, 0);
    ASSERT_EQ(player->GetStateKind(), 6);
    Msg(27, 5);
    EXPECT_EQ(g_windowMgr.GetWindow(kChoiceWindow), nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m663"}));

    player->ChangeState(CGameActor::STATE_STAND, 0);
    Msg(27, 5);
    EXPECT_NE(g_windowMgr.GetWindow(kChoiceWindow), nullptr);
    EXPECT_EQ(Sent(), Bytes{});
    g_windowMgr.DeleteWindow(kChoiceWindow);
    CSelectPackageItemMgr::DestroyInstance();
    UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
}

TEST_F(ItemRequests, EquipAndUnequipKeepTheirIntervalsUntilTheServerAnswers)
{
    g_sessionMgr.AddInventoryItem(Held(8, 4, 1, 0x02), false);
    Msg(19, 8, 0x02);
    Msg(19, 8, 0x02);
    EXPECT_EQ(Sent(), (Bytes{{0x98, 0x09, 8, 0, 2, 0, 0, 0}}));
    Run(PacketWriter(0x0999).U16(8).U32(0x02).U16(0).U8(1).Done()); // refused, but released
    Msg(19, 8, 0x02);
    EXPECT_EQ(Sent(), (Bytes{{0x98, 0x09, 8, 0, 2, 0, 0, 0}}));

    // A damaged worn item in the slot refuses with its notice.
    clock.Advance(2000);
    ITEM_RECORD worn = Held(9, 4, 1, 0x02);
    worn.damaged = 1;
    g_sessionMgr.EquipItem(worn);
    Lines();
    Msg(19, 8, 0x02);
    EXPECT_EQ(Sent(), Bytes{});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m699"}));

    // Unequip: an empty slot sends nothing and answers 0; the worn slot sends its index.
    EXPECT_EQ(Msg(20, 5, 0), 0);
    EXPECT_EQ(Msg(20, 1, 0), 1);
    EXPECT_EQ(Msg(20, 1, 0), 0) << "inside 2,000 ms";
    EXPECT_EQ(Sent(), (Bytes{{0xAB, 0x00, 9, 0}}));
    Run(PacketWriter(0x099A).U16(0).U32(0x02).U8(1).Done());
    EXPECT_EQ(Msg(20, 1, 0), 1) << "the answer released it";
}

TEST_F(ItemRequests, TheSwapWaitsTenSecondsAndItsRequestDoesNotRestartTheWait)
{
    Msg(304);
    clock.Advance(1500);
    Msg(304);
    Msg(305);
    EXPECT_EQ(Sent(), (Bytes{{0x9C, 0x0A}}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"9m3230", "9m3230"}));
    clock.Advance(8500);
    ITEM_RECORD record = Held(12, 4, 1);
    Msg(305, reinterpret_cast<intptr_t>(&record));
    Msg(304);
    EXPECT_EQ(Sent(), (Bytes{{0xCE, 0x0A, 12, 0}, {0x9C, 0x0A}}));
}

// The swap set: each refusal in its order with its notice, an item already in the set
// for its location sends nothing, and ammunition already the set's ammunition neither.
TEST_F(ItemRequests, TheSwapSetRefusesInItsOrderAndSendsNothingForWhatItHolds)
{
    g_sessionMgr.AddInventoryItem(Held(8, 4, 1, 0x02), false);
    g_sessionMgr.AddInventoryItem(Held(9, 10, 100, 0x8000), false);
    g_sessionMgr.AddInventoryItem(Held(11, 10, 50, 0x8000), false);
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return static_cast<CGameObject*>(new CGameActor); }};
    CGameObject* made = map.mode.GetWorld()->CreatePlayer();
    ASSERT_NE(made, nullptr);
    CGameActor* player = made->AsActor();
    ASSERT_NE(player, nullptr);
    ScopedRestore<uint8_t> shop{player->shopState, 1};
    ScopedRestore<int> trading{map.mode.m_tradingFlag, 1};
    for (int id : {31, 41, 16})
        ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr) << id;
    Lines();
    const struct
    {
        std::function<void()> lift;
        std::string notice;
    } steps[] = {
        {[] { g_windowMgr.DeleteWindow(31); }, "m3001"},
        {[this] { map.mode.m_tradingFlag = 0; }, "m2999"},
        {[] { g_windowMgr.DeleteWindow(41); }, "m3002"},
        {[player] { player->shopState = 0; }, "m3000"},
        {[] { g_windowMgr.DeleteWindow(16); }, "m3003"},
    };
    for (const auto& step : steps)
    {
        Msg(302, 8, 0x02);
        Msg(303, 1, 0);
        EXPECT_EQ(Lines(), (std::vector<std::string>{step.notice, step.notice}));
        step.lift();
    }
    EXPECT_EQ(Sent(), Bytes{});

    Msg(302, 8, 0x02);
    EXPECT_EQ(Sent(), (Bytes{{0x97, 0x0A, 8, 0, 2, 0, 0, 0}}));
    // The server put it in the set: asking again sends nothing; taking it out names it.
    g_sessionMgr.SetSwapEquipItem(Held(8, 4, 1, 0x02));
    Msg(302, 8, 0x02);
    Msg(303, 1, 0);
    EXPECT_EQ(Sent(), (Bytes{{0x99, 0x0A, 8, 0}}));

    // Arrows: the set's ammunition is not asked for again, other arrows are.
    g_sessionMgr.SetSwapEquipItem(Held(9, 10, 100, 0x8000));
    Msg(302, 9, 0x8000);
    EXPECT_EQ(Sent(), Bytes{});
    Msg(302, 11, 0x8000);
    EXPECT_EQ(Sent(), (Bytes{{0x97, 0x0A, 11, 0, 0, 0x80, 0, 0}}));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ItemRequests, StorageMovesUseTheFormOfTheStorageOpenedAndTheCartTheItemGuard)
{
    // The storage list's start names the storage opened: 2 the ordinary one, 3 its second
    // form.
    const auto openStorage = [this](uint32_t kind) {
        const std::vector<uint8_t> start = PacketWriter(0x0B08).LengthField().U8(kind).Done();
        CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(start));
    };
    openStorage(2);
    Msg(55, 3, 7);
    openStorage(3);
    Msg(55, 3, 7);
    Msg(57);
    g_windowMgr.MakeWindow(290); // an item-using box: the cart moves wait
    Msg(76, 3, 1);
    g_windowMgr.DeleteWindow(290);
    Msg(76, 3, 1);
    EXPECT_EQ(Sent(), (Bytes{{0x64, 0x03, 3, 0, 7, 0, 0, 0}, {0xE1, 0x09, 3, 0, 7, 0, 0, 0}, {0xBE, 0x09},
                             {0x26, 0x01, 3, 0, 1, 0, 0, 0}}));
    // The ordinary storage again: the first form.
    openStorage(2);
    Msg(57);
    EXPECT_EQ(Sent(), (Bytes{{0x93, 0x01}}));
}

TEST_F(ItemRequests, EachMoveMarksItsEntryUntilTheServersRemovalOfItArrives)
{
    // Inventory 3, storage 4 and cart 5 each hold a stack; every move request marks the
    // entry it takes from, and the server's removal of part of the stack clears it.
    g_sessionMgr.AddInventoryItem(Held(3, 3, 7), false);
    ITEM_RECORD stored = Held(4, 3, 5);
    g_sessionMgr.AddStorageItem(stored, false);
    ITEM_RECORD carried = Held(5, 3, 6);
    g_sessionMgr.AddCartItem(carried);
    const auto pending = [] {
        return std::vector<int>{g_sessionMgr.GetInventoryItem(3).movePending, g_sessionMgr.GetStorageItem(4).movePending,
                                g_sessionMgr.GetCartItem(5).movePending};
    };
    EXPECT_EQ(pending(), (std::vector<int>{0, 0, 0}));
    Msg(55, 3, 2);
    Msg(56, 4, 1);
    Msg(77, 5, 1);
    EXPECT_EQ(pending(), (std::vector<int>{1, 1, 1}));
    Run(PacketWriter(0x00AF).U16(3).U16(2).Done());
    Run(PacketWriter(0x00F6).U16(4).U32(1).Done());
    Run(PacketWriter(0x0125).U16(5).U32(1).Done());
    EXPECT_EQ(pending(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(3).count, 5);
    // The moves between storage and cart, and into the cart, mark their sources too.
    Msg(76, 3, 1);
    Msg(78, 4, 1);
    Msg(79, 5, 1);
    EXPECT_EQ(pending(), (std::vector<int>{1, 1, 1}));
    g_sessionMgr.m_storage.clear();
    g_sessionMgr.m_cart.clear();
}

TEST_F(ItemRequests, ADraggedItemDroppedOnTheWorld)
{
    g_windowMgr.MakeWindow(8); // the inventory window
    g_sessionMgr.AddInventoryItem(Held(4, 0, 1), false);
    g_sessionMgr.AddInventoryItem(Held(5, 10, 30), false);
    g_sessionMgr.m_ammoIndex = 5;

    // One item goes at once, with no count window.
    map.mode.StartItemDrag(1, g_sessionMgr.GetInventoryItem(4), 1, 0);
    Msg(17, 300, 200);
    EXPECT_EQ(Sent(), (Bytes{{0x63, 0x03, 4, 0, 1, 0}}));
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    const UIWindow* count = g_windowMgr.GetWindow(15);
    EXPECT_TRUE(count == nullptr || count->m_show == 0) << "no count window";

    // Inside 2,000 ms of that drop the drag simply ends.
    Run(PacketWriter(0x00AF).U16(4).U16(0).Done());
    g_sessionMgr.AddInventoryItem(Held(4, 0, 1), false);
    map.mode.StartItemDrag(1, g_sessionMgr.GetInventoryItem(4), 1, 0);
    Msg(17, 300, 200);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(Sent(), Bytes{});

    // The equipped ammunition is refused with the box.
    clock.Advance(2000);
    map.mode.StartItemDrag(1, g_sessionMgr.GetInventoryItem(5), 30, 1);
    Msg(17, 300, 200);
    EXPECT_EQ(BoxText(), "m657");
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(Sent(), Bytes{});

    // Without the inventory window: the notice and the drag ends.
    g_windowMgr.DeleteWindow(8);
    map.mode.StartItemDrag(1, g_sessionMgr.GetInventoryItem(4), 1, 0);
    Msg(17, 300, 200);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m690"}));
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(Sent(), Bytes{});
}

TEST_F(ItemRequests, AnItemDraggedOutOfTheRefiningOrGradeEnchantWindowLeavesItsSlot)
{
    ScopedRestore<ItemWindowHooks> windowHooks{g_itemWindowHooks, ItemWindowHooks()};
    std::vector<std::string> cleared;
    g_itemWindowHooks.clearRefiningItem = [&cleared](UIWindow*) { cleared.push_back("refining"); };
    g_itemWindowHooks.clearGradeEnchantItem = [&cleared](UIWindow*) { cleared.push_back("grade"); };
    struct Case
    {
        int kind, window;
        bool open;
        std::vector<std::string> cleared;
    } cases[] = {
        {28, 295, true, {"refining"}},
        {33, 343, true, {"grade"}},
        {28, 295, false, {}},
        {33, 343, false, {}},
    };
    for (const Case& c : cases)
    {
        if (c.open)
            g_windowMgr.MakeWindow(c.window);
        cleared.clear();
        map.mode.m_drag.sourceKind = c.kind;
        Msg(17, 300, 200);
        EXPECT_EQ(cleared, c.cleared) << c.kind << " " << c.open;
        EXPECT_EQ(map.mode.m_drag.sourceKind, 0) << "the drag ends";
        g_windowMgr.DeleteWindow(c.window);
    }
    EXPECT_EQ(Sent(), Bytes{});
}

TEST_F(ItemRequests, TheDragRecordStartsFromAnItemAndEndsWithTheCancel)
{
    ITEM_RECORD item = Held(7, 4, 3, 0x02);
    item.refineLevel = 5;
    map.mode.StartItemDrag(1, item, 2, 4);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 1);
    EXPECT_EQ(map.mode.m_drag.itemNumber, 7);
    EXPECT_EQ(map.mode.m_drag.count, 2);
    EXPECT_EQ(map.mode.m_drag.slot, 4);
    EXPECT_EQ(map.mode.m_drag.value, 5);
    EXPECT_EQ(map.mode.m_drag.idText, "1201");
    // An empty slot starts no drag but ends the one before.
    map.mode.StartItemDrag(1, ITEM_RECORD(), 1, 0);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);
    EXPECT_EQ(map.mode.m_drag.slot, -1);

    // An equipment-slot drag names the item worn in that slot when asked.
    ITEM_RECORD worn = Held(9, 4, 1, 0x02);
    g_sessionMgr.EquipItem(worn);
    map.mode.StartItemDrag(2, worn, 1, 1);
    EXPECT_EQ(map.mode.GetDragItemIdText(), "1201");
    g_sessionMgr.ClearEquipment();
    EXPECT_EQ(map.mode.GetDragItemIdText(), "");
    Msg(18);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 0);

    struct Case
    {
        int window;
        std::vector<int> kinds;
    } cases[] = {{318, {4, 6}}, {184, {4, 6}}, {8, {6, 9}},   {22, {4, 5}},  {160, {4, 5}}, {24, {3}},
                 {23, {3}},     {161, {3}},    {31, {1}},     {33, {1, 9}},  {40, {1, 6}},  {41, {11}},
                 {42, {10}},    {43, {13}},    {44, {12, 22}}, {178, {12, 22}}, {175, {21}}, {319, {}},
                 {9, {}}};
    for (const Case& c : cases)
        for (int kind = 0; kind <= 24; ++kind)
        {
            const bool allowed = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(CGameMode::IsItemMoveAllowed(c.window, kind), allowed) << c.window << " " << kind;
        }
    // While a message box waits for its answer the shop's buy and sell windows take no
    // replayed move; the other windows still do.
    UIWindow box;
    ScopedRestore<UIWindow*> modal{g_windowMgr.m_modalWnd, &box};
    EXPECT_FALSE(CGameMode::IsItemMoveAllowed(22, 4));
    EXPECT_FALSE(CGameMode::IsItemMoveAllowed(24, 3));
    EXPECT_TRUE(CGameMode::IsItemMoveAllowed(160, 4));
    EXPECT_TRUE(CGameMode::IsItemMoveAllowed(23, 3));
}

// The end of a drag clears what says which item moves and from where; the values a drag
// start always fills anew (type code, second value, options, shortcut name) stay as the
// last drag left them, and so the window that takes the next shortcut drop reads them.
TEST_F(ItemRequests, TheEndOfADragKeepsTheValuesEachStartFillsAnew)
{
    ITEM_RECORD item = Held(7, 4, 3, 0x02);
    item.price = 900;
    item.randomOptionCount = 1;
    item.randomOptions[0].id = 12;
    map.mode.StartItemDrag(1, item, 2, 4);
    Msg(18);
    UIDragInfo record;
    map.mode.m_drag.ToRecord(&record);
    EXPECT_EQ(std::vector<int>(record.values, record.values + 8), (std::vector<int>{0, 0, 0, 900, 0, -1, 4, 0}));
    EXPECT_STREQ(record.texts[1], "");
    EXPECT_EQ(record.values2[0], 1);
    EXPECT_EQ(record.values2[1], 12);

    map.mode.StartShortcutItemDrag(8, 28, "skill_name", 5, 2);
    map.mode.ClearDragState();
    map.mode.m_drag.ToRecord(&record);
    EXPECT_STREQ(record.texts[2], "skill_name");
    EXPECT_EQ(record.flag2, 1);
    EXPECT_EQ(record.value, 0);

    // The messenger names the row a press took; an item of -1 changes nothing.
    map.mode.SetDragSource(5, 3);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 5);
    EXPECT_EQ(map.mode.m_drag.itemNumber, 3);
    map.mode.SetDragSource(9, -1);
    EXPECT_EQ(map.mode.m_drag.sourceKind, 5);
    EXPECT_EQ(map.mode.m_drag.itemNumber, 3);
    map.mode.ClearDragState();
}

TEST_F(ItemRequests, AnOpenExchangeHoldsItemRequestsUntilItsItemsLeaveTheInventory)
{
    g_sessionMgr.AddInventoryItem(Held(4, 0, 3), false);
    Run(PacketWriter(0x00E7).U8(3).Done()); // the partner accepted: the exchange opens
    Msg(16, 4, 1);
    EXPECT_EQ(Sent(), Bytes{});
    // The exchange is carried out: the offered item leaves the inventory, and with it the
    // exchange ends.
    ASSERT_TRUE(g_sessionMgr.AddOwnExchangeItem(Held(4, 0, 1)));
    Run(PacketWriter(0x00AF).U16(4).U16(1).Done());
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).count, 0);
    clock.Advance(2000);
    Msg(16, 4, 1);
    EXPECT_EQ(Sent(), (Bytes{{0x63, 0x03, 4, 0, 1, 0}}));
}
