#include "RecordingSessionHost.h"
#include "maps/CMapPropertyMgr.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/CSessionMgrAccess.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

class SessionLife : public SessionFixture
{
};

TEST_F(SessionLife, ResetSetsTheCompanionAndScheduleDefaults)
{
    CSessionMgr& s = *session;
    s.m_petId = 5;
    s.m_homunId = 6;
    s.m_mercId = 7;
    s.m_rankingScheduleId = 9;
    s.m_accountId = 1234;
    s.SetTransformJob(1200, 0);
    s.m_cashShopTabs[3].push_back(ITEM_RECORD());
    s.Reset();
    EXPECT_EQ(s.m_petId, -1);
    EXPECT_EQ(s.m_homunId, -1);
    EXPECT_EQ(s.m_mercId, -1);
    EXPECT_EQ(s.m_rankingScheduleId, -1);
    EXPECT_EQ(s.m_accountId, 0);
    EXPECT_EQ(s.GetTransformJob(), -1);
    EXPECT_TRUE(s.AreCashShopListsEmpty());
    EXPECT_EQ(s.m_isSimpleSkillWnd, 0);
    EXPECT_EQ(s.m_bShowSkillDescript, 1);
}

TEST_F(SessionLife, ResetForgetsTheStatusIconsAndTheMapProperties)
{
    CSessionMgr& s = *session;
    const bool made = CMapPropertyMgr::GetInstance() == nullptr;
    CMapPropertyMgr* properties = made ? CMapPropertyMgr::CreateInstance() : CMapPropertyMgr::GetInstance();
    properties->SetProperty(1, 2, 3);
    CSessionMgr::PlayerStatus status;
    status.statusId = 29;
    s.m_playerStatusList.push_back(status);
    s.Reset();
    EXPECT_FALSE(s.HasPlayerStatus29());
    EXPECT_EQ(properties->Find(1, 2), nullptr);
    if (made)
        CMapPropertyMgr::DestroyInstance();
}

TEST_F(SessionLife, StateTableAnswersZeroForUnsetKeys)
{
    EXPECT_EQ(session->GetStateFlag(2), 0);
    EXPECT_EQ(session->SetStateFlag({2, 5, 9}), 9);
    EXPECT_EQ(session->GetStateFlag(2), 5);
    EXPECT_EQ(session->m_stateTable[2].extra, 9);
}

TEST_F(SessionLife, ClockBaseGivesLocalServiceTimeAcrossTheTickWrap)
{
    testsupport::ManualClock clock(0xFFFFFF00u);
    host.utc = {2024, 3, 1, 15, 30, 20, 250};
    session->SetClockBase();
    const uint32_t days = (2024u % 256u) * 372u + 3u * 31u + 1u;
    const uint32_t expected = ((days * 24u + 15u + 9u) * 3600u + 30u * 60u + 20u) * 1000u + 250u;
    EXPECT_EQ(TestAccess<CSessionMgr>::Clock(*session), expected);
    clock.Advance(0x200); // the tick wraps past 2^32
    EXPECT_EQ(TestAccess<CSessionMgr>::Clock(*session), expected + 0x200u);
}

TEST_F(SessionLife, ServerTickFollowsTheServerAndIsPulledBackAfterFourMisses)
{
    testsupport::ManualClock clock(0xFFFFFFF0u);
    CSessionMgr& s = *session;
    s.SetServerTime(1000);
    EXPECT_EQ(s.GetServerTick(), 1000 - 72);
    clock.Advance(100); // wraps
    EXPECT_EQ(s.GetServerTick(), 1100 - 72);

    // A server ahead of the estimate moves the base at once.
    s.AdjustServerTime(1300);
    EXPECT_EQ(s.GetServerTick(), 1300 - 72);

    // Three samples more than 144 ms behind the estimate change nothing; the fourth
    // pulls the estimate back by 144 ms.
    for (int i = 0; i < 3; ++i)
    {
        s.AdjustServerTime(1000);
        EXPECT_EQ(s.GetServerTick(), 1300 - 72);
    }
    s.AdjustServerTime(1000);
    EXPECT_EQ(s.GetServerTick(), 1300 - 144 - 72);
    EXPECT_EQ(s.m_serverTickMisses, 0);

    // A sample in range resets the miss count.
    s.AdjustServerTime(1000);
    s.AdjustServerTime(1150);
    EXPECT_EQ(s.m_serverTickMisses, 0);
}

// A login state forgets the pet of the last character and the last map server's tick.
TEST_F(SessionLife, TheLoginFlagsForgetThePetAndTheServerTick)
{
    testsupport::ManualClock clock(50000);
    CSessionMgr& s = *session;
    s.SetServerTime(1000);
    s.m_petClass = 7;
    EXPECT_TRUE(s.ResetLoginFlags());
    EXPECT_EQ(s.m_petClass, -1);
    EXPECT_EQ(s.GetServerTick(), 50000 - 72);
}

TEST_F(SessionLife, LatencyIsTheMeanOfTheLastThreeSamples)
{
    EXPECT_EQ(session->AddLatencySample(30), 30);
    EXPECT_EQ(session->AddLatencySample(60), 45);
    EXPECT_EQ(session->AddLatencySample(90), 60);
    EXPECT_EQ(session->AddLatencySample(150), 100);
    EXPECT_EQ(session->m_latency, 100);
}

TEST_F(SessionLife, CharacterNameRoundTripsAndIsCutAt63Bytes)
{
    session->SetCharName("abc");
    EXPECT_STREQ(session->GetCharName(), "abc");
    const std::string longName(80, 'x');
    session->SetCharName(longName.c_str());
    EXPECT_EQ(std::string(session->GetCharName()), std::string(63, 'x'));
    session->ResetPlayerState();
    EXPECT_GT(std::strlen(session->GetCharName()), 0u);
    EXPECT_EQ(session->m_battlefieldScoreA, -1);
    EXPECT_EQ(session->m_battlefieldScoreB, -1);
}

TEST_F(SessionLife, LowMemoryFlagFollowsThePhysicalMemory)
{
    struct Case
    {
        uint64_t bytes;
        int lowMemory;
    };
    // 0: the machine cannot say, which does not count as low.
    const Case cases[] = {{162999999u, 1}, {64u << 20, 1}, {163000000u, 0}, {uint64_t{8} << 30, 0}, {0u, 0}};
    for (const Case& c : cases)
    {
        host.physicalMemory = c.bytes;
        session->m_lowMemory = 1 - c.lowMemory;
        session->ResetPlayerState();
        EXPECT_EQ(session->m_lowMemory, c.lowMemory) << c.bytes << " bytes";
    }
}

TEST_F(SessionLife, HpChangesRefreshOnlyInTheGameMode)
{
    host.openWindows = {0};
    session->SetHp(10);
    EXPECT_TRUE(host.Take().empty());
    host.gameMode = true;
    session->SetHp(10);
    EXPECT_TRUE(host.Take().empty());
    session->SetHp(11);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"win 0 msg 60 0 0 0 0", "gamestatus"}));
}

TEST_F(SessionLife, ClearTradeAndSocialListsDropsPartyMarkers)
{
    CSessionMgr& s = *session;
    host.gameMode = true;
    host.actorEffects[5] = {160};
    PARTY_MEMBER m;
    m.accountId = 5;
    m.name = "a";
    s.m_partyMembers.push_back(m);
    s.m_partyName = "team";
    s.m_exchangeItems[3].count = 2;
    s.m_exchangeMoney = 10;
    s.ClearTradeAndSocialLists();
    EXPECT_TRUE(s.m_partyMembers.empty());
    EXPECT_TRUE(s.m_partyName.empty());
    EXPECT_EQ(s.m_exchangeItems[3].count, 0);
    EXPECT_EQ(s.m_exchangeMoney, 0);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"actor 5 109 160"}));
}

} // namespace

TEST_F(SessionLife, StoppingTheToggledSkillTellsTheServerOnce)
{
    session->StopToggledSkill();
    EXPECT_TRUE(host.packets.empty()) << "no toggled skill on";
    session->SetStateFlag({CSessionMgr::kToggledSkillEntry, 1, 0});
    session->StopToggledSkill();
    session->StopToggledSkill();
    ASSERT_EQ(host.packets.size(), 1u);
    EXPECT_EQ(host.packets[0], (std::vector<uint8_t>{0x11, 0x0B, 0xF4, 0x07})); // 0x0B11, skill 2036
    EXPECT_EQ(session->GetStateFlag(CSessionMgr::kToggledSkillEntry), 0);
}

TEST_F(SessionLife, PlayerInStateThreeNeedsTheGameModeAndItsPlayer)
{
    struct Case
    {
        bool gameMode;
        int state; // -1: no world or no player
        bool expected;
    };
    const Case cases[] = {{false, 3, false}, {true, -1, false}, {true, 0, false}, {true, 1, false}, {true, 3, true}};
    for (const Case& c : cases)
    {
        host.gameMode = c.gameMode;
        host.localPlayerState = c.state;
        EXPECT_EQ(session->IsPlayerInState3(), c.expected) << c.gameMode << " " << c.state;
    }
}

TEST_F(SessionLife, CompanionInformationAndPlayerStatesAreKeptAndCleared)
{
    CSessionMgr& s = *session;
    s.m_homunInfo = {1, 2, 3, 4, 5, 6};
    s.m_mercInfo = {7, 8, 9, 10, 11, 12};
    s.ResetHomunInfo();
    EXPECT_EQ(s.m_homunInfo, (std::array<int, 6>{}));
    EXPECT_EQ(s.m_mercInfo[0], 7) << "the mercenary's values are its own";
    s.ResetMercInfo();
    EXPECT_EQ(s.m_mercInfo, (std::array<int, 6>{}));
    s.m_homunInfo.fill(3);
    s.m_mercInfo.fill(4);
    s.Reset();
    EXPECT_EQ(s.m_homunInfo, (std::array<int, 6>{}));
    EXPECT_EQ(s.m_mercInfo, (std::array<int, 6>{}));

    s.SetPlayerStates(120, 87, 5);
    EXPECT_EQ(s.m_playerStates, (std::array<int, 3>{120, 87, 5}));
}

TEST_F(SessionLife, ANewLoginDropsTheLastCharactersListsAndKeepsTheInventory)
{
    CSessionMgr& s = *session;
    ITEM_RECORD item;
    item.SetItemId(501);
    item.index = 2;
    item.count = 1;
    s.m_buyList.push_back(item);
    s.m_sellList.push_back(item);
    s.m_storage.push_back(item);
    s.m_inventory.push_back(item);
    PARTY_MEMBER friendRecord;
    s.m_friends.push_back(friendRecord);
    s.m_partyName = "band";
    s.ResetForLogin();
    EXPECT_TRUE(s.m_buyList.empty());
    EXPECT_TRUE(s.m_sellList.empty());
    EXPECT_TRUE(s.m_storage.empty());
    EXPECT_TRUE(s.m_friends.empty());
    EXPECT_TRUE(s.m_partyName.empty());
    EXPECT_EQ(s.m_inventory.size(), 1u) << "the inventory comes again with the next character's list";
}

TEST_F(SessionLife, HeldItemsAreFoundWhereverThePlayerKeepsThem)
{
    CSessionMgr& s = *session;
    auto record = [](int id, int index) {
        ITEM_RECORD r;
        r.SetItemId(id);
        r.index = index;
        r.count = 1;
        return r;
    };
    s.m_inventory.push_back(record(501, 2));
    s.m_inventory.push_back(record(1750, 3));
    s.m_ammoIndex = 3;
    s.m_equipment[4] = record(2301, 7);
    s.m_costumeEquipment[1] = record(19500, 8);
    s.m_cart.push_back(record(909, 9));
    ITEM_RECORD emptySlot = record(2302, 0);
    emptySlot.count = 0;
    s.m_equipment[5] = emptySlot;

    const struct
    {
        int id;
        bool held, outside;
    } cases[] = {{501, true, false},  {1750, true, true},  {2301, true, true}, {19500, true, true},
                 {909, true, false},  {2302, false, false}, {4242, false, false}, {0, false, false},
                 {-1, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(s.HoldsItem(c.id), c.held) << c.id;
        EXPECT_EQ(s.HoldsItemOutsideInventory(c.id), c.outside) << c.id;
    }
    EXPECT_TRUE(s.IsItemInCart(909));
    EXPECT_FALSE(s.IsItemInCart(501));
}
