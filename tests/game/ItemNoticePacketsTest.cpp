// Chat lines the server asks for about items, amounts, damaged equipment and the party:
// the texts they write, and the item a finished timed item takes from the inventory.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "session/PARTY_MEMBER.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class ItemNoticePackets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.m_partyMembers.clear();
        PARTY_MEMBER member;
        member.accountId = 3000002;
        member.name = "Tollan";
        g_sessionMgr.AddPartyMember(member);
        NumberedMsgStrings::TakeLines();
    }
    void TearDown() override
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.m_partyMembers.clear();
    }
    Lines Run(uint16_t id, bool list, const std::function<void(PacketWriter&)>& body)
    {
        PacketWriter p(id);
        if (list)
            p.LengthField();
        body(p);
        EXPECT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(p.Done())));
        // Lines written to both lists reach the chat window once.
        return NumberedMsgStrings::TakeLines();
    }
    static std::string Name(int itemId)
    {
        ITEM_RECORD r;
        r.SetItemId(itemId);
        r.identified = true;
        return CSessionMgr::GetItemDisplayName(r);
    }

    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data,
                             {{1256, " %s %d"}, {1257, " %s"}, {1270, " %s %d"}, {1258, " %s"}, {1613, " %d"},
                              {2087, " %s"}, {1301, " %s"}, {1276, " %s %s"}, {3278, " %s"}, {700, " %d"},
                              {1300, " %s"}}};
};

} // namespace

TEST_F(ItemNoticePackets, TimedItemsTellMinutesOrSecondsAndTheLastMinute)
{
    const std::string name = Name(1201);
    const Lines minute = Run(0x0298, false, [](PacketWriter& p) { p.U32(1201).U32(119); });
    ASSERT_FALSE(minute.empty());
    EXPECT_EQ(minute.front(), "m1256 " + name + " 1");
    EXPECT_EQ(minute.back(), "m1257 " + name);
    const Lines seconds = Run(0x0298, false, [](PacketWriter& p) { p.U32(1201).U32(59); });
    ASSERT_FALSE(seconds.empty());
    for (const std::string& line : seconds)
        EXPECT_EQ(line, "m1270 " + name + " 59");
}

TEST_F(ItemNoticePackets, AFinishedTimedItemLeavesTheInventory)
{
    ITEM_RECORD held;
    held.index = 7;
    held.count = 2;
    held.SetItemId(1201);
    g_sessionMgr.SetInventoryItem(held, false);
    const Lines lines = Run(0x0299, false, [](PacketWriter& p) { p.U16(7).U32(1201); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "m1258 " + Name(1201));
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(7).count, 1);
}

// The player's own damaged equipment is named by the item in the location's first slot: a
// one-slot weapon, a two-slot headgear named by either of its places, an empty slot says nothing.
TEST_F(ItemNoticePackets, TheDamagedItemThePlayerWearsIsNamed)
{
    ITEM_RECORD weapon;
    weapon.index = 11;
    weapon.SetItemId(1202);
    weapon.identified = true;
    weapon.locationBits = weapon.wearState = 2;
    g_sessionMgr.EquipItem(weapon);
    ITEM_RECORD helm;
    helm.index = 12;
    helm.SetItemId(1201);
    helm.identified = true;
    helm.locationBits = helm.wearState = 0x300;
    g_sessionMgr.EquipItem(helm);
    const struct
    {
        uint16_t location;
        Lines lines;
    } cases[] = {
        {2, {"m1300 " + Name(1202)}},
        {0x100, {"m1300 " + Name(1201)}},
        {0x300, {"m1300 " + Name(1201)}},
        {32, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(0x02BB, false, [&c](PacketWriter& p) { p.U16(c.location).U32(2000001); }), c.lines)
            << c.location;
}

TEST_F(ItemNoticePackets, LinesOfValuesAmountsAndItemLists)
{
    struct Case
    {
        uint16_t id;
        bool list;
        std::function<void(PacketWriter&)> body;
        Lines lines;
    } cases[] = {
        {0x07E2, false, [](PacketWriter& p) { p.U16(700).U32(42); }, {"m700 42"}},
        {0x07E2, false, [](PacketWriter& p) { p.U16(3278).U32(1201); }, {"m3278 " + Name(1201)}},
        {0x07F6, false, [](PacketWriter& p) { p.U32(2000001).U32(static_cast<uint32_t>(-20)).U16(1).U16(0); },
         {"m1613 -20m1616"}},
        {0x07F6, false, [](PacketWriter& p) { p.U32(2000001).U32(5).U16(3).U16(1); }, {"m1615"}},
        // Another account's amount and a zero amount say nothing.
        {0x07F6, false, [](PacketWriter& p) { p.U32(2000002).U32(5).U16(1).U16(0); }, {}},
        {0x07F6, false, [](PacketWriter& p) { p.U32(2000001).U32(0).U16(1).U16(0); }, {}},
        {0x08B1, true, [](PacketWriter& p) { p.U32(1201).U32(1202); }, {"m2087 " + Name(1201) + ", " + Name(1202)}},
        {0x08B1, true, [](PacketWriter&) {}, {}},
        {0x02BB, false, [](PacketWriter& p) { p.U16(16).U32(3000002); }, {"m1301 Tollanm1303"}},
        {0x02BB, false, [](PacketWriter& p) { p.U16(2).U32(3000002); }, {"m1301 Tollanm1302"}},
        {0x02BB, false, [](PacketWriter& p) { p.U16(4).U32(3000002); }, {}},
        {0x02BB, false, [](PacketWriter& p) { p.U16(16).U32(3000009); }, {}},
        {0x02B8, false, [](PacketWriter& p) { p.U32(3000002).U32(1201).U8(1).Zero(18).U16(0).U8(0); },
         {"m1276 Tollan " + Name(1201)}},
        {0x02B8, false, [](PacketWriter& p) { p.U32(3000009).U32(1201).U8(1).Zero(18).U16(0).U8(0); }, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.id, c.list, c.body), c.lines) << std::hex << c.id;
}
