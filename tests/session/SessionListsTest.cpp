#include "RecordingSessionHost.h"
#include "app/CClientConfig.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include <cstring>
#include <limits>
#include <set>
#include <memory>

namespace
{

ITEM_RECORD ListsItem(int index, int id, int amount)
{
    ITEM_RECORD r;
    r.index = index;
    r.SetItemId(id);
    r.count = amount;
    return r;
}

class SessionLists : public SessionFixture
{
};

TEST_F(SessionLists, UnlimitedShopStockStaysUnlimited)
{
    session->AppendNpcShopItem(ListsItem(1, 501, -1));
    session->AddNpcShopItem(ListsItem(1, 501, 5));
    EXPECT_EQ(session->GetNpcShopItem(1).count, -1);
    session->RemoveNpcShopItem(ListsItem(1, 501, 5));
    EXPECT_EQ(session->GetNpcShopItem(1).count, -1);
    session->RemoveNpcShopItemById(ListsItem(0, 501, 5));
    EXPECT_EQ(session->GetNpcShopItemCount(), 1);
}

TEST_F(SessionLists, SellListNeverExceedsTheInventory)
{
    CSessionMgr& s = *session;
    s.AddInventoryItem(ListsItem(7, 909, 2), false);
    EXPECT_FALSE(s.AddSellListItem(ListsItem(7, 909, 3)));
    EXPECT_EQ(s.GetSellListCount(), 0);
    EXPECT_TRUE(s.AddSellListItem(ListsItem(7, 909, 1)));
    EXPECT_TRUE(s.AddSellListItem(ListsItem(7, 909, 1)));
    EXPECT_EQ(s.GetSellListAmount(7), 2);
    EXPECT_FALSE(s.AddSellListItem(ListsItem(7, 909, 2)));
    EXPECT_EQ(s.GetSellListAmount(7), 2);
    EXPECT_FALSE(s.AddSellListItem(ListsItem(8, 909, 1)));
    EXPECT_EQ(s.GetSellListCount(), 1);
    EXPECT_TRUE(s.HasAllSellItems());
}

TEST_F(SessionLists, CurrencyTotalsDoNotWrapAt16Bits)
{
    CSessionMgr& s = *session;
    CSessionMgr::ShopEntry entry;
    entry.index = 4;
    entry.idText = "6000";
    s.AddNpcShopEntry(entry, 10, 300);
    ITEM_RECORD buy = ListsItem(4, 6000, 300);
    buy.hasIndex = 1;
    s.AddBuyListItemByKey(buy);
    EXPECT_EQ(s.GetNpcShopCost(buy), 300);
    EXPECT_EQ(s.GetParaShopTotal(), 90000u);
    EXPECT_EQ(s.GetParaShopTotalById(), 90000u);
    // A buy entry without an offer counts 0.
    s.AddBuyListItem(ListsItem(0, 7000, 5));
    EXPECT_EQ(s.GetParaShopTotalById(), 90000u);
}

TEST_F(SessionLists, TheBuyListTotalIsSummedInSixtyFourBits)
{
    CSessionMgr& s = *session;
    ITEM_RECORD dear = ListsItem(-1, 501, 2);
    dear.itemIdText = "501";
    dear.price = 2000000000;
    s.AddBuyListItem(dear);
    ITEM_RECORD cheap = ListsItem(-1, 502, 3);
    cheap.itemIdText = "502";
    cheap.price = 7;
    s.AddBuyListItem(cheap);
    EXPECT_EQ(s.GetBuyListTotal(), int64_t{4000000021});
}

TEST_F(SessionLists, CashShopTabsOutsideTheRangeAreIgnored)
{
    CSessionMgr& s = *session;
    s.m_cashShopTabs[10].push_back(ListsItem(0, 12345, 1));
    s.ClearCashShopList(11);
    s.ClearCashShopList(-1);
    EXPECT_EQ(s.GetCashShopItemCount(10), 1);
    EXPECT_EQ(s.GetCashShopItemCount(-1), 0);
    EXPECT_EQ(s.GetCashShopItemCount(11), 0);
    EXPECT_EQ(s.GetCashShopItemAt(11, 0).index, 0);
    EXPECT_TRUE(s.IsInCashShopTab10(12345));
    EXPECT_FALSE(s.AreCashShopListsEmpty());
}

TEST_F(SessionLists, StorageDuringPlaybackFollowsTheReplayOption)
{
    struct PlaybackHost : RecordingSessionHost
    {
        bool keep = false;
        bool IsReplayPlaying() override { return true; }
        bool ReplayKeepsStorage() override { return keep; }
    } playback;
    session->SetHost(&playback);
    EXPECT_TRUE(session->AddStorageItem(ListsItem(3, 501, 1), true));
    EXPECT_EQ(session->GetStorageCount(), 0);
    playback.keep = true;
    EXPECT_TRUE(session->AddStorageItem(ListsItem(3, 501, 1), true));
    EXPECT_FALSE(session->AddStorageItem(ListsItem(3, 501, 1), true));
    EXPECT_EQ(session->GetStorageItem(3).count, 2);
    session->SetHost(nullptr);
}

TEST_F(SessionLists, StorageAndCartRefreshTheirWindows)
{
    host.openWindows = {33, 40};
    EXPECT_TRUE(session->AddStorageItem(ListsItem(3, 501, 2), true));
    EXPECT_TRUE(session->RemoveStorageItem(ListsItem(3, 501, 2)));
    EXPECT_FALSE(session->RemoveStorageItem(ListsItem(3, 501, 2)));
    EXPECT_TRUE(session->AddCartItem(ListsItem(5, 501, 1)));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"win 33 msg 23 0 0 0 0", "win 33 msg 23 0 0 0 0",
                                                     "win 33 msg 23 0 0 0 0", "win 40 msg 23 0 0 0 0"}));
}

// Counts come from the server as any 32-bit value: sums of them stay within an int.
TEST_F(SessionLists, CountsFromTheServerAddUpWithoutWrapping)
{
    CSessionMgr& s = *session;
    const int low = -1308622848;
    const int high = 2000000000;
    s.AddCartItem(ListsItem(5, 501, low));
    s.AddCartItem(ListsItem(5, 501, low));
    EXPECT_EQ(s.GetCartItem(5).count, std::numeric_limits<int>::min());
    s.AddStorageItem(ListsItem(3, 501, high), true);
    s.AddStorageItem(ListsItem(3, 501, high), true);
    EXPECT_EQ(s.GetStorageItem(3).count, std::numeric_limits<int>::max());
    s.RemoveStorageItem(ListsItem(3, 501, low));
    EXPECT_EQ(s.GetStorageItem(3).count, std::numeric_limits<int>::max());
    s.AddInventoryItem(ListsItem(7, 909, high), false);
    s.RemoveInventoryItem(7, -high);
    EXPECT_EQ(s.GetInventoryItem(7).count, std::numeric_limits<int>::max());
}

TEST_F(SessionLists, ShopSetUpRemovalReportsThePosition)
{
    host.openWindows = {41, 174};
    CSessionMgr& s = *session;
    EXPECT_TRUE(s.AddShopMakeItem(ListsItem(1, 501, 2), false, true));
    EXPECT_TRUE(s.AddShopMakeItem(ListsItem(2, 502, 2), false, true));
    EXPECT_FALSE(s.AddShopMakeItem(ListsItem(2, 502, 1), true, true));
    host.Take();
    EXPECT_TRUE(s.RemoveShopMakeItem(ListsItem(2, 502, 1), false));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"win 41 msg 23 0 0 0 0"}));
    EXPECT_TRUE(s.RemoveShopMakeItem(ListsItem(2, 502, 1), false));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"win 41 msg 23 2 0 0 0"}));
    EXPECT_FALSE(s.RemoveShopMakeItem(ListsItem(9, 502, 1), true));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"win 174 msg 23 0 0 0 0"}));
}

TEST_F(SessionLists, MirrorListKeepsOnlyPricedUnswappedItems)
{
    CSessionMgr& s = *session;
    s.m_mirrorItemIds = {501, 502, 503};
    s.AddInventoryItem(ListsItem(1, 501, 5), false);
    s.AddInventoryItem(ListsItem(2, 502, 5), false);
    s.AddInventoryItem(ListsItem(3, 503, 5), false);
    s.AddInventoryItem(ListsItem(4, 504, 5), false);
    ITEM_RECORD priced = ListsItem(0, 501, 1);
    priced.basePrice = 70;
    ITEM_RECORD unpriced = ListsItem(0, 502, 1);
    unpriced.basePrice = -1;
    ITEM_RECORD swapped = ListsItem(0, 503, 1);
    swapped.basePrice = 10;
    s.m_merchantShopItems = {priced, unpriced, swapped};
    s.m_swapEquipment[2] = ListsItem(3, 503, 1);
    s.BuildShopMirrorList();
    ASSERT_EQ(s.m_mirrorItems.size(), 1u);
    EXPECT_EQ(s.m_mirrorItems.front().index, 1);
    EXPECT_EQ(s.m_mirrorItems.front().price, 70);
    s.BuildShopMirrorListAll();
    EXPECT_EQ(s.m_mirrorItems.size(), 3u);
}

TEST_F(SessionLists, PartyColoursAndUseLevelRanges)
{
    CSessionMgr& s = *session;
    EXPECT_EQ(CSessionMgr::GetPartyColor(0), 0xFF0A3278u);
    EXPECT_EQ(CSessionMgr::GetPartyColor(15), 0xFFFF3232u);
    EXPECT_EQ(CSessionMgr::GetPartyColor(16), 0xFF323232u);
    PARTY_MEMBER m;
    m.mapName = "abcd";
    m.name = "x";
    s.AddPartyMember(m);
    EXPECT_EQ(s.GetPartyMemberAt(0).mapName, "abcd");

    s.m_guildSkillUseLevels[1] = 4;
    EXPECT_EQ(s.GetSkillUseLevel(10000), 0);
    EXPECT_EQ(s.GetSkillUseLevel(10001), 4);
    EXPECT_EQ(s.GetSkillUseLevel(8205), 0);
    // Ids past the vectors answer 0 and sets there are ignored.
    EXPECT_EQ(s.GetSkillUseLevel(10020), 0);
    EXPECT_EQ(s.GetSkillUseLevel(2000000000), 0);
    s.SetHomunSkillUseLevel(8061, 3);
    s.SetMercSkillUseLevel(8458, 3);
    s.SetMercSkillUseLevel(8457, 3);
    EXPECT_EQ(s.GetHomunSkillUseLevel(8061), 0);
    EXPECT_EQ(s.GetMercSkillUseLevel(8458), 0);
    EXPECT_EQ(s.GetMercSkillUseLevel(8457), 3);
    EXPECT_EQ(s.GetMercSkillUseLevel(8199), 0);
}

TEST_F(SessionLists, SkillListsMergeById)
{
    CSessionMgr& s = *session;
    CSkillInfo info;
    info.skillId = 10001;
    info.level = 1;
    EXPECT_TRUE(s.AddGuildSkill(info));
    info.level = 3;
    EXPECT_FALSE(s.AddGuildSkill(info));
    EXPECT_EQ(s.GetSkillInfo(10001).level, 3);
    EXPECT_EQ(s.GetSkillInfo(8001).valid, 0) << "a miss is the placeholder";
    CSkillInfo homun;
    homun.skillId = 8001;
    homun.level = 2;
    s.AddHomunSkill(homun, false);
    EXPECT_EQ(s.GetSkillInfo(8001).level, 2);
    CSkillInfo bash;
    bash.skillId = 5;
    bash.level = 10;
    bash.type = 1;
    EXPECT_TRUE(s.AddPlayerSkill(bash, false));
    bash.type = 9;
    EXPECT_FALSE(s.AddPlayerSkillEx(bash, false, false));
    EXPECT_EQ(s.FindPlayerSkill(5)->type, 1);
    EXPECT_EQ(s.GetHomunSkillAt(0).skillId, 8001);
    EXPECT_EQ(s.GetMercSkillAt(0).skillId, 0);
}

// A skill listed again takes the new level on every list; its type changes on the
// homunculus and mercenary lists only, a guild skill keeps the type it came with.
TEST_F(SessionLists, ASkillListedAgainTakesTheNewTypeExceptOnTheGuildList)
{
    CSessionMgr& s = *session;
    const struct
    {
        int skillId;
        bool (*add)(CSessionMgr&, const CSkillInfo&);
        int type;
    } cases[] = {
        {10002, [](CSessionMgr& m, const CSkillInfo& i) { return m.AddGuildSkill(i); }, 1},
        {8002, [](CSessionMgr& m, const CSkillInfo& i) { return m.AddHomunSkill(i, false); }, 4},
        {8210, [](CSessionMgr& m, const CSkillInfo& i) { return m.AddMercSkill(i, false); }, 4},
    };
    for (const auto& c : cases)
    {
        CSkillInfo info;
        info.skillId = c.skillId;
        info.level = 1;
        info.type = 1;
        EXPECT_TRUE(c.add(s, info));
        info.level = 2;
        info.type = 4;
        EXPECT_FALSE(c.add(s, info));
        const CSkillInfo listed = s.GetSkillInfo(c.skillId);
        EXPECT_EQ(listed.level, 2) << c.skillId;
        EXPECT_EQ(listed.type, c.type) << c.skillId;
    }
}

TEST(SessionDisplayCode, DigitsDashAndEmpty)
{
    std::string out = "junk";
    CSessionMgr::MakeDisplayCode(&out, 0);
    EXPECT_EQ(out, "");
    CSessionMgr::MakeDisplayCode(&out, 7);
    EXPECT_EQ(out.size(), 1u);
    CSessionMgr::MakeDisplayCode(&out, 42);
    EXPECT_EQ(out.size(), 2u);
    CSessionMgr::MakeDisplayCode(&out, 1234);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[1], '-');
}

TEST(SessionText, NumericTextRemovesEachCommaOnce)
{
    char a[] = "1,000";
    EXPECT_TRUE(CSessionMgr::IsNumericText(a));
    EXPECT_STREQ(a, "1000 ");
    // The second comma moves onto the place just checked and stays: not a number.
    char b[] = "1,,2";
    EXPECT_FALSE(CSessionMgr::IsNumericText(b));
    EXPECT_STREQ(b, "1,2 ");
    char e[] = "1,2,3";
    EXPECT_TRUE(CSessionMgr::IsNumericText(e));
    EXPECT_STREQ(e, "123  ");
    char c[] = "";
    EXPECT_TRUE(CSessionMgr::IsNumericText(c));
    char d[] = "12a";
    EXPECT_FALSE(CSessionMgr::IsNumericText(d));
}

TEST(SessionText, RswNamesAndFlagBit)
{
    EXPECT_STREQ(CSessionMgr::ToRswName("abcd"), "abcd");
    EXPECT_STREQ(CSessionMgr::ToRswName("abcde"), "abrsw");
    EXPECT_STREQ(CSessionMgr::ToRswName("varnholt.gat"), "varnholt.rsw");
    int flags = 0x41;
    CSessionMgr::ClearFlagBit40(&flags);
    EXPECT_EQ(flags, 1);
}

TEST(SessionText, SimilarNames)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"Iee", "lee", 0},           {"abc", "", 1},       {"abcdefgh", "abcxyzgh", 1},
        {"xxAnna", "Anna", 0},       {"xAnna", "Anna", 0}, {"Annabelle", "Anna", 1},
        {"abcdef", "abcxef", 0},     {"abcdef", "abdefg", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSessionMgr::IsSimilarText(c.a, c.b), c.expected) << c.a << " / " << c.b;
    // Overlong names are cut, never copied past their buffers.
    const std::string longA(200, 'a');
    EXPECT_EQ(CSessionMgr::IsSimilarText(longA.c_str(), longA.c_str()), 0);
}

TEST(SessionText, OptionRequestBytes)
{
    EXPECT_EQ(CSessionMgr::MakeOptionRequest(3, true),
              (std::vector<uint8_t>{0xD8, 0x02, 3, 0, 0, 0, 1, 0, 0, 0}));
    RecordingSessionHost host;
    CSessionMgr s;
    s.SetHost(&host);
    s.SendPetOptionFlag(false);
    ASSERT_EQ(host.packets.size(), 1u);
    EXPECT_EQ(host.packets[0], (std::vector<uint8_t>{0xD8, 0x02, 2, 0, 0, 0, 0, 0, 0, 0}));
    s.SetPetAutoFeed(true);
    EXPECT_EQ(s.m_petAutoFeed, 1);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"chat [" + std::string(MsgStr(2579)) + "] 64ffff 0"}));
}

TEST(SessionText, RankingDisplayMakesOneSchedule)
{
    struct SchedHost : RecordingSessionHost
    {
        std::set<int> schedules;
        int next = 40;
        bool HasSchedule(int id) override { return schedules.count(id) != 0; }
        int AddRankingSchedule(uint32_t, const uint8_t*) override
        {
            schedules.insert(next);
            return next++;
        }
        void DeactivateSchedule(int id) override { schedules.erase(id); }
    } host;
    CSessionMgr s;
    s.SetHost(&host);
    uint8_t block[88] = {};
    s.SetRankingDisplay(true, block);
    s.SetRankingDisplay(true, block);
    EXPECT_EQ(host.schedules.size(), 1u);
    s.SetRankingDisplay(false, nullptr);
    EXPECT_TRUE(host.schedules.empty());
}

class SessionNames : public SessionLists
{
};

TEST_F(SessionNames, BlankAsciiFriendAndGuildTests)
{
    CSessionMgr& s = *session;
    EXPECT_TRUE(CSessionMgr::IsBlankPadded(""));
    EXPECT_TRUE(CSessionMgr::IsBlankPadded(" a"));
    EXPECT_FALSE(CSessionMgr::IsBlankPadded("a b"));
    EXPECT_TRUE(CSessionMgr::IsAsciiText("abc"));
    EXPECT_FALSE(CSessionMgr::IsAsciiText("a\xB0\xA1"));
    EXPECT_FALSE(s.IsLikeGuildMemberName("Anna"));
    host.guild = {{1, 11, "Anna"}, {2, 22, "Bert"}};
    host.guildMasterName = "Master";
    EXPECT_TRUE(s.IsGuildMember(2));
    EXPECT_TRUE(s.IsGuildMemberByCharId(11));
    EXPECT_FALSE(s.IsGuildMember(3));
    EXPECT_TRUE(s.IsGuildMemberName("Master"));
    EXPECT_FALSE(s.IsGuildMemberName("Guild"));
    EXPECT_TRUE(s.IsLikeGuildMemberName("Arma"));
    PARTY_MEMBER f;
    f.name = "Cleo";
    s.AddFriend(f);
    EXPECT_TRUE(s.IsFriendName("Cleo"));
    EXPECT_TRUE(s.IsLikeFriendName("CIeo"));
    s.m_accountCharNames = {"Alt"};
    EXPECT_TRUE(s.IsAccountCharacterName("Alt"));
}

TEST_F(SessionNames, KnownSendersNeedAnExactNameOrAMessageTag)
{
    CSessionMgr& s = *session;
    s.SetCharName("Me");
    host.guild = {{1, 11, "Anna"}};
    PARTY_MEMBER f;
    f.name = "Cleo";
    s.AddFriend(f);
    EXPECT_TRUE(s.IsKnownSenderName("Me"));
    EXPECT_TRUE(s.IsKnownSenderName("Cleo"));
    EXPECT_TRUE(s.IsKnownSenderName("Anna"));
    EXPECT_TRUE(s.IsKnownSenderName("Stranger</MSG>"));
    EXPECT_TRUE(s.IsKnownSenderName("<MSG>2901</MSG> team"));
    EXPECT_FALSE(s.IsKnownSenderName("Stranger</MSG"));
    EXPECT_FALSE(s.IsKnownSenderName("Anna "));
    EXPECT_FALSE(s.IsKnownSenderName(""));
}

TEST_F(SessionNames, ActorOwnershipAndPartyTests)
{
    CSessionMgr& s = *session;
    EXPECT_FALSE(s.IsMyPet(-1));
    s.m_ownedActorMarks[10] = -1;
    s.m_ownedActorMarks[11] = 0;
    s.m_ownedActorMarks[0xFFFFFFFFLL] = 5;
    EXPECT_FALSE(s.IsOwnedActor(10));
    EXPECT_TRUE(s.IsOwnedActor(11));
    EXPECT_FALSE(s.IsOwnedActor(-1));
    s.m_thirdCompanionId = 12;
    EXPECT_TRUE(s.IsOwnedActor(12));
    EXPECT_EQ(s.GetActorMarkA(99), -1);
    s.RemoveActorOwnerEntries(11);
    EXPECT_FALSE(s.IsOwnedActor(11));

    PARTY_MEMBER a;
    a.accountId = 7;
    a.name = "one";
    a.state = 1;
    PARTY_MEMBER b = a;
    b.name = "two";
    b.state = 0;
    s.m_partyMembers = {a, b};
    EXPECT_FALSE(s.IsPartyMember(7, true));
    EXPECT_TRUE(s.IsPartyMember(7, false));
    EXPECT_EQ(s.CountActivePartyMembers(), 1);

    EXPECT_FALSE(s.IsOwnGuildId(0));
    host.gameMode = true;
    host.localGuildId = 0;
    EXPECT_FALSE(s.IsOwnGuildId(0));
    host.localGuildId = 44;
    EXPECT_TRUE(s.IsOwnGuildId(44));
}

TEST_F(SessionNames, TransformSlotsSexAndNoticeToggle)
{
    CSessionMgr& s = *session;
    s.SetTransformJob(1200, 3);
    EXPECT_EQ(s.GetTransformJob(), -1);
    s.SetTransformJob(1200, 0);
    s.SetTransformJob(1300, 2);
    EXPECT_EQ(s.GetTransformJob(), 1300);
    s.ClearTransformJobs(true, false, false);
    EXPECT_EQ(s.GetTransformJob(), 1200);
    EXPECT_EQ(s.SetSex(2), 0);
    EXPECT_EQ(s.SetSex(3), 1);
    EXPECT_EQ(s.m_sex, 1);
    s.SetNoticeToggle(1);
    s.SetNoticeToggle(1);
    s.SetNoticeToggle(2);
    EXPECT_EQ(s.m_noticeToggle, 2);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"chat [" + std::string(MsgStr(3852)) + "] ff 0",
                                                     "chat [" + std::string(MsgStr(3853)) + "] ff 0"}));
}

TEST_F(SessionNames, TransparentItemsWithoutAnEntryAreOpaque)
{
    testsupport::ManualClock clock(0);
    CSessionMgr& s = *session;
    EXPECT_EQ(s.GetTransparentItemAlpha(1), 255);
    s.m_transparentItems[2] = {40, 200, 1000};
    EXPECT_EQ(s.GetTransparentItemAlpha(2), 40);
    clock.Set(500);
    EXPECT_EQ(s.GetTransparentItemAlpha(2), 200);
    s.m_transparentItems[3] = {40, 200, 0};
    EXPECT_EQ(s.GetTransparentItemAlpha(3), 255);
    s.m_transparentItems[4] = {40, 200, 1};
    EXPECT_GE(s.GetTransparentItemAlpha(4), 0);
}

TEST_F(SessionNames, EligiblePartyTargetNeedsLevelPartyAndJob)
{
    CSessionMgr& s = *session;
    host.gameMode = true;
    CSessionHost::ActorInfo info;
    info.found = true;
    info.level = 40;
    info.job = 7;
    info.nameCardName = "Bert";
    host.actorInfo[9] = info;
    PARTY_MEMBER m;
    m.name = "Bert";
    s.m_partyMembers.push_back(m);
    s.m_skill336Learned = 1;
    s.m_jobId = 7;
    s.m_baseLevel = 69;
    EXPECT_FALSE(s.IsEligiblePartyTarget(9));
    s.m_baseLevel = 70;
    EXPECT_TRUE(s.IsEligiblePartyTarget(9));
    host.actorInfo[9].level = 51;
    EXPECT_FALSE(s.IsEligiblePartyTarget(9));
    host.actorInfo[9].level = 50;
    host.actorInfo[9].job = 4010;
    EXPECT_FALSE(s.IsEligiblePartyTarget(9));
    host.gameMode = false;
    host.actorInfo[9].job = 7;
    EXPECT_FALSE(s.IsEligiblePartyTarget(9));
}

TEST_F(SessionNames, PrivilegesFollowTheAccountsPlaceInTheConfiguredLists)
{
    CSessionMgr& s = *session;
    ScopedRestore<std::vector<int>> privileged{g_clientConfig.privilegeAids, {11, 12, 13, 14}};
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids, {15}};
    ScopedRestore<int> service{g_serviceType, 0};
    ScopedRestore<int> account{s.m_accountId, 0};
    const struct
    {
        int account;
        std::set<int> home;  // kinds on the home service
        std::set<int> other; // kinds on any other service
    } cases[] = {
        {11, {5}, {}}, {12, {1, 2}, {}}, {13, {1, 2}, {}}, {14, {1}, {}}, {15, {7}, {7}}, {16, {}, {}},
    };
    for (const auto& c : cases)
        for (int serviceType : {0, 3})
        {
            g_serviceType = serviceType;
            s.m_accountId = c.account;
            const std::set<int>& kinds = serviceType == 0 ? c.home : c.other;
            for (int kind = 0; kind <= 8; ++kind)
                EXPECT_EQ(s.HasAccountPrivilege(kind), kinds.count(kind) == 1)
                    << "account " << c.account << " service " << serviceType << " kind " << kind;
        }
    // Without the setting no account has the deployment's features.
    g_serviceType = 0;
    g_clientConfig.privilegeAids.clear();
    for (int id : {11, 12, 13, 14})
    {
        s.m_accountId = id;
        for (int kind : {1, 2, 5})
            EXPECT_FALSE(s.HasAccountPrivilege(kind)) << id << " " << kind;
    }
}

} // namespace

TEST_F(SessionLists, EmptyingTheSwapSetsRedrawsTheSwapPanel)
{
    // A swap list of no records only empties the sets: the panel must not keep showing them.
    CSessionMgr& s = *session;
    ITEM_RECORD hat = ListsItem(30, 2201, 1);
    hat.locationBits = 0x100;
    s.SetSwapEquipItem(hat);
    host.Take();
    s.ClearSwapEquipment();
    EXPECT_FALSE(s.IsInSwapEquipment(30));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"swap", "items"}));
    s.ClearSwapCostume();
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"swap", "items"}));
}
