#include "RecordingSessionHost.h"
#include "foundation/data/TaggedBlock.h"
#include "session/CSessionMgr.h"
#include "session/CSnapshotHost.h"
#include "tests/support/ByteSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;
using fixtures::ByteSink;

// Keeps the quest list, the entry-queue state and the windows as plain values, and
// records what the readers ask of them.
class FakeSnapshotHost : public CSnapshotHost
{
public:
    Bytes quests;
    std::vector<std::string> calls;
    std::map<int, bool> knownQueues;
    bool hasQueue = false;
    int queueId = 0;
    uint8_t flag = 0;
    std::string texts[2];
    bool queueWindow = false;
    int row = 0;
    bool standByWindow = false;
    std::string standByText;
    int standByA = 0;
    int standByB = 0;
    bool playerActor = false;
    int mountFlag = -1;

    Bytes WriteQuestSnapshot() override { return quests; }
    void ClearQuests() override
    {
        calls.push_back("clear");
        quests.clear();
    }
    void SetQuestSnapshotValue(int key, int value) override
    {
        calls.push_back("layout " + std::to_string(key) + " " + std::to_string(value));
    }
    void ReadQuestSnapshot(const uint8_t* data, int length) override
    {
        calls.push_back("quests " + std::to_string(length));
        quests.assign(data, data + length);
    }
    bool GetCurrentQueueId(int* id) override
    {
        *id = queueId;
        return hasQueue;
    }
    bool SelectQueue(int id) override
    {
        if (!knownQueues[id])
            return false;
        hasQueue = true;
        queueId = id;
        return true;
    }
    uint8_t GetQueueFlag() override { return flag; }
    void SetQueueFlag(uint8_t value) override { flag = value; }
    std::string GetQueueText(int which) override { return texts[which]; }
    void SetQueueText(int which, const std::string& text) override { texts[which] = text; }
    bool GetEntryQueueRow(int* out) override
    {
        *out = row;
        return queueWindow;
    }
    void SelectEntryQueueRow(int value) override { row = value; }
    bool GetStandBy(std::string* text, int* a, int* b) override
    {
        *text = standByText;
        *a = standByA;
        *b = standByB;
        return standByWindow;
    }
    void SetStandBy(const std::string& text, int a, int b) override
    {
        standByText = text;
        standByA = a;
        standByB = b;
    }
    void OpenMemorialWindow() override { calls.push_back("memorial window"); }
    bool HasPlayerActor() override { return playerActor; }
    void SetPlayerMountFlag(int value) override { mountFlag = value; }
    void SendPlayerActorMsg(int msg) override { calls.push_back("actor " + std::to_string(msg)); }
};

ITEM_RECORD SnapshotItem(int index, int id, int amount, const std::string& name = std::string())
{
    ITEM_RECORD r;
    r.index = index;
    r.SetItemId(id);
    r.count = amount;
    r.typeCode = 4;
    r.locationBits = 0x22;
    r.price = 100 + index;
    r.basePrice = 200 + index;
    r.cards = {4001, 0, -7, 65535};
    r.name = name;
    r.identified = true;
    r.refineLevel = 7;
    r.rentalTime = 123456;
    r.viewId = 17;
    r.wearState = 0x20;
    r.damaged = 1;
    r.bindOnEquipType = ITEM_RECORD::kBound;
    return r;
}

PARTY_MEMBER SnapshotMember(int accountId, const std::string& name, const std::string& map)
{
    PARTY_MEMBER m;
    m.flags = 1;
    m.accountId = accountId;
    m.charId = accountId + 1;
    m.name = name;
    m.mapName = map;
    m.mapState = 3;
    m.state = 1;
    m.color = 0xFF00AA;
    return m;
}

// Gives every carried member of the session a value of its own.
void FillSession(CSessionMgr& s)
{
    int next = 1;
    auto fill = [&next](auto& values) {
        for (auto& v : values)
            v = next++;
    };
    s.m_accountId = 2000001;
    s.m_charId = 150001;
    fill(s.m_charIdTail);
    s.m_jobId = 4054;
    s.m_charBlock.value64A = 0x0102030405060708LL;
    fill(s.m_charBlock.intsA);
    s.m_charBlock.value64B = -5;
    fill(s.m_charBlock.intsB);
    s.m_baseLevel = 42;
    s.m_jobLevel = 17;
    fill(s.m_charBlock.statusInts);
    s.m_ammoIndex = 44;
    s.m_charBlock.value64C = 1LL << 40;
    s.m_charBlock.value64D = 77;
    fill(s.m_charBlock.intsC);
    s.m_clockBase = 0xFEDCBA98u;
    s.m_look.first = next++;
    s.m_headStyle = 12;
    fill(s.m_look.afterHeadStyle);
    s.m_look.middle = next++;
    s.m_bodyPalette = 3;
    s.m_headPalette = 5;
    fill(s.m_look.more);
    fill(s.m_look.tail);
    s.m_playerOption = 0x80000020u;
    s.m_robeId = 31;
    fill(s.m_viewedLook.look);
    std::copy_n("Viewed", 6, s.m_viewedLook.name.begin());
    s.m_accountExtras.flagA = 1;
    fill(s.m_accountExtras.intsA);
    s.m_accountExtras.flagB = 2;
    fill(s.m_accountExtras.intsB);
    s.m_accountExtras.text = std::string("with\0zero", 9);
    s.m_accountExtras.flagC = 3;
    fill(s.m_accountExtras.intsC);

    fill(s.m_stats);
    s.m_statusExtras.valueA = next++;
    s.m_weight = 1234;
    s.m_maxWeight = 8000;
    fill(s.m_randomValues);
    for (auto& block : s.m_randomBlocks)
        fill(block);
    s.m_hp = 900;
    s.m_maxHp = 1000;
    s.m_sp = 90;
    s.m_maxSp = 100;
    s.m_statusExtras.valueB = next++;
    fill(s.m_statusExtras.ints);
    s.m_serverName = "Chaos";
    s.m_statusExtras.mountFlag = 1;

    s.m_partyFlag = 1;
    s.m_partyOther = 6;
    s.m_partyShared = 9;
    s.m_partyText = "leader";
    s.m_partyName = "Party";
    s.m_partyMembers = {SnapshotMember(10, "Ann", "varnholt.rsw"), SnapshotMember(11, "Bob", "")};
    s.m_friends = {SnapshotMember(20, "Cid", "dunmar.rsw")};

    s.m_exchangeMoney = 500;
    s.m_exchangeOtherMoney = 600;
    s.m_inventory = {SnapshotItem(2, 501, 5, "Potion"), SnapshotItem(3, 1201, 1)};
    s.m_storage = {SnapshotItem(40, 909, 99)};
    s.m_sentPurchaseList = {SnapshotItem(7, 512, 2)};
    s.m_equipment[0] = SnapshotItem(5, 2301, 1);
    s.m_equipment[9] = SnapshotItem(6, 2101, 1);
    s.m_exchangeOtherItems[4] = SnapshotItem(8, 607, 3);

    s.m_homunId = 300;
    s.m_homunName = "Lif";
    fill(s.m_homunBlock.intsA);
    s.m_homunBlock.value64A = 1LL << 33;
    s.m_homunBlock.value64B = 3;
    fill(s.m_homunBlock.intsB);
    s.m_mercId = 301;
    s.m_mercName = "Merc";
    fill(s.m_mercBlock.ints);
    s.m_petId = 302;
    s.m_petRenamed = 1;
    s.m_petName = "Wobbin";
    s.m_petAccessory = 10013;
    s.m_petClass = 1002;
    s.m_petLevel = 4;
    s.m_petHunger = 50;
    s.m_petIntimacy = 250;
    s.m_petEggIndex = 8;
    s.m_petPrevHunger = 49;
    s.m_thirdCompanionId = 303;
    fill(s.m_thirdCompanionValues);

    s.m_memorial.state = 1;
    fill(s.m_memorial.intsA);
    s.m_memorial.text = "Hollow Spire";
    fill(s.m_memorial.intsB);

    s.m_shortcutBars[0][0] = {1, 28, 10};
    s.m_shortcutBars[0][35] = {0, 501, -1};
    s.m_shortcutBars[1][0] = {1, 99, 1};
    s.m_shortcutBarExtra[1] = {1, 0x12345678, 0x7FFF};
}

void FillHost(FakeSnapshotHost& h)
{
    h.quests = {4, 0, 0, 0, 9, 9, 9};
    h.hasQueue = true;
    h.queueId = 12;
    h.flag = 1;
    h.texts[0] = "queue one";
    h.queueWindow = true;
    h.row = 3;
    h.standByWindow = true;
    h.standByText = "waiting";
    h.standByA = 5;
    h.standByB = 6;
}

const int kSections[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13};

class SessionSnapshot : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session->SetSnapshotHost(&snapshotHost);
    }

    FakeSnapshotHost snapshotHost;
};

// Offset of the first record with the tag inside a group, or npos.
size_t FindRecord(const Bytes& group, uint16_t tag, uint32_t* length)
{
    size_t offset = 0;
    while (offset + 6 <= group.size())
    {
        const uint16_t t = static_cast<uint16_t>(group[offset] | (group[offset + 1] << 8));
        const uint32_t len = uint32_t{group[offset + 2]} | (uint32_t{group[offset + 3]} << 8) |
                             (uint32_t{group[offset + 4]} << 16) | (uint32_t{group[offset + 5]} << 24);
        if (t == tag)
        {
            *length = len;
            return offset;
        }
        // The begin marker and list records are stepped over whole; nested groups are not searched.
        offset += 6 + len;
    }
    return std::string::npos;
}

TEST_F(SessionSnapshot, EveryGroupRoundTripsIntoAFreshSession)
{
    FillSession(*session);
    FillHost(snapshotHost);
    std::map<int, Bytes> written;
    for (int section : kSections)
        written[section] = session->WriteSnapshotSection(section);
    EXPECT_TRUE(written[11].empty());

    CSessionMgr fresh;
    RecordingSessionHost freshHost;
    fresh.SetHost(&freshHost);
    FakeSnapshotHost freshSnapshotHost;
    freshSnapshotHost.knownQueues[12] = true;
    freshSnapshotHost.queueWindow = true;
    freshSnapshotHost.standByWindow = true;
    fresh.SetSnapshotHost(&freshSnapshotHost);
    for (int section : kSections)
    {
        const Bytes& bytes = written[section];
        const int expected = section == 11 ? 0 : static_cast<int>(bytes.size());
        EXPECT_EQ(fresh.ReadSnapshotSection(section, bytes.data(), bytes.size()), expected) << section;
    }
    // Written again, the fresh session gives the same bytes: every carried member came back.
    for (int section : kSections)
        EXPECT_EQ(fresh.WriteSnapshotSection(section), written[section]) << section;

    EXPECT_EQ(fresh.m_serverName, "Chaos");
    EXPECT_EQ(fresh.m_accountExtras.text, std::string("with\0zero", 9));
    EXPECT_EQ(fresh.m_ammoIndex, 44);
    EXPECT_EQ(fresh.m_baseLevel, 42);
    EXPECT_EQ(fresh.m_jobLevel, 17);
    EXPECT_EQ(fresh.m_playerOption, 0x80000020u);
    ASSERT_EQ(fresh.m_partyMembers.size(), 2u);
    EXPECT_EQ(fresh.m_partyMembers.front().mapName, "varnholt.rsw");
    EXPECT_EQ(fresh.m_partyMembers.front().color, 0xFF00AAu);
    ASSERT_EQ(fresh.m_inventory.size(), 2u);
    EXPECT_EQ(fresh.m_inventory.front().name, "Potion");
    EXPECT_EQ(fresh.m_inventory.front().GetItemId(), 501);
    EXPECT_EQ(fresh.m_inventory.front().cards[2], -7);
    EXPECT_EQ(fresh.m_equipment[9].GetItemId(), 2101);
    // A replay shows the worn, damaged and bound state the items had when it was made.
    EXPECT_EQ(fresh.m_equipment[9].wearState, 0x20);
    EXPECT_EQ(fresh.m_equipment[9].damaged, 1);
    EXPECT_EQ(fresh.m_equipment[9].bindOnEquipType, ITEM_RECORD::kBound);
    EXPECT_TRUE(fresh.m_equipment[1].itemIdText.empty());
    EXPECT_EQ(fresh.m_shortcutBarExtra[1].id, 0x12345678);
    // Bar 1 is not carried.
    EXPECT_EQ(fresh.m_shortcutBars[1][0].id, 0);
    EXPECT_EQ(freshSnapshotHost.quests, snapshotHost.quests);
    EXPECT_EQ(freshSnapshotHost.standByText, "waiting");
    EXPECT_EQ(freshSnapshotHost.standByA, 5);
}

TEST_F(SessionSnapshot, AccountGroupCarriesSixtyFourBitValuesAsEightBytes)
{
    const Bytes group = session->WriteAccountSnapshot();
    for (uint16_t tag : {1015, 1018, 1054, 1055})
    {
        uint32_t length = 0;
        ASSERT_NE(FindRecord(group, tag, &length), std::string::npos) << tag;
        EXPECT_EQ(length, 8u) << tag;
    }
    uint32_t length = 0;
    const size_t at = FindRecord(group, 1018, &length);
    // 999,999 at start-up.
    EXPECT_EQ(Bytes(group.begin() + at + 6, group.begin() + at + 14), (Bytes{0x3F, 0x42, 0x0F, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FindRecord(group, 1081, &length) != std::string::npos && length == 24, true);
    // The group ends with its end marker.
    EXPECT_EQ(Bytes(group.end() - 6, group.end()), (Bytes{0xE9, 0x03, 0, 0, 0, 0}));
}

TEST_F(SessionSnapshot, EmptyPartyAndIdleQueueGiveTheirExactBytes)
{
    ByteSink party;
    party.U16(4000).U32(0);
    party.U16(4010).U32(1).U8(0);
    party.U16(4011).U32(4).I32(0);
    party.U16(4012).U32(4).I32(0);
    party.U16(4013).U32(0);
    party.U16(4014).U32(0);
    party.U16(4015).U32(0);
    party.U16(4016).U32(0);
    party.U16(4001).U32(0);
    EXPECT_EQ(session->WritePartySnapshot(), party.bytes);

    ByteSink queue;
    queue.U16(6500).U32(0).U16(6512).U32(1).U8(0).U16(6501).U32(0);
    EXPECT_EQ(session->WriteEntryQueueSnapshot(), queue.bytes);

    // Reading the empty party appends nothing.
    EXPECT_EQ(session->ReadPartySnapshot(party.bytes), static_cast<int>(party.bytes.size()));
    EXPECT_TRUE(session->m_partyMembers.empty());
}

TEST_F(SessionSnapshot, ItemGroupCarriesEveryListAndTenSlotsPerArray)
{
    const Bytes group = session->WriteItemSnapshot();
    for (uint16_t tag = 4510; tag <= 4522; ++tag)
    {
        uint32_t length = 99;
        ASSERT_NE(FindRecord(group, tag, &length), std::string::npos) << tag;
        EXPECT_EQ(length, 0u) << tag;
    }
    for (uint16_t tag = 4601; tag <= 4606; ++tag)
    {
        uint32_t length = 0;
        const size_t at = FindRecord(group, tag, &length);
        ASSERT_NE(at, std::string::npos) << tag;
        int groups = 0;
        size_t offset = at + 6;
        while (offset < at + 6 + length)
        {
            ITEM_RECORD item;
            const int used = item.ReadSnapshot(group.data() + offset, at + 6 + length - offset);
            ASSERT_GT(used, 0);
            offset += size_t(used);
            ++groups;
        }
        EXPECT_EQ(groups, 10) << tag;
    }
}

TEST_F(SessionSnapshot, ReaderStopsAtTheEndMarkerAndSkipsUnknownTags)
{
    ByteSink group;
    group.U16(4000).U32(0);
    group.U16(4011).U32(4).I32(41);
    group.U16(4999).U32(10).Raw(Bytes(10, 0xEE));
    group.U16(4014).U32(5).Text("Crew!");
    group.U16(4001).U32(0);
    // Bytes after the end marker are not read.
    group.U16(4012).U32(4).I32(77);
    EXPECT_EQ(session->ReadPartySnapshot(group.bytes), static_cast<int>(group.bytes.size()) - 10);
    EXPECT_EQ(session->m_partyOther, 41);
    EXPECT_EQ(session->m_partyName, "Crew!");
    EXPECT_EQ(session->m_partyShared, 0);
}

TEST_F(SessionSnapshot, GroupWithoutEndMarkerReadsToItsEnd)
{
    ByteSink group;
    group.U16(2000).U32(0).U16(2029).U32(4).I32(321);
    EXPECT_EQ(session->ReadStatusSnapshot(group.bytes), static_cast<int>(group.bytes.size()));
    EXPECT_EQ(session->m_hp, 321);
}

TEST_F(SessionSnapshot, ShortRecordChangesOnlyTheFirstBytesAndLongOneOnlyTheMember)
{
    session->m_hp = 0x11223344;
    session->m_sp = 5;
    ByteSink group;
    group.U16(2000).U32(0);
    group.U16(2029).U32(1).U8(0xAA);
    group.U16(2031).U32(8).I32(9).I32(0x7777);
    group.U16(2001).U32(0);
    ASSERT_GT(session->ReadStatusSnapshot(group.bytes), 0);
    EXPECT_EQ(session->m_hp, 0x112233AA);
    EXPECT_EQ(session->m_sp, 9);
    EXPECT_EQ(session->m_maxSp, 0);
}

TEST_F(SessionSnapshot, RefusesDamagedGroupsWithoutChangingAnything)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"other begin tag", ByteSink().U16(2000).U32(0).U16(4011).U32(4).I32(1).bytes},
        {"truncated header", ByteSink().U16(4000).U32(0).U16(4011).U32(4).I32(1).U16(4012).U8(4).bytes},
        {"length past the end", ByteSink().U16(4000).U32(0).U16(4011).U32(4).I32(1).U16(4014).U32(50).Text("x").bytes},
        {"negative length", ByteSink().U16(4000).U32(0).U16(4011).U32(4).I32(1).U16(4014).I32(-6).Text("abcdef").bytes},
        {"begin marker cut", {0xA0, 0x0F, 0}},
    };
    for (const Case& c : cases)
    {
        session->m_partyOther = 5;
        EXPECT_EQ(session->ReadPartySnapshot(c.bytes), -1) << c.name;
        EXPECT_EQ(session->m_partyOther, 5) << c.name;
    }
}

TEST_F(SessionSnapshot, DamagedListRecordLeavesItsListAndReadsTheRest)
{
    Bytes good;
    SnapshotMember(10, "Ann", "").WriteSnapshot(good);
    Bytes bad = good;
    bad[0] = 0; // the second group does not start with its begin tag
    Bytes members = good;
    members.insert(members.end(), bad.begin(), bad.end());
    ByteSink group;
    group.U16(4000).U32(0);
    group.U16(4015).U32(static_cast<uint32_t>(members.size())).Raw(members);
    group.U16(4016).U32(static_cast<uint32_t>(good.size())).Raw(good);
    group.U16(4001).U32(0);
    ASSERT_GT(session->ReadPartySnapshot(group.bytes), 0);
    EXPECT_TRUE(session->m_partyMembers.empty());
    ASSERT_EQ(session->m_friends.size(), 1u);
    EXPECT_EQ(session->m_friends.front().name, "Ann");
}

TEST_F(SessionSnapshot, ListRecordsAreCappedAndArraysFillAtMostTenSlots)
{
    Bytes one;
    SnapshotItem(1, 501, 1).WriteSnapshot(one);
    Bytes many;
    for (size_t i = 0; i < CSessionMgr::kMaxSnapshotListItems + 1; ++i)
        many.insert(many.end(), one.begin(), one.end());
    CSessionMgr::ItemList list;
    EXPECT_FALSE(CSessionMgr::ReadItemListSnapshot(list, many.data(), many.size()));
    EXPECT_TRUE(list.empty());

    Bytes eleven;
    for (int i = 0; i < 11; ++i)
        eleven.insert(eleven.end(), one.begin(), one.end());
    CSessionMgr::TenItems slots;
    EXPECT_FALSE(CSessionMgr::ReadItemArraySnapshot(slots, eleven.data(), eleven.size()));
    EXPECT_TRUE(slots[0].itemIdText.empty());
    EXPECT_TRUE(CSessionMgr::ReadItemArraySnapshot(slots, one.data(), one.size()));
    EXPECT_EQ(slots[0].GetItemId(), 501);
    EXPECT_TRUE(slots[1].itemIdText.empty());
}

TEST_F(SessionSnapshot, LongTextsAreCutToTheirBuffers)
{
    const std::string longName(400, 'n');
    ByteSink group;
    group.U16(4000).U32(0).U16(4014).U32(400).Text(longName).U16(4001).U32(0);
    ASSERT_GT(session->ReadPartySnapshot(group.bytes), 0);
    EXPECT_EQ(session->m_partyName, std::string(259, 'n'));

    ByteSink status;
    status.U16(2000).U32(0).U16(2038).U32(3000).Text(std::string(3000, 's'));
    ASSERT_GT(session->ReadStatusSnapshot(status.bytes), 0);
    EXPECT_EQ(session->m_serverName.size(), 1024u);

    snapshotHost.standByWindow = true;
    ByteSink queue;
    queue.U16(6500).U32(0).U16(6513).U32(40).Text(std::string(40, 'q'));
    queue.U16(6516).U32(150).Text(std::string(150, 'w')).U16(6501).U32(0);
    ASSERT_GT(session->ReadEntryQueueSnapshot(queue.bytes), 0);
    EXPECT_EQ(snapshotHost.texts[0], std::string(23, 'q'));
    EXPECT_EQ(snapshotHost.standByText, std::string(99, 'w'));
}

TEST_F(SessionSnapshot, StatusGroupMountsOrDismountsThePlayerAndUpdatesWindows)
{
    snapshotHost.playerActor = true;
    for (int flag : {1, 0})
    {
        snapshotHost.calls.clear();
        host.calls.clear();
        session->m_statusExtras.mountFlag = flag;
        const Bytes group = session->WriteStatusSnapshot();
        CSessionMgr fresh;
        fresh.SetHost(&host);
        fresh.SetSnapshotHost(&snapshotHost);
        ASSERT_GT(fresh.ReadStatusSnapshot(group), 0);
        EXPECT_EQ(snapshotHost.mountFlag, flag);
        EXPECT_EQ(snapshotHost.calls, std::vector<std::string>{flag ? "actor 105" : "actor 106"});
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "update"), 1);
    }
}

// A replay's map entry reads the status group after the status panel was made: in the game
// the panel and the gauges are told to show the restored HP and SP.
TEST_F(SessionSnapshot, StatusGroupRefreshesTheStatusPanelInTheGame)
{
    session->m_hp = 888;
    session->m_maxHp = 1000;
    const Bytes group = session->WriteStatusSnapshot();
    for (bool game : {false, true})
    {
        RecordingSessionHost gameHost;
        gameHost.gameMode = game;
        gameHost.openWindows.insert(0);
        CSessionMgr fresh;
        fresh.SetHost(&gameHost);
        fresh.SetSnapshotHost(&snapshotHost);
        ASSERT_GT(fresh.ReadStatusSnapshot(group), 0);
        EXPECT_EQ(fresh.m_hp, 888);
        EXPECT_EQ(fresh.m_maxHp, 1000);
        const std::vector<std::string> calls = gameHost.calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "win 0 msg 60 0 0 0 0"), game ? 1 : 0) << game;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "gamestatus"), game ? 1 : 0) << game;
    }
}

TEST_F(SessionSnapshot, QuestGroupEmptiesTheListAndLoadsInTheWrittenLayout)
{
    snapshotHost.quests = {1, 0, 0, 0, 5};
    const Bytes group = session->WriteQuestSnapshot();
    snapshotHost.calls.clear();
    ASSERT_EQ(session->ReadQuestSnapshot(group), static_cast<int>(group.size()));
    EXPECT_EQ(snapshotHost.calls,
              (std::vector<std::string>{"clear", "layout 3502 24", "layout 3502 51", "quests 5"}));
    EXPECT_EQ(snapshotHost.quests, (Bytes{1, 0, 0, 0, 5}));
}

TEST_F(SessionSnapshot, MemorialGroupOpensTheWindowWhileADungeonRuns)
{
    for (int state : {0, 1})
    {
        snapshotHost.calls.clear();
        session->m_memorial.state = state;
        ASSERT_GT(session->ReadMemorialSnapshot(session->WriteMemorialSnapshot()), 0);
        EXPECT_EQ(snapshotHost.calls.size(), state == 1 ? 1u : 0u);
    }
}

TEST_F(SessionSnapshot, EntryQueueRecordsNeedTheirQueueAndWindows)
{
    ByteSink group;
    group.U16(6500).U32(0);
    group.U16(6511).U32(4).I32(77);
    group.U16(6515).U32(4).I32(2);
    group.U16(6517).U32(4).I32(8);
    group.U16(6518).U32(4).I32(9);
    group.U16(6516).U32(2).Text("hi");
    group.U16(6501).U32(0);
    snapshotHost.knownQueues[77] = false;
    ASSERT_GT(session->ReadEntryQueueSnapshot(group.bytes), 0);
    EXPECT_FALSE(snapshotHost.hasQueue);
    EXPECT_EQ(snapshotHost.row, 0);
    EXPECT_EQ(snapshotHost.standByText, "");

    snapshotHost.knownQueues[77] = true;
    snapshotHost.queueWindow = true;
    snapshotHost.standByWindow = true;
    ASSERT_GT(session->ReadEntryQueueSnapshot(group.bytes), 0);
    EXPECT_EQ(snapshotHost.queueId, 77);
    EXPECT_EQ(snapshotHost.row, 2);
    EXPECT_EQ(snapshotHost.standByText, "hi");
    EXPECT_EQ(snapshotHost.standByA, 8);
    EXPECT_EQ(snapshotHost.standByB, 9);
}

TEST_F(SessionSnapshot, SkillListPacketsMatchTheServerLayout)
{
    EXPECT_EQ(session->MakeSkillListPacket(0x010F), (Bytes{0x0F, 0x01, 4, 0}));
    EXPECT_TRUE(session->MakeSkillListPacket(0x0100).empty());

    CSkillInfo skill;
    skill.skillId = 0x0102;
    skill.type = 0x04030201;
    skill.level = 10;
    skill.spCost = 0x0203;
    skill.range = 9;
    skill.idName = std::string(30, 'A');
    skill.upgradable = 5;
    session->m_homunSkills.push_back(skill);
    ByteSink expected;
    expected.U16(0x0235).U16(41).U16(0x0102).U32(0x04030201).U16(10).U16(0x0203).U16(9);
    expected.Field(std::string(23, 'A'), 24).U8(1);
    EXPECT_EQ(session->MakeSkillListPacket(0x0235), expected.bytes);

    std::list<CSkillInfo> tooMany(1772);
    Bytes out;
    EXPECT_FALSE(CSessionMgr::BuildSkillListPacket(out, 0x029D, tooMany));
    EXPECT_TRUE(out.empty());
    tooMany.pop_back();
    EXPECT_TRUE(CSessionMgr::BuildSkillListPacket(out, 0x029D, tooMany));
    EXPECT_EQ(out.size(), 4u + 37u * 1771u);
}

TEST_F(SessionSnapshot, StatusChangePacketCarriesTheEquipWindowValue)
{
    session->m_accountId = 0x01020304;
    session->SetEquipWindowValue(0x0A0B);
    ByteSink expected;
    expected.U16(0x0983).U16(673).U32(0x01020304).U8(1).U32(9999).U32(9999).U32(0x0A0B).U32(0).U32(0);
    EXPECT_EQ(session->MakeStatusChangePacket(), expected.bytes);
    EXPECT_EQ(expected.bytes.size(), 29u);
}

TEST_F(SessionSnapshot, ItemGroupSkipsUnknownTagsAndCutsLongNames)
{
    ByteSink group;
    group.U16(281).U32(0);
    group.U16(287).U32(4).I32(12);
    group.U16(400).U32(3).Text("???");
    group.U16(292).U32(300).Text(std::string(300, 'z'));
    group.U16(291).U32(4).I32(1201);
    group.U16(282).U32(0);
    ITEM_RECORD item;
    ASSERT_EQ(item.ReadSnapshot(group.bytes.data(), group.bytes.size()), static_cast<int>(group.bytes.size()));
    EXPECT_EQ(item.count, 12);
    EXPECT_EQ(item.name, std::string(259, 'z'));
    EXPECT_EQ(item.itemIdText, "1201");
    EXPECT_EQ(item.ReadSnapshot(group.bytes.data() + 6, group.bytes.size() - 6), -1);
    EXPECT_EQ(item.ReadSnapshot(nullptr, 0), -1);
}

// Every cut and every damaged byte of real groups is read without a fault; a cut inside a
// record is refused.
TEST_F(SessionSnapshot, ReadersSurviveEveryCutAndDamagedByte)
{
    FillSession(*session);
    FillHost(snapshotHost);
    for (int section : kSections)
    {
        const Bytes group = session->WriteSnapshotSection(section);
        CSessionMgr fresh;
        // Large groups are probed at a stride that still lands in every record kind.
        const size_t stride = group.size() / 1500 + 1;
        for (size_t cut = 0; cut < group.size(); cut += stride)
        {
            const int used = fresh.ReadSnapshotSection(section, group.data(), cut);
            EXPECT_LE(used, static_cast<int>(cut)) << section << " " << cut;
        }
        Bytes damaged = group;
        for (size_t i = 0; i < damaged.size(); i += stride)
        {
            const uint8_t keep = damaged[i];
            damaged[i] = static_cast<uint8_t>(keep ^ 0xA5);
            fresh.ReadSnapshotSection(section, damaged.data(), damaged.size());
            damaged[i] = keep;
        }
    }
}

TEST_F(SessionSnapshot, UnknownSectionsReadAsRefused)
{
    const Bytes group = session->WriteAccountSnapshot();
    EXPECT_EQ(session->ReadSnapshotSection(5, group.data(), group.size()), -1);
    EXPECT_EQ(session->ReadSnapshotSection(3, nullptr, 0), -1);
    EXPECT_TRUE(session->WriteSnapshotSection(24).empty());
}

} // namespace
