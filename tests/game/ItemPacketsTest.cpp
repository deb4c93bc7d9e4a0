// The item traffic from the map server: every record form decoded from its bytes, the
// lists filling inventory, equipment, cart and storage, items obtained with their
// notices, ground items, the answers to item actions, the bank and storage lock, the
// guild storage log and another character's equipment.
#include "actor/CItem.h"
#include "app/net/CPacketLengthTable.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/text/UIStaticText.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/ItemWindowHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/ItemRecordForms.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CStoreSearchMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemStoreWnd.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ItemWindowRecorder.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// One record's bytes: the size, then (offset, width, value) puts, little-endian.
struct ItemPut
{
    int at;
    int width;
    uint32_t value;
};
std::vector<uint8_t> ItemBytes(size_t size, std::initializer_list<ItemPut> puts)
{
    std::vector<uint8_t> b(size, 0);
    for (const ItemPut& p : puts)
        for (int i = 0; i < p.width; ++i)
            b[static_cast<size_t>(p.at + i)] = static_cast<uint8_t>(p.value >> (8 * i));
    return b;
}

// The fields the lists fill, in one line.
std::string ItemSummary(const ITEM_RECORD& r)
{
    std::string s = "idx=" + std::to_string(r.index) + " id=" + r.itemIdText + " type=" + std::to_string(r.typeCode) +
                    " amt=" + std::to_string(r.count) + " loc=" + std::to_string(r.locationBits) +
                    " wear=" + std::to_string(r.wearState) + " ident=" + std::to_string(r.identified) +
                    " dmg=" + std::to_string(r.damaged) + " ref=" + std::to_string(r.refineLevel) + " cards=";
    for (int c : r.cards)
        s += std::to_string(c) + ",";
    s += " exp=" + std::to_string(r.rentalTime) + " bind=" + std::to_string(r.bindOnEquipType) +
         " view=" + std::to_string(r.viewId) + " tab=" + std::to_string(r.tabFlag) +
         " grade=" + std::to_string(r.grade) + " opts=" + std::to_string(r.randomOptionCount);
    for (int i = 0; i < r.randomOptionCount; ++i)
        s += "[" + std::to_string(r.randomOptions[static_cast<size_t>(i)].id) + ":" +
             std::to_string(r.randomOptions[static_cast<size_t>(i)].value) + ":" +
             std::to_string(r.randomOptions[static_cast<size_t>(i)].parameter) + "]";
    return s;
}

// The cards 4001..4004 at an offset.
std::vector<ItemPut> ItemCards(int at)
{
    return {{at, 4, 4001}, {at + 4, 4, 4002}, {at + 8, 4, 4003}, {at + 12, 4, 4004}};
}
std::vector<uint8_t> ItemRecordBytes(size_t size, std::vector<ItemPut> puts, int cardsAt)
{
    std::vector<uint8_t> b = ItemBytes(size, {});
    if (cardsAt >= 0)
        for (const ItemPut& p : ItemCards(cardsAt))
            puts.push_back(p);
    for (const ItemPut& p : puts)
        for (int i = 0; i < p.width; ++i)
            b[static_cast<size_t>(p.at + i)] = static_cast<uint8_t>(p.value >> (8 * i));
    return b;
}

const char* const kItemCardsText = "cards=4001,4002,4003,4004,";

} // namespace

TEST(ItemRecordFormsTest, EveryFormDecodesItsFieldsAndLeavesTheOthersCleared)
{
    // Index 261 (0x0105), item id 1201 at 2 and the type at 6 in every form.
    const ItemPut idx{0, 2, 0x0105}, id{2, 4, 1201}, normal{6, 1, 2}, equip{6, 1, 5};
    const std::string head = "idx=261 id=1201 ";
    struct Case
    {
        ItemRecordForms::Form form;
        std::vector<uint8_t> bytes;
        std::string expected;
    } cases[] = {
        {ItemRecordForms::FORM_A, ItemRecordBytes(12, {idx, id, normal, {7, 1, 1}, {8, 2, 300}, {10, 2, 0x20}}, -1),
         head + "type=2 amt=300 loc=0 wear=32 ident=1 dmg=0 ref=0 cards=0,0,0,0, exp=0 bind=0 view=0 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_B,
         ItemRecordBytes(30, {idx, id, equip, {7, 1, 1}, {8, 2, 0x22}, {10, 2, 0x20}, {12, 1, 1}, {13, 1, 7}}, 14),
         head + "type=5 amt=1 loc=34 wear=32 ident=1 dmg=1 ref=7 " + kItemCardsText + " exp=0 bind=0 view=0 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_C, ItemRecordBytes(28, {idx, id, normal, {7, 1, 0}, {8, 2, 0xFFFF}, {10, 2, 0}}, 12),
         head + "type=2 amt=-1 loc=0 wear=0 ident=0 dmg=0 ref=0 " + kItemCardsText + " exp=0 bind=0 view=0 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_D,
         ItemRecordBytes(32, {idx, id, normal, {7, 1, 1}, {8, 2, 3}, {10, 2, 0}, {28, 4, 1700000000}}, 12),
         head + "type=2 amt=3 loc=0 wear=0 ident=1 dmg=0 ref=0 " + kItemCardsText +
             " exp=1700000000 bind=0 view=0 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_E,
         ItemRecordBytes(32, {idx, id, normal, {7, 2, 300}, {9, 2, 0x20}, {27, 4, 99}, {31, 1, 0x03}}, 11),
         head + "type=2 amt=300 loc=0 wear=32 ident=1 dmg=0 ref=0 " + kItemCardsText + " exp=99 bind=0 view=0 tab=1 grade=0 opts=0"},
        // Flags 0x05: identified, not damaged, the tab flag set.
        {ItemRecordForms::FORM_F,
         ItemRecordBytes(37, {idx, id, equip, {7, 2, 0x22}, {9, 2, 0x20}, {11, 1, 7}, {28, 4, 99}, {32, 2, 0x1234},
                              {34, 2, 777}, {36, 1, 0x05}},
                         12),
         head + "type=5 amt=1 loc=34 wear=32 ident=1 dmg=0 ref=7 " + kItemCardsText +
             " exp=99 bind=4660 view=777 tab=1 grade=0 opts=0"},
        {ItemRecordForms::FORM_N34,
         ItemRecordBytes(34, {idx, id, normal, {7, 2, 300}, {9, 4, 0x20000}, {29, 4, 99}, {33, 1, 0x02}}, 13),
         head + "type=2 amt=300 loc=0 wear=131072 ident=0 dmg=0 ref=0 " + kItemCardsText +
             " exp=99 bind=0 view=0 tab=1 grade=0 opts=0"},
        {ItemRecordForms::FORM_E34,
         ItemRecordBytes(34, {idx, id, equip, {7, 1, 1}, {8, 2, 0x22}, {10, 2, 0x20}, {12, 1, 1}, {13, 1, 7},
                              {30, 4, 99}},
                         14),
         head + "type=5 amt=1 loc=34 wear=32 ident=1 dmg=1 ref=7 " + kItemCardsText + " exp=99 bind=0 view=0 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_E37,
         ItemRecordBytes(37, {idx, id, equip, {7, 2, 0x22}, {9, 2, 0x20}, {11, 1, 7}, {28, 4, 99}, {32, 2, 5},
                              {34, 2, 777}, {36, 1, 0x02}},
                         12),
         head + "type=5 amt=1 loc=34 wear=32 ident=0 dmg=1 ref=7 " + kItemCardsText + " exp=99 bind=5 view=777 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_E38,
         ItemRecordBytes(38, {idx, id, equip, {7, 1, 1}, {8, 2, 0x22}, {10, 2, 0x20}, {12, 1, 0}, {13, 1, 7},
                              {30, 4, 99}, {34, 2, 5}, {36, 2, 777}},
                         14),
         head + "type=5 amt=1 loc=34 wear=32 ident=1 dmg=0 ref=7 " + kItemCardsText + " exp=99 bind=5 view=777 tab=0 grade=0 opts=0"},
        {ItemRecordForms::FORM_E41,
         ItemRecordBytes(41, {idx, id, equip, {7, 4, 0x10022}, {11, 4, 0x10000}, {15, 1, 7}, {32, 4, 99}, {36, 2, 5},
                              {38, 2, 777}, {40, 1, 0x05}},
                         16),
         head + "type=5 amt=1 loc=65570 wear=65536 ident=1 dmg=0 ref=7 " + kItemCardsText +
             " exp=99 bind=5 view=777 tab=1 grade=0 opts=0"},
        // Option ids 3, 0, 9, 0, 0: two options, kept as sent (the second has id 0).
        {ItemRecordForms::FORM_E67,
         ItemRecordBytes(67, {idx, id, equip, {7, 4, 0x22}, {11, 4, 0x20}, {15, 1, 7}, {32, 4, 99}, {36, 2, 5},
                              {38, 2, 777}, {40, 1, 0xFF}, {41, 2, 3}, {43, 2, 0xFFFB}, {45, 1, 1}, {46, 2, 0},
                              {48, 2, 6}, {50, 1, 2}, {51, 2, 9}, {66, 1, 0x07}},
                         16),
         head + "type=5 amt=1 loc=34 wear=32 ident=1 dmg=1 ref=7 " + kItemCardsText +
             " exp=99 bind=5 view=777 tab=1 grade=0 opts=2[3:-5:1][0:6:2]"},
        // Refine and grade at the end; option ids 0, 7, 0, 0, 0: one option, the one with id 0.
        {ItemRecordForms::FORM_E68,
         ItemRecordBytes(68, {idx, id, equip, {7, 4, 0x22}, {11, 4, 0x20}, {31, 4, 99}, {35, 2, 5}, {37, 2, 777},
                              {39, 1, 0xFF}, {45, 2, 7}, {65, 1, 9}, {66, 1, 2}, {67, 1, 0x01}},
                         15),
         head + "type=5 amt=1 loc=34 wear=32 ident=1 dmg=0 ref=9 " + kItemCardsText +
             " exp=99 bind=5 view=777 tab=0 grade=2 opts=1[0:0:0]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.form));
        ASSERT_EQ(c.bytes.size(), ItemRecordForms::Size(c.form));
        // The record sits after a 4-byte head, in a packet of exactly its size.
        std::vector<uint8_t> packet = {0, 0, 0, 0};
        packet.insert(packet.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(ItemSummary(ItemRecordForms::Decode(c.form, PacketReader(packet), 4)), c.expected);
    }
}

TEST(ItemRecordFormsTest, CountsWholeRecordsAfterTheHeadAndNeverBelowZero)
{
    EXPECT_EQ(ItemRecordForms::Count(ItemRecordForms::FORM_A, 27, 4), 1) << "11 trailing bytes ignored";
    EXPECT_EQ(ItemRecordForms::Count(ItemRecordForms::FORM_A, 4, 4), 0);
    EXPECT_EQ(ItemRecordForms::Count(ItemRecordForms::FORM_E, 20, 28), 0) << "a length below the head";
    EXPECT_EQ(ItemRecordForms::Count(ItemRecordForms::FORM_E68, 4 + 68 * 3, 4), 3);
}

namespace
{

class ItemPackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.ClearStorage();
        g_sessionMgr.ClearCart();
        g_itemSession = ItemSessionValues();
    }
    void TearDown() override
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.ClearStorage();
        g_sessionMgr.ClearCart();
        g_itemSession = ItemSessionValues();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    // A list packet: its id, a head of the size given (title in a 28-byte head), records.
    static std::vector<uint8_t> List(uint16_t id, const std::vector<std::vector<uint8_t>>& records, size_t head = 4,
                                     const std::string& title = "")
    {
        PacketWriter p(id);
        p.LengthField();
        if (head == 28)
            p.Text(title, 24);
        for (const auto& r : records)
            p.Bytes(r);
        return p.Done();
    }
    static ITEM_RECORD Held(int index, int type, int amount, int itemId = 501)
    {
        ITEM_RECORD r;
        r.index = index;
        r.typeCode = type;
        r.count = amount;
        r.SetItemId(itemId);
        return r;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& l : RecordingChatWnd::s_lines)
            out.push_back(l.first + "|" + std::to_string(l.second));
        return out;
    }
    static std::string BoxText()
    {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
        return box ? box->Text() : std::string();
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{153, " %s %d"}, {1609, " %s %d"}, {1328, " %s"}}};
};

} // namespace

TEST_F(ItemPackets, InventoryListsReplaceTheirKindAndKeepTheOther)
{
    g_sessionMgr.AddInventoryItem(Held(2, 2, 4), false);   // normal, goes with a normal list
    g_sessionMgr.AddInventoryItem(Held(3, 4, 1), false);   // equipment, stays
    // Form A, length 27: one record and 11 trailing bytes.
    std::vector<uint8_t> a = ItemBytes(12, {{0, 2, 9}, {2, 4, 512}, {6, 1, 0}, {7, 1, 1}, {8, 2, 6}});
    std::vector<uint8_t> packet = List(0x00A3, {a});
    packet.insert(packet.end(), 11, 0xEE);
    packet[2] = 27;
    Run(packet);
    ASSERT_EQ(g_sessionMgr.GetInventoryCount(), 2);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(3).count, 1);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(9).count, 6);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(2).index, 0);

    // An empty newer list removes every normal item and adds none.
    Run(List(0x0991, {}));
    EXPECT_EQ(g_sessionMgr.GetInventoryCount(), 1);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(3).count, 1);
}

TEST_F(ItemPackets, EquipmentListsWearTheirItemsInTheSlotsOfTheWearLocation)
{
    g_sessionMgr.AddInventoryItem(Held(3, 4, 1), false);   // equipment of an older list: goes
    // E67 records: a weapon worn in the right hand, an accessory that fits either side worn
    // on the left only, a costume head gear, an unworn armour, the egg of the pet out.
    auto e67 = [](int index, int itemId, int location, int wear, int flags) {
        return ItemBytes(67, {{0, 2, static_cast<uint32_t>(index)}, {2, 4, static_cast<uint32_t>(itemId)}, {6, 1, 4},
                              {7, 4, static_cast<uint32_t>(location)}, {11, 4, static_cast<uint32_t>(wear)},
                              {66, 1, static_cast<uint32_t>(flags)}});
    };
    g_sessionMgr.m_petEggIndex = -1;
    Run(List(0x0A0D, {e67(10, 1101, 0x02, 0x02, 1), e67(11, 2601, 0x88, 0x08, 1), e67(12, 5001, 0x400, 0x400, 1),
                      e67(13, 2301, 0x10, 0, 1), e67(14, 9010, 0, 0, 3)}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(3).index, 0) << "the old equipment went";
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(13).count, 1) << "unworn: in the inventory";
    EXPECT_EQ(g_sessionMgr.m_petEggIndex, 14);
    int slot = -1;
    EXPECT_EQ(g_sessionMgr.FindEquipByIndex(10, &slot).index, 10);
    EXPECT_EQ(g_sessionMgr.GetEquipItem(3).index, 11) << "the accessory fills the side it is worn on";
    EXPECT_EQ(g_sessionMgr.GetEquipItem(7).index, 0) << "and not the other it fits";
    EXPECT_EQ(g_sessionMgr.FindCostumeByIndex(12, &slot).index, 12);
    EXPECT_EQ(g_sessionMgr.FindEquipByIndex(12, &slot).index, 0);
}

TEST_F(ItemPackets, StorageListsOpenTheWindowTakeTheTitleAndCartListsAddUp)
{
    ItemWindowRecorder windows{33, 40};
    std::vector<uint8_t> e = ItemBytes(32, {{0, 2, 5}, {2, 4, 512}, {7, 2, 2}, {31, 1, 1}});
    Run(List(0x0975, {e}, 28, "Vault of Tern"));
    EXPECT_NE(g_windowMgr.GetWindow(33), nullptr);
    EXPECT_EQ(windows.StorageTitles(), std::vector<std::string>{"Vault of Tern"});
    EXPECT_EQ(g_sessionMgr.GetStorageItem(5).count, 2);
    const std::vector<std::string> storage = windows.Of(33);
    EXPECT_EQ(std::count(storage.begin(), storage.end(), "23(0,0)"), 1) << "refreshed once";
    EXPECT_EQ(storage.back(), "23(0,0)") << "after the records";
    // A title starting with a 0 byte leaves the title; the newer storage list adds.
    Run(List(0x09D2, {ItemBytes(34, {{0, 2, 6}, {2, 4, 513}, {7, 2, 1}})}, 28, ""));
    EXPECT_EQ(windows.StorageTitles(), std::vector<std::string>{"Vault of Tern"});
    EXPECT_EQ(g_sessionMgr.GetStorageCount(), 2);

    const std::vector<uint8_t> n34 = ItemBytes(34, {{0, 2, 7}, {2, 4, 514}, {7, 2, 3}});
    Run(List(0x0993, {n34}));
    Run(List(0x0993, {n34}));
    EXPECT_EQ(g_sessionMgr.GetCartItem(7).count, 6) << "the cart is not emptied by its lists";
    // The older cart equipment list of form E34.
    Run(List(0x0297, {ItemBytes(34, {{0, 2, 8}, {2, 4, 1101}, {6, 1, 4}, {8, 2, 2}})}));
    EXPECT_EQ(g_sessionMgr.GetCartItem(8).count, 1);
}

TEST_F(ItemPackets, TheNewestEquipmentListIsFramedByItsLengthWord)
{
    EXPECT_EQ(CPacketLengthTable().Lookup(0x0B3C).kind, CPacketLengthTable::KIND_VARIABLE);
    auto e68 = [](int index) { return ItemBytes(68, {{0, 2, static_cast<uint32_t>(index)}, {2, 4, 1101}, {6, 1, 4}}); };
    Run(List(0x0B3C, {e68(20), e68(21)}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(21).count, 1);
}

namespace
{
// An item-obtained packet of the newest form.
std::vector<uint8_t> Obtained0B41(int index, int amount, int itemId, int type, int result, int location,
                                  std::vector<uint16_t> optionIds = {0, 0, 0, 0, 0})
{
    PacketWriter p(0x0B41);
    p.U16(static_cast<uint32_t>(index)).U16(static_cast<uint32_t>(amount)).U32(static_cast<uint32_t>(itemId));
    p.U8(1).U8(0).U32(0).U32(0).U32(0).U32(0).U32(static_cast<uint32_t>(location)).U8(static_cast<uint32_t>(type));
    p.U8(static_cast<uint32_t>(result)).U32(0).U16(0);
    for (uint16_t id : optionIds)
        p.U16(id).U16(0).U8(0);
    p.U8(0).U16(0).U8(0).U8(0);
    return p.Done();
}
} // namespace

TEST_F(ItemPackets, ObtainedItemsAddOrReplaceWithTheLineAndTheNoticeWindow)
{
    ItemWindowRecorder windows{58, 307};
    g_windowMgr.MakeWindow(307);
    map.mode.AddGroundItemId(77);

    // Result 0 adds to the held amount; the line and the window show the packet's amount.
    g_sessionMgr.AddInventoryItem(Held(4, 3, 2, 512), false);
    Run(Obtained0B41(4, 3, 512, 3, 0, 0));
    EXPECT_FALSE(map.mode.IsGroundItemId(77)) << "the ground item ids are forgotten";
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, 5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m153 512 3|16776960"}));

    // Result 3: the amount is the new total; 5 held and 8 sent shows 3.
    RecordingChatWnd::s_lines.clear();
    windows.messages.clear();
    // An exchange that went through: its first item change ends it and its offer list.
    map.mode.m_tradingFlag = 1;
    g_sessionMgr.AddInventoryItem(Held(9, 0, 2), false);
    ASSERT_TRUE(g_sessionMgr.AddOwnExchangeItem(Held(9, 0, 1)));
    Run(Obtained0B41(4, 8, 512, 3, 3, 0));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, 8);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m153 512 3|16776960"}));
    EXPECT_EQ(map.mode.m_tradingFlag, 0) << "the exchange that went through is over";
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).count, 0);
    ASSERT_EQ(windows.messages.size(), 4u);
    EXPECT_EQ(windows.Of(58), (std::vector<std::string>{"76(1,0)", "36(3,0)", "34(0,0)"}));
    EXPECT_EQ(windows.messages[1].text, "512");
    ASSERT_TRUE(windows.messages[2].item.has_value());
    EXPECT_EQ(windows.messages[2].item->count, 8);
    EXPECT_EQ(windows.Of(307), (std::vector<std::string>{"6(281,189)"})) << "the items menu icon lights up";
}

TEST_F(ItemPackets, ObtainedFailuresShowTheirLineAndUnknownCodesNothing)
{
    struct Case
    {
        int result;
        const char* line;
    } cases[] = {{1, "m53"}, {6, "m53"}, {2, "m52"}, {4, "m220"}, {5, "m279"}, {7, "m1418"}, {9, "m3984"},
                 {8, nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        RecordingChatWnd::s_lines.clear();
        Run(Obtained0B41(4, 8, 512, 3, c.result, 0));
        EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).index, 0) << "the inventory is not touched";
        if (c.line)
            EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(c.line) + "|255"}));
        else
            EXPECT_TRUE(Lines().empty());
    }
}

TEST_F(ItemPackets, ObtainedAmmunitionIsWornAndAReplacementDropsItsLocation)
{
    Run(Obtained0B41(6, 100, 1750, 16, 0, 0x8000, {0, 7, 0, 0, 0}));
    ITEM_RECORD r = g_sessionMgr.GetInventoryItem(6);
    EXPECT_EQ(r.wearState, 0x8000);
    EXPECT_EQ(r.locationBits, 0x8000);
    EXPECT_EQ(r.randomOptionCount, 1);
    EXPECT_EQ(r.randomOptions[0].id, 0) << "the leading option is copied even with id 0";
    EXPECT_EQ(r.newFlag, 1);
    Run(Obtained0B41(6, 120, 1750, 16, 3, 0x8000));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(6).locationBits, 0);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(6).count, 120);

    // The oldest form: its own offsets, no new-item mark.
    PacketWriter p(0x00A0);
    p.U16(9).U16(2).U32(1101).U8(1).U8(0).U8(4).U32(0).U32(0).U32(0).U32(0).U16(2).U8(4).U8(0);
    Run(p.Done());
    r = g_sessionMgr.GetInventoryItem(9);
    EXPECT_EQ(ItemSummary(r), "idx=9 id=1101 type=4 amt=2 loc=2 wear=0 ident=1 dmg=0 ref=4 cards=0,0,0,0, exp=0 "
                              "bind=0 view=0 tab=0 grade=0 opts=0");
    EXPECT_EQ(r.newFlag, 0);
}

TEST_F(ItemPackets, GroundItemsAppearOnceAndDroppedOnesFall)
{
    CWorld& world = *map.mode.GetWorld();
    PacketWriter lying(0x009D);
    lying.U32(5001).U32(512).U8(1).U16(2).U16(3).U16(7).U8(4).U8(12);
    Run(lying.Done());
    auto* item = dynamic_cast<CItem*>(world.GetItem(5001));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetIdText(), "512");
    EXPECT_EQ(item->GetAmount(), 7);
    EXPECT_FALSE(item->IsFalling());
    const size_t items = world.GetItems().size();

    PacketWriter dropped(0x009E);
    dropped.U32(5001).U32(512).U8(1).U16(2).U16(3).U8(4).U8(12).U16(9);
    Run(dropped.Done());
    EXPECT_EQ(world.GetItems().size(), items) << "a known object id is reused";
    EXPECT_EQ(item->GetAmount(), 9);
    EXPECT_TRUE(item->IsFalling());

    PacketWriter typed(0x084B);
    typed.U32(5002).U32(513).U16(3).U8(1).U16(4).U16(5).U8(0).U8(0).U16(1);
    Run(typed.Done());
    auto* second = dynamic_cast<CItem*>(world.GetItem(5002));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsFalling());
}

TEST_F(ItemPackets, AnswersToItemActionsReleaseTheirFlagsAndTimes)
{
    testsupport::ManualClock clock(100000);
    SItemActionState& s = map.mode.m_items;
    // Use with success 0 still clears the pending flag.
    s.itemUsePending = 1;
    Run(PacketWriter(0x00A8).U16(4).U16(0).U8(0).Done());
    EXPECT_EQ(s.itemUsePending, 0);
    // A used item is taken down to the amount left.
    g_sessionMgr.AddInventoryItem(Held(4, 0, 5), false);
    Run(PacketWriter(0x00A8).U16(4).U16(2).U8(1).Done());
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, 2);

    // A removal for an index not held: no line, the removal still runs, drop released.
    s.dropPending = 1;
    Run(PacketWriter(0x00AF).U16(44).U16(3).Done());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(s.dropPending, 0);
    Run(PacketWriter(0x00AF).U16(4).U16(1).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m1609 501 1|16776960"}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, 1);

    // An equip answer releases the next request at once and equips at the packet's place.
    ITEM_RECORD ring = Held(8, 4, 1, 2601);
    ring.locationBits = 0x88;
    g_sessionMgr.AddInventoryItem(ring, false);
    s.lastItemActionTime = clock.Now();
    Run(PacketWriter(0x0999).U16(8).U32(0x80).U16(33).U8(0).Done());
    EXPECT_EQ(s.lastItemActionTime, clock.Now() - 2000);
    int slot = -1;
    EXPECT_EQ(g_sessionMgr.FindEquipByIndex(8, &slot).viewId, 33);
    EXPECT_EQ(g_sessionMgr.GetEquipItem(7).index, 8);
    EXPECT_EQ(g_sessionMgr.GetEquipItem(3).index, 0);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(8).index, 0) << "worn items leave the inventory";
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x0999).U16(8).U32(0x80).U16(33).U8(2).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m372|255"}));

    // Cart status: weights in tenths, truncated.
    Run(PacketWriter(0x0121).U16(3).U16(100).U32(1234).U32(80000).Done());
    EXPECT_EQ(g_itemSession.cartWeight, 123);
    EXPECT_EQ(g_itemSession.cartMaxWeight, 8000);
    EXPECT_EQ(g_itemSession.cartCount, 3);

    // An empty makeable list (length 19: no whole entry) shows the box.
    std::vector<uint8_t> makeable = PacketWriter(0x018D).LengthField().Zero(15).Done();
    Run(makeable);
    EXPECT_EQ(BoxText(), "m424");
}

TEST_F(ItemPackets, TheOlderEquipAnswersWearOrRefuseByTheirOwnResultCodes)
{
    testsupport::ManualClock clock(100000);
    SItemActionState& s = map.mode.m_items;
    // Ring at index 8, worn at 0x80 (slot 7) when the answer puts it on.
    struct Case
    {
        uint16_t id;
        int result;
        bool worn;
        std::vector<std::string> lines;
    } cases[] = {
        {0x00AA, 1, true, {}},
        {0x00AA, 0, false, {"m372|255"}},
        {0x00AA, 2, false, {"m372|255"}},
        {0x00AA, 3, false, {}},
        {0x08D0, 0, true, {}},
        {0x08D0, 1, false, {"m1953|255"}},
        {0x08D0, 2, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + " result " + std::to_string(c.result));
        g_sessionMgr.ClearInventoryAndEquipment();
        RecordingChatWnd::s_lines.clear();
        ITEM_RECORD ring = Held(8, 4, 1, 2601);
        ring.locationBits = 0x88;
        g_sessionMgr.AddInventoryItem(ring, false);
        s.lastItemActionTime = clock.Now();
        Run(PacketWriter(c.id).U16(8).U16(0x80).U16(33).U8(static_cast<uint8_t>(c.result)).Done());
        EXPECT_EQ(s.lastItemActionTime, clock.Now() - 2000) << "every answer lets the next request go at once";
        EXPECT_EQ(g_sessionMgr.GetEquipItem(7).index, c.worn ? 8 : 0);
        EXPECT_EQ(g_sessionMgr.GetInventoryItem(8).index, c.worn ? 0 : 8);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(ItemPackets, TheOlderUnequipAnswersTakeOffOrRefuseByTheirOwnResultCodes)
{
    testsupport::ManualClock clock(100000);
    SItemActionState& s = map.mode.m_items;
    struct Case
    {
        uint16_t id;
        int result;
        bool takenOff;
        std::vector<std::string> lines;
    } cases[] = {
        {0x00AC, 1, true, {}},
        {0x00AC, 0, false, {}},
        {0x08D1, 0, true, {}},
        {0x08D1, 1, false, {"m1953|255"}},
        {0x08D1, 2, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.id) + " result " + std::to_string(c.result));
        g_sessionMgr.ClearInventoryAndEquipment();
        ITEM_RECORD ring = Held(8, 4, 1, 2601);
        ring.locationBits = 0x88;
        g_sessionMgr.AddInventoryItem(ring, false);
        Run(PacketWriter(0x00AA).U16(8).U16(0x80).U16(33).U8(1).Done());
        ASSERT_EQ(g_sessionMgr.GetEquipItem(7).index, 8);
        RecordingChatWnd::s_lines.clear();
        s.lastUnequipTime = clock.Now();
        Run(PacketWriter(c.id).U16(8).U16(0x80).U8(static_cast<uint8_t>(c.result)).Done());
        EXPECT_EQ(s.lastUnequipTime, clock.Now() - 2000);
        EXPECT_EQ(g_sessionMgr.GetEquipItem(7).index, c.takenOff ? 0 : 8);
        EXPECT_EQ(g_sessionMgr.GetInventoryItem(8).index, c.takenOff ? 8 : 0);
        if (!c.takenOff)
            EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(ItemPackets, StorageAndCartAnswersOpenCloseAndExplain)
{
    ItemWindowRecorder windows{33, 40};
    // The storage count opens the storage window with the count and the limit.
    Run(PacketWriter(0x00F2).U16(12).U16(600).Done());
    EXPECT_EQ(windows.Of(33), (std::vector<std::string>{"55(12,600)"}));
    // Closing the storage takes the window and its items away.
    g_sessionMgr.AddStorageItem(Held(5, 2, 1), false);
    Run(PacketWriter(0x00F8).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(33), nullptr);
    EXPECT_EQ(g_sessionMgr.GetStorageCount(), 0);

    // A cart that goes takes its window and its items.
    g_windowMgr.MakeWindow(40);
    g_sessionMgr.AddCartItem(Held(2, 2, 3));
    Run(PacketWriter(0x012B).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(40), nullptr);
    EXPECT_EQ(g_sessionMgr.GetCartCount(), 0);

    // A refused cart addition says why for its two reasons only.
    struct Case
    {
        int reason;
        std::vector<std::string> lines;
    } reasons[] = {{0, {"m56|255"}}, {1, {"m221|255"}}, {2, {}}};
    for (const Case& c : reasons)
    {
        RecordingChatWnd::s_lines.clear();
        Run(PacketWriter(0x012C).U8(static_cast<uint8_t>(c.reason)).Done());
        EXPECT_EQ(Lines(), c.lines) << c.reason;
    }

    // Identification: success marks the item identified with its line; failure only says so.
    ITEM_RECORD sword = Held(9, 4, 1, 1101);
    sword.identified = false;
    g_sessionMgr.AddInventoryItem(sword, false);
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x0179).U16(9).U8(1).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m492|255"}));
    EXPECT_FALSE(g_sessionMgr.GetInventoryItem(9).identified);
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x0179).U16(9).U8(0).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m491|16776960"}));
    EXPECT_TRUE(g_sessionMgr.GetInventoryItem(9).identified);

    // An item notice names a held item only.
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x02D3).U16(44).Done());
    EXPECT_TRUE(Lines().empty());
    Run(PacketWriter(0x02D3).U16(9).Done());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].second, 0x6EFFFFu);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].first.rfind("m1328 ", 0), 0u);
}

TEST_F(ItemPackets, ItemsTakenOutCloseTheMailBeingWrittenEndTheExchangeListAndReturnThePetOfTheEgg)
{
    ScopedRestore<int> petClass{g_sessionMgr.m_petClass, 1002};
    ScopedRestore<int> eggIndex{g_sessionMgr.m_petEggIndex, 6};
    SItemActionState& s = map.mode.m_items;
    g_sessionMgr.AddInventoryItem(Held(4, 0, 5), false);
    g_sessionMgr.AddInventoryItem(Held(6, 0, 1, 9001), false);
    ASSERT_TRUE(g_sessionMgr.AddOwnExchangeItem(Held(4, 0, 1)));
    g_windowMgr.MakeWindow(264);
    map.mode.m_tradingFlag = 1;
    s.dropPending = 1;
    s.itemMovedFlag = 0; // a quick move waits for its answer
    const int held = g_sessionMgr.GetInventoryItem(4).count;
    Run(PacketWriter(0x07FA).U16(0).U16(4).U16(3).Done());
    EXPECT_FALSE(g_windowMgr.GetWindow(264));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2734|6619135"}));
    EXPECT_EQ(map.mode.m_tradingFlag, 0);
    EXPECT_EQ(g_sessionMgr.GetExchangeItem(0).count, 0);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(4).count, held - 3);
    EXPECT_EQ(s.dropPending, 0);
    EXPECT_EQ(s.itemMovedFlag, 1);
    EXPECT_EQ(g_sessionMgr.m_petClass, 1002) << "another index leaves the pet out";

    // Without the mail window no line; the egg's index ends the pet's state.
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x07FA).U16(0).U16(6).U16(1).Done());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(6).index, 0);
    EXPECT_EQ(g_sessionMgr.m_petClass, -1);
    EXPECT_EQ(g_sessionMgr.m_petEggIndex, -1);
}

TEST_F(ItemPackets, BankStorageLockAndClosedStorage)
{
    ItemWindowRecorder windows{33, 275};
    Run(PacketWriter(0x09A6).U64(5000000000ull).U16(0).Done());
    EXPECT_EQ(g_itemSession.bankBalance, 5000000000ll);
    EXPECT_NE(g_windowMgr.GetWindow(275), nullptr);
    Run(PacketWriter(0x09A6).U64(5000000000ull).U16(0).Done());
    EXPECT_EQ(g_windowMgr.GetWindow(275), nullptr) << "the second answer closes the bank";
    Run(PacketWriter(0x09AA).U16(3).U64(0).U32(0).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2489|255"}));
    // A deposit taken: the balance and the player's one purse, which the money packet
    // sets too and every window showing Vodo reads.
    ScopedRestore<int> money{g_playerParams.money, 50000};
    Run(PacketWriter(0x09A8).U16(0).U64(6000).U32(44000).Done());
    EXPECT_EQ(g_itemSession.bankBalance, 6000);
    EXPECT_EQ(g_playerParams.money, 44000);

    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x09BB).U16(1).U16(3).Done());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(g_itemSession.guildStorageOpen, 1);
    EXPECT_EQ(g_itemSession.guildStoragePermission, 3);

    // Reason 2 with no storage window: the box, an empty storage, the lock forgotten.
    g_sessionMgr.AddStorageItem(Held(5, 2, 1), false);
    Run(PacketWriter(0x09BF).U16(2).Done());
    EXPECT_EQ(BoxText(), "m2549");
    EXPECT_EQ(g_sessionMgr.GetStorageCount(), 0);
    EXPECT_EQ(g_itemSession.guildStorageOpen, 0);
    EXPECT_TRUE(windows.messages.empty());
}

TEST_F(ItemPackets, TheGuildStorageOpenReplyTitlesTheStorageWindowTheCloseForgetsIt)
{
    UIWindowFactory::Register(WID_ITEM_STORE, [](const UIWindowIdRow&) -> UIWindow* { return new UIItemStoreWnd; });
    const ScopeExit unregister{[] { TestAccess<UIWindowFactory>::Remove(WID_ITEM_STORE); }};
    const auto title = [] {
        auto* w = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.MakeWindow(33));
        const std::string text = w && w->TitleLabel() ? w->TitleLabel()->m_fullText : std::string("(none)");
        g_windowMgr.DeleteWindow(33);
        g_windowMgr.ProcessInput(); // the closed window goes at the frame's input step
        return text;
    };
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x09BB).U16(1).U16(3).Done());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(title(), "m2500") << "the guild storage opened";
    EXPECT_EQ(title(), "m169") << "closing the window ends the guild storage";

    // No right to use it, then another member at it: their lines, and the window's
    // drop refusals read the same values.
    Run(PacketWriter(0x09BB).U16(1).U16(0).Done());
    Run(PacketWriter(0x09BB).U16(3).U16(0).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2501|255", "m2498|255"}));
    EXPECT_EQ(g_itemSession.guildStoragePermission, 0);
    EXPECT_EQ(g_itemSession.guildStorageBusy, 1);
    Run(PacketWriter(0x09BF).U16(0).Done());
    EXPECT_EQ(title(), "m169") << "the storage closed";
    EXPECT_EQ(g_itemSession.guildStorageBusy, 0);
}

namespace
{
std::vector<uint8_t> ItemGuildLog(int result, int count, const std::vector<std::pair<int, std::string>>& rows)
{
    PacketWriter p(0x09DA);
    p.LengthField().U16(static_cast<uint32_t>(result)).U16(static_cast<uint32_t>(count));
    for (const auto& row : rows)
        p.U32(1).U32(512).U32(2).U8(static_cast<uint32_t>(row.first)).U32(0).Zero(8).U8(1).U16(3).Zero(16)
            .Text("keeper", 24).Text(row.second, 24).U8(9);
    return p.Done();
}
} // namespace

TEST_F(ItemPackets, TheGuildStorageLogSortsBothPagesByTheSecondTextDescending)
{
    ItemWindowRecorder windows{253};
    Run(ItemGuildLog(0, 2, {{1, "b"}, {2, "d"}}));
    EXPECT_EQ(g_windowMgr.GetWindow(253), nullptr);
    // A count larger than the entries there are reads only those.
    Run(ItemGuildLog(1, 30000, {{1, "c"}, {2, "a"}}));
    std::vector<std::string> order;
    for (const GuildStorageLogRow& r : g_itemSession.guildLog)
        order.push_back(r.text2);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "c", "b", "a"}));
    ASSERT_EQ(g_itemSession.guildLogKind1.size(), 2u);
    EXPECT_EQ(g_itemSession.guildLogKind1[0].text2, "c");
    EXPECT_EQ(g_itemSession.guildLogOther.size(), 2u);
    EXPECT_NE(g_windowMgr.GetWindow(253), nullptr);
    // A negative count adds nothing; an error empties the log.
    Run(ItemGuildLog(0, -1, {{1, "z"}}));
    EXPECT_EQ(g_itemSession.guildLog.size(), 4u);
    Run(ItemGuildLog(2, 0, {}));
    EXPECT_TRUE(g_itemSession.guildLog.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m2543|255"}));
}

TEST_F(ItemPackets, StorageAdditionsReadTheirFormsRefineAndGrade)
{
    PacketWriter p(0x0B44);
    p.U16(5).U32(2).U32(512).U8(4).U8(1).U8(0).U32(4001).U32(0).U32(0).U32(0);
    p.U16(3).U16(0xFFFE).U8(1).Zero(20).U8(9).U8(2);
    Run(p.Done());
    const ITEM_RECORD r = g_sessionMgr.GetStorageItem(5);
    EXPECT_EQ(r.refineLevel, 9);
    EXPECT_EQ(r.grade, 2);
    EXPECT_EQ(r.cards[0], 4001);
    EXPECT_EQ(r.randomOptionCount, 1);
    EXPECT_EQ(r.randomOptions[0].value, -2);
}

TEST_F(ItemPackets, AnotherCharactersEquipmentTogglesItsWindowWithTheNewestLook)
{
    auto view = [](uint16_t id, int wear) {
        PacketWriter p(id);
        p.LengthField().Text("Marren", 24).U16(7).U16(12).Zero(8).U16(3).U16(55);
        if (id == 0x0B03)
            p.U16(2).U8(1);
        else
            p.U8(1);
        std::vector<uint8_t> rec = ItemBytes(67, {{0, 2, 30}, {2, 4, 1101}, {6, 1, 4}, {7, 4, 2},
                                                   {11, 4, static_cast<uint32_t>(wear)}});
        p.Bytes(rec);
        return p.Done();
    };
    Run(view(0x0B03, 2));
    EXPECT_NE(g_windowMgr.GetWindow(139), nullptr);
    EXPECT_EQ(g_sessionMgr.GetViewedEquipItem(static_cast<unsigned>(CSessionMgr::GetEquipSlots(2).s2)).index, 30);
    const std::array<int, 9>& look = g_sessionMgr.m_viewedLook.look;
    EXPECT_EQ((std::vector<int>{look[0], look[1], look[2], look[3], look[4], look[5]}),
              (std::vector<int>{7, 12, 55, 3, 2, 1}));
    EXPECT_STREQ(g_sessionMgr.m_viewedLook.name.data(), "Marren");
    // The second closes the window; the third opens it with the newest data, and a record
    // worn nowhere is not shown.
    Run(view(0x0A2D, 2));
    EXPECT_EQ(g_windowMgr.GetWindow(139), nullptr);
    Run(view(0x0A2D, 0));
    EXPECT_NE(g_windowMgr.GetWindow(139), nullptr);
    EXPECT_EQ(g_sessionMgr.GetViewedEquipItem(static_cast<unsigned>(CSessionMgr::GetEquipSlots(2).s2)).index, 0);
}

namespace
{
// A framed list packet: id, length word, the list kind, then the body.
std::vector<uint8_t> Framed(uint16_t id, int kind, const std::vector<std::vector<uint8_t>>& body)
{
    PacketWriter p(id);
    p.LengthField().U8(static_cast<uint32_t>(kind));
    for (const auto& b : body)
        p.Bytes(b);
    return p.Done();
}
std::vector<uint8_t> FramedEnd(int kind, int flag)
{
    return PacketWriter(0x0B0B).U8(static_cast<uint32_t>(kind)).U8(static_cast<uint32_t>(flag)).Done();
}
std::vector<uint8_t> FramedStackable(int index, int itemId, int amount)
{
    return ItemBytes(34, {{0, 2, static_cast<uint32_t>(index)}, {2, 4, static_cast<uint32_t>(itemId)},
                          {7, 2, static_cast<uint32_t>(amount)}, {33, 1, 1}});
}
std::vector<uint8_t> FramedE67(int index, int location, int wear, std::vector<ItemPut> more = {})
{
    std::vector<ItemPut> puts = {{0, 2, static_cast<uint32_t>(index)}, {2, 4, 1101}, {6, 1, 4},
                                 {7, 4, static_cast<uint32_t>(location)}, {11, 4, static_cast<uint32_t>(wear)}};
    puts.insert(puts.end(), more.begin(), more.end());
    return ItemRecordBytes(67, puts, -1);
}
} // namespace

namespace
{
// The item window: how often it was told to refresh (message 23).
class FramedItemWnd : public UIWindow
{
public:
    explicit FramedItemWnd(int& refreshes) : m_refreshes(refreshes) {}
    int64_t SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        m_refreshes += msg == 23;
        return 0;
    }

private:
    int& m_refreshes;
};
} // namespace

TEST_F(ItemPackets, AFramedInventoryListStartsEmptyPlacesWornItemsAndRefreshesAtItsEnd)
{
    int refreshes = 0;
    g_windowMgr.DeleteWindow(8);
    UIWindowFactory::Register(8, [&refreshes](const UIWindowIdRow&) { return new FramedItemWnd(refreshes); });
    g_windowMgr.MakeWindow(8);
    g_sessionMgr.AddInventoryItem(Held(2, 2, 4), false);
    g_sessionMgr.AddCartItem(Held(3, 2, 1));
    Run(Framed(0x0B08, 0, {}));
    EXPECT_EQ(g_sessionMgr.GetInventoryCount(), 0);
    EXPECT_EQ(g_sessionMgr.GetCartCount(), 1) << "the inventory's start leaves the cart";

    // Stackable records replace by index; an amount of 0 removes the entry.
    Run(Framed(0x0B09, 0, {FramedStackable(5, 501, 3), FramedStackable(6, 502, 2)}));
    Run(Framed(0x0B09, 0, {FramedStackable(6, 502, 0)}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(5).count, 3);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(6).index, 0);

    // Equipment: worn in a slot, worn as a costume, not worn; options 1, 0, 3, 0, 0 give a
    // count of 2 and the first two entries (1 and the empty one) as sent.
    const std::vector<ItemPut> options = {{41, 2, 1}, {43, 2, 7}, {51, 2, 3}, {53, 2, 9}, {66, 1, 0x05}};
    Run(Framed(0x0B0A, 0, {FramedE67(10, 0x02, 0x02), FramedE67(12, 0x400, 0x400), FramedE67(13, 0x10, 0, options)}));
    int slot = -1;
    EXPECT_EQ(g_sessionMgr.FindEquipByIndex(10, &slot).index, 10);
    EXPECT_EQ(g_sessionMgr.FindCostumeByIndex(12, &slot).index, 12);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(10).index, 0) << "a worn item is not in the inventory";
    EXPECT_EQ(ItemSummary(g_sessionMgr.GetInventoryItem(13)),
              "idx=13 id=1101 type=4 amt=1 loc=16 wear=0 ident=1 dmg=0 ref=0 cards=0,0,0,0, exp=0 bind=0 view=0 "
              "tab=1 grade=0 opts=2[1:7:0][0:0:0]");
    // The newest equipment form: refine and grade behind the options.
    Run(Framed(0x0B39, 0, {ItemBytes(68, {{0, 2, 14}, {2, 4, 1102}, {6, 1, 4}, {65, 1, 9}, {66, 1, 2}})}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(14).refineLevel, 9);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(14).grade, 2);

    // The end refreshes the item windows unless its flag is set.
    refreshes = 0;
    Run(FramedEnd(0, 1));
    EXPECT_EQ(refreshes, 0);
    Run(FramedEnd(0, 0));
    EXPECT_EQ(refreshes, 1);
    g_windowMgr.DeleteWindow(8);
    TestAccess<UIWindowFactory>::Remove(8);
}

TEST_F(ItemPackets, FramedCartAndStorageListsKeepTheirRulesAndUnknownKindsAreDropped)
{
    ItemWindowRecorder windows{33, 40};
    g_windowMgr.MakeWindow(40);
    g_sessionMgr.AddCartItem(Held(3, 2, 1));
    g_sessionMgr.AddStorageItem(Held(4, 2, 1), false);
    Run(Framed(0x0B08, 1, {}));
    EXPECT_EQ(g_sessionMgr.GetCartCount(), 0);
    Run(Framed(0x0B09, 1, {FramedStackable(7, 501, 2), FramedStackable(7, 501, 3)}));
    EXPECT_EQ(g_sessionMgr.GetCartItem(7).count, 5);

    // A storage start opens the window and shows a title of all 24 bytes; the storage
    // entries are only added to.
    Run(Framed(0x0B08, 2, {std::vector<uint8_t>(24, 'k')}));
    ASSERT_NE(g_windowMgr.GetWindow(33), nullptr);
    EXPECT_EQ(windows.StorageTitles(), std::vector<std::string>{std::string(24, 'k')});
    Run(Framed(0x0B08, 3, {}));
    EXPECT_EQ(windows.StorageTitles().size(), 1u) << "an empty title leaves it";
    Run(Framed(0x0B08, 2, {std::vector<uint8_t>(25, 'x')}));
    EXPECT_EQ(windows.StorageTitles().size(), 1u) << "a longer title is ignored whole";
    Run(Framed(0x0B09, 3, {FramedStackable(4, 501, 2)}));
    Run(Framed(0x0B0A, 2, {FramedE67(9, 0x10, 0)}));
    EXPECT_EQ(g_sessionMgr.GetStorageItem(4).count, 3);
    EXPECT_EQ(g_sessionMgr.GetStorageItem(9).count, 1);

    // Other kinds change nothing, nor does an end with its flag set.
    Run(Framed(0x0B08, 4, {}));
    Run(Framed(0x0B09, 4, {FramedStackable(8, 501, 1)}));
    EXPECT_EQ(g_sessionMgr.GetCartItem(8).index, 0);
    EXPECT_EQ(g_sessionMgr.GetStorageItem(8).index, 0);
    windows.messages.clear();
    Run(FramedEnd(4, 0));
    Run(FramedEnd(2, 1));
    EXPECT_TRUE(windows.messages.empty());
    EXPECT_EQ(g_itemSession.storageListComplete, 0);
    Run(FramedEnd(1, 0));
    Run(FramedEnd(2, 0));
    EXPECT_EQ(windows.Of(40), (std::vector<std::string>{"23(0,0)"}));
    EXPECT_EQ(windows.Of(33), (std::vector<std::string>{"23(0,0)"}));
    EXPECT_EQ(g_itemSession.storageListComplete, 1);
}

namespace
{
int StorageRefreshes(const ItemWindowRecorder& windows)
{
    const std::vector<std::string> storage = windows.Of(33);
    return static_cast<int>(std::count(storage.begin(), storage.end(), "23(0,0)"));
}
} // namespace

TEST_F(ItemPackets, EveryStorageListVersionAddsItsRecordsAndRefreshesOnce)
{
    ItemWindowRecorder windows{33};
    // One record per version at index 20 + row; two of the same index add up.
    const struct
    {
        uint16_t id;
        size_t head, size;
        std::vector<ItemPut> fields;
        std::string expected;
    } versions[] = {
        {0x0296, 4, 34, {{6, 1, 4}, {7, 1, 1}, {8, 2, 0x22}, {12, 1, 1}, {13, 1, 7}, {30, 4, 99}},
         "type=4 amt=1 loc=34 wear=0 ident=1 dmg=1 ref=7 cards=0,0,0,0, exp=99 bind=0 view=0"},
        {0x02D1, 4, 38, {{6, 1, 4}, {8, 2, 0x22}, {34, 2, 2}, {36, 2, 777}},
         "type=4 amt=1 loc=34 wear=0 ident=0 dmg=0 ref=0 cards=0,0,0,0, exp=0 bind=2 view=777"},
        {0x0976, 28, 37, {{6, 1, 4}, {7, 2, 0x22}, {11, 1, 5}, {34, 2, 778}, {36, 1, 0x07}},
         "type=4 amt=1 loc=34 wear=0 ident=1 dmg=1 ref=5 cards=0,0,0,0, exp=0 bind=0 view=778"},
        {0x0995, 28, 34, {{6, 1, 2}, {7, 2, 0xFFFE}, {29, 4, 5}, {33, 1, 0x01}},
         "type=2 amt=-2 loc=0 wear=0 ident=1 dmg=0 ref=0 cards=0,0,0,0, exp=5 bind=0 view=0"},
        {0x0996, 28, 41, {{6, 1, 4}, {7, 4, 0x10000}, {15, 1, 3}, {40, 1, 0x02}},
         "type=4 amt=1 loc=65536 wear=0 ident=0 dmg=1 ref=3 cards=0,0,0,0, exp=0 bind=0 view=0"},
        {0x0A10, 28, 67, {{6, 1, 4}, {7, 4, 0x10}, {15, 1, 4}, {41, 2, 8}, {66, 1, 0x01}},
         "type=4 amt=1 loc=16 wear=0 ident=1 dmg=0 ref=4 cards=0,0,0,0, exp=0 bind=0 view=0"},
    };
    int index = 20;
    for (const auto& v : versions)
    {
        SCOPED_TRACE(v.id);
        std::vector<ItemPut> puts = v.fields;
        puts.push_back({0, 2, static_cast<uint32_t>(index)});
        puts.push_back({2, 4, 1201});
        const std::vector<uint8_t> record = ItemRecordBytes(v.size, puts, -1);
        windows.messages.clear();
        Run(List(v.id, {record}, v.head, "Deep Shelf"));
        const std::string summary = ItemSummary(g_sessionMgr.GetStorageItem(index));
        EXPECT_EQ(summary.substr(0, summary.find(" tab=")), "idx=" + std::to_string(index) + " id=1201 " + v.expected);
        EXPECT_EQ(StorageRefreshes(windows), 1);
        EXPECT_EQ(windows.StorageTitles(),
                  v.head == 28 ? std::vector<std::string>{"Deep Shelf"} : std::vector<std::string>{});
        ++index;
    }
    EXPECT_EQ(g_sessionMgr.GetStorageItem(25).randomOptionCount, 1);

    // No records: the window is still made and refreshed. Two records of one index add up.
    g_windowMgr.DeleteWindow(33);
    windows.messages.clear();
    Run(List(0x0995, {}, 28, ""));
    EXPECT_NE(g_windowMgr.GetWindow(33), nullptr);
    EXPECT_EQ(StorageRefreshes(windows), 1);
    const std::vector<uint8_t> twice = ItemRecordBytes(34, {{0, 2, 40}, {2, 4, 501}, {7, 2, 2}}, -1);
    Run(List(0x0995, {twice, twice}, 28, ""));
    EXPECT_EQ(g_sessionMgr.GetStorageItem(40).count, 4);
}

namespace
{
// The five options of an update packet: the ids given, each value its id times 10.
void ItemUpdateOptions(PacketWriter& p, std::initializer_list<uint32_t> ids)
{
    for (uint32_t id : ids)
        p.U16(id).U16(id * 10).U8(1);
}
std::vector<uint8_t> ItemUpdate0B13(int index, int damaged, int refine, uint32_t card,
                                    std::initializer_list<uint32_t> optionIds)
{
    PacketWriter p(0x0B13);
    p.U16(static_cast<uint32_t>(index)).U8(static_cast<uint32_t>(damaged)).U16(static_cast<uint32_t>(refine));
    p.U32(card).U32(0).U32(0).U32(0);
    ItemUpdateOptions(p, optionIds);
    return p.Done();
}
} // namespace

TEST_F(ItemPackets, ItemsChangedInPlaceGoBackWhereTheyWereFound)
{
    ItemWindowRecorder windows{12};
    ITEM_RECORD held = Held(30, 4, 1, 1101);
    held.cards = {4001, 4002, 0, 0};
    g_sessionMgr.AddInventoryItem(held, false);
    ITEM_RECORD worn = Held(31, 4, 1, 1102);
    worn.locationBits = worn.wearState = 0x02;
    g_sessionMgr.EquipItem(worn);
    ITEM_RECORD costume = Held(32, 4, 1, 5001);
    costume.locationBits = costume.wearState = 0x400;
    g_sessionMgr.EquipCostumeItem(costume);

    // The inventory first; options 1, 0, 3, 0, 0 give a count of 2 and the first two.
    Run(ItemUpdate0B13(30, 1, 7, 4010, {1, 0, 3, 0, 0}));
    const ITEM_RECORD changed = g_sessionMgr.GetInventoryItem(30);
    EXPECT_EQ(changed.damaged, 1);
    EXPECT_EQ(changed.refineLevel, 7);
    EXPECT_EQ(changed.cards[0], 4010);
    EXPECT_EQ(changed.cards[1], 0);
    EXPECT_EQ(changed.randomOptionCount, 2);
    EXPECT_EQ(changed.randomOptions[1].id, 0);
    EXPECT_TRUE(windows.Of(12).empty()) << "the information window is only refreshed when open";

    // A worn item and a costume item are changed in their slots; the newer form adds the grade.
    int slot = -1;
    PacketWriter newer(0x0B43);
    newer.U16(31).U8(0).U32(4020).U32(0).U32(0).U32(0);
    ItemUpdateOptions(newer, {0, 0, 0, 0, 0});
    newer.U8(9).U8(3);
    Run(newer.Done());
    const ITEM_RECORD equipped = g_sessionMgr.FindEquipByIndex(31, &slot);
    EXPECT_EQ(equipped.refineLevel, 9);
    EXPECT_EQ(equipped.grade, 3);
    EXPECT_EQ(equipped.cards[0], 4020);
    EXPECT_EQ(equipped.randomOptionCount, 0);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(31).index, 0);
    g_windowMgr.MakeWindow(12);
    Run(ItemUpdate0B13(32, 0, 4, 0, {5, 0, 0, 0, 0}));
    EXPECT_EQ(g_sessionMgr.FindCostumeByIndex(32, &slot).refineLevel, 4);
    const auto refreshes = [&windows] {
        std::vector<intptr_t> shown;
        for (const auto& m : windows.messages)
            if (m.window == 12 && m.msg == 24)
                shown.push_back(m.b);
        return shown;
    };
    EXPECT_EQ(refreshes(), (std::vector<intptr_t>{1}));

    // The refine form keeps the cards; the collection form opens the window when closed;
    // neither looks past the inventory.
    PacketWriter refine(0x0BB4);
    refine.U16(30).U16(10);
    ItemUpdateOptions(refine, {2, 0, 0, 0, 0});
    Run(refine.Done());
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(30).refineLevel, 10);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(30).cards[0], 4010);
    g_windowMgr.DeleteWindow(12);
    windows.messages.clear();
    PacketWriter collection(0x0AB9);
    collection.U16(31).U16(12).U32(4030).U32(0).U32(0).U32(0);
    ItemUpdateOptions(collection, {0, 0, 0, 0, 0});
    Run(collection.Done());
    EXPECT_EQ(g_sessionMgr.FindEquipByIndex(31, &slot).refineLevel, 9) << "a worn item is not changed";
    EXPECT_NE(g_windowMgr.GetWindow(12), nullptr);
    EXPECT_EQ(refreshes(), (std::vector<intptr_t>{1}));
}

TEST_F(ItemPackets, UseCardRefineAndOtherResultsChangeTheInventoryAndWriteTheirLines)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 7000};
    g_sessionMgr.AddInventoryItem(Held(40, 0, 5, 501), false);
    ITEM_RECORD sword = Held(41, 4, 1, 1101);
    sword.cards = {4001, 0, 0, 0};
    g_sessionMgr.AddInventoryItem(sword, false);
    ITEM_RECORD full = Held(42, 4, 1, 1102);
    full.cards = {4001, 4002, 4003, 4004};
    g_sessionMgr.AddInventoryItem(full, false);
    g_sessionMgr.AddInventoryItem(Held(43, 6, 3, 4005), false);
    RecordingChatWnd::s_lines.clear();

    // A use: the player's own lowers the amount to what is left and ends the pending use;
    // another actor's leaves the inventory; a refusal changes nothing.
    const auto used = [](int index, int aid, int left, int result) {
        return PacketWriter(0x01C8).U16(static_cast<uint32_t>(index)).U32(501).U32(static_cast<uint32_t>(aid))
            .U16(static_cast<uint32_t>(left)).U8(static_cast<uint32_t>(result)).Done();
    };
    map.mode.m_items.itemUsePending = 1;
    Run(used(40, 7000, 2, 1));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(40).count, 2);
    EXPECT_EQ(map.mode.m_items.itemUsePending, 0);
    Run(used(40, 7001, 0, 1));
    Run(used(40, 7000, 0, 0));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(40).count, 2);

    // A card goes into the first empty slot and leaves the inventory; with no empty slot it
    // still leaves the inventory and the slots stay.
    const auto card = [](int equip, int result) {
        return PacketWriter(0x017D).U16(static_cast<uint32_t>(equip)).U16(43).U8(static_cast<uint32_t>(result)).Done();
    };
    Run(card(41, 0));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(41).cards, (std::array<int, 4>{4001, 4005, 0, 0}));
    Run(card(42, 0));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(42).cards, (std::array<int, 4>{4001, 4002, 4003, 4004}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(43).count, 1);
    Run(card(42, 1));

    // Refine results: the level in any case, the line by result unless the refining window
    // shows it.
    const auto refine = [](int result, int level) {
        return PacketWriter(0x0188).U16(static_cast<uint32_t>(result)).U16(41).U16(static_cast<uint32_t>(level)).Done();
    };
    Run(refine(0, 5));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(41).refineLevel, 5);
    Run(refine(2, 4));
    Run(refine(7, 4));
    ItemWindowRecorder refining{295};
    g_windowMgr.MakeWindow(295);
    // The open window plays the result as stage 2 with its result stage; a code without a
    // stage only sets the level.
    std::vector<std::pair<int, int>> stages;
    g_itemWindowHooks.setRefiningStage = [&stages](UIWindow*, int stage, int result) {
        stages.emplace_back(stage, result);
    };
    Run(refine(1, 3));
    Run(refine(3, 3));
    Run(refine(4, 2));
    g_itemWindowHooks.setRefiningStage = nullptr;
    EXPECT_EQ(stages, (std::vector<std::pair<int, int>>{{2, 4}, {2, 6}}));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(41).refineLevel, 2);

    for (uint32_t result : {0u, 1u, 2u})
        Run(PacketWriter(0x01FE).U16(0).U8(result).Done());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m493|16776960", "m493|16776960", "m494|255", "m498|16776960",
                                                 "m1537|16776960", "m813|16776960", "m814|255"}));
}

TEST_F(ItemPackets, StoreSearchPagesFillTheResultsAndTellTheOpenWindow)
{
    ItemWindowRecorder windows{181};
    g_storeSearchMgr.results.push_back(STORE_SEARCH_RESULT{}); // left from an earlier search
    const auto page = [](uint16_t id, int first, const std::vector<std::vector<uint8_t>>& records) {
        PacketWriter p(id);
        p.LengthField().U8(static_cast<uint32_t>(first)).U8(1).U8(4);
        for (const auto& r : records)
            p.Bytes(r);
        return p.Done();
    };
    const std::vector<uint8_t> newer = ItemBytes(142, {{0, 4, 77}, {4, 4, 88}, {8, 1, 'S'}, {88, 4, 1101}, {92, 1, 4},
                                                       {93, 4, 5000}, {97, 2, 3}, {99, 4, 4001}, {115, 2, 1},
                                                       {117, 2, 5}, {140, 1, 7}, {141, 1, 2}});
    const std::vector<uint8_t> older =
        ItemBytes(141, {{0, 4, 78}, {88, 4, 1102}, {99, 1, 6}, {100, 4, 4002}, {116, 2, 9}, {140, 1, 0xEE}});

    // The window closed: the first page still replaces the list, and no message goes out.
    Run(page(0x0B64, 1, {newer}));
    ASSERT_EQ(g_storeSearchMgr.results.size(), 1u);
    const STORE_SEARCH_RESULT& found = g_storeSearchMgr.results[0];
    EXPECT_EQ((std::vector<int>{found.firstId, found.secondId, found.price, found.amount}),
              (std::vector<int>{77, 88, 5000, 3}));
    EXPECT_EQ(found.title, "S");
    EXPECT_EQ(ItemSummary(found.item), "idx=0 id=1101 type=4 amt=0 loc=0 wear=0 ident=1 dmg=0 ref=7 "
                                       "cards=4001,0,0,0, exp=0 bind=0 view=0 tab=0 grade=2 opts=1[1:5:0]");
    EXPECT_EQ(g_storeSearchMgr.moreResults, 1);
    EXPECT_EQ(g_storeSearchMgr.remaining, 4);
    EXPECT_TRUE(windows.messages.empty());

    // The window open: a later page adds behind; the older form has no grade.
    // The search window is placed by the window script.
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function GetWindowInfo(id) return 300, 200, 0, 0 end";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    ScopedRestore<CLuaBridge*> bridge(g_sessionMgr.m_sessionLua, &lua);
    ASSERT_NE(g_windowMgr.MakeWindow(181), nullptr);
    windows.messages.clear();
    Run(page(0x0836, 0, {older}));
    ASSERT_EQ(g_storeSearchMgr.results.size(), 2u);
    const ITEM_RECORD& item = g_storeSearchMgr.results[1].item;
    EXPECT_EQ(item.refineLevel, 6);
    EXPECT_EQ(item.cards[0], 4002);
    EXPECT_EQ(item.randomOptionCount, 1);
    EXPECT_EQ(item.grade, 0);
    Run(page(0x0B64, 1, {}));
    EXPECT_TRUE(g_storeSearchMgr.results.empty());
    Run(PacketWriter(0x0837).U8(5).Done());
    EXPECT_EQ(windows.Of(181), (std::vector<std::string>{"60(1,179)", "60(1,382)", "60(1,179)", "60(1,5)"}));
    g_windowMgr.DeleteWindow(181);
}
