// The player's guild record: what a reset leaves, the members' shares and position
// names, the names filled in from name answers, the guild houses and the actors the
// record tags.
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgStringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using GuildTags = std::vector<std::pair<int, int>>;

class GuildRecord : public ::testing::Test
{
protected:
    GuildRecord()
    {
        record.hooks.setActorGuild = [this](int actorId, int guildId) { tags.emplace_back(actorId, guildId); };
        record.hooks.clearPlayerGuild = [this] { ++playerCleared; };
    }
    static CGuildInfo::Member Member(int accountId, int charId, const std::string& name, uint32_t contribution = 0,
                                     int position = 0)
    {
        CGuildInfo::Member m;
        m.accountId = accountId;
        m.charId = charId;
        m.name = name;
        m.contribution = contribution;
        m.positionId = position;
        return m;
    }

    CGuildInfo record;
    GuildTags tags;
    int playerCleared = 0;
};

} // namespace

TEST_F(GuildRecord, AResetEmptiesTheRecordAndTakesThePlayersGuildAway)
{
    record.guildId = 31;
    record.permissionMask = 5;
    record.AddMember(Member(100, 200, "Orrin"));
    record.AddAgitId(4);
    record.positionNames[2] = "Scout";
    record.Clear();
    EXPECT_EQ(record.guildId, 0);
    EXPECT_EQ(record.permissionMask, -1);
    EXPECT_TRUE(record.members.empty());
    EXPECT_EQ(record.GetAgitIdCount(), 0);
    EXPECT_TRUE(record.positionNames.empty());
    EXPECT_EQ(playerCleared, 1);
    // The hooks the start-up gave stay.
    record.AddMember(Member(101, 201, "Pell"));
    EXPECT_EQ(tags.back(), (std::pair<int, int>{101, 0}));
}

TEST_F(GuildRecord, SharesArePercentsOfTheWholeAndPositionsWithoutANameGetAnEmptyOne)
{
    record.positionNames[1] = "Warden";
    record.AddMember(Member(1, 11, "a", 50, 1));
    record.AddMember(Member(2, 12, "b", 30, 7));
    record.AddMember(Member(3, 13, "c", 20, 1));
    record.RecomputeShares();
    std::vector<float> shares;
    for (const auto& m : record.members)
        shares.push_back(m.share);
    EXPECT_EQ(shares, (std::vector<float>{50, 30, 20}));
    EXPECT_EQ(record.members[0].positionName, "Warden");
    EXPECT_EQ(record.members[1].positionName, "");
    EXPECT_EQ(record.positionNames.count(7), 1u) << "the position enters the table";
    EXPECT_EQ(record.positionNames.at(7), "");

    for (auto& m : record.members)
        m.contribution = 0;
    record.RecomputeShares();
    for (const auto& m : record.members)
        EXPECT_EQ(m.share, 0);

    // A share keeps its fraction, so the member window rounds two thirds up to 67%.
    record.members[0].contribution = 2;
    record.members[1].contribution = 1;
    record.RecomputeShares();
    EXPECT_NEAR(record.members[0].share, 66.667f, 0.001f);
    EXPECT_NEAR(record.members[1].share, 33.333f, 0.001f);
}

TEST_F(GuildRecord, ANameAnswerFillsOnlyUnknownNamesAndRenamesTheMaster)
{
    const std::string placeholder = MsgStr(CGuildInfo::kUnknownNameMsg);
    record.masterCharId = 12;
    record.AddMember(Member(1, 11, ""));
    record.AddMember(Member(2, 12, placeholder));
    record.AddMember(Member(3, 13, "Kestrel"));
    record.AddExpelledMember({14, placeholder, "left"});
    const struct
    {
        int charId;
        std::string name;
    } answers[] = {{11, "Brisk"}, {12, "Halden"}, {13, "Other"}, {14, "Marrow"}, {99, "Nobody"}};
    for (const auto& a : answers)
        record.SetMemberName(a.charId, a.name);
    EXPECT_EQ(record.members[0].name, "Brisk");
    EXPECT_EQ(record.members[1].name, "Halden");
    EXPECT_EQ(record.members[2].name, "Kestrel"); // a known name stays
    EXPECT_EQ(record.expelled[0].name, "Marrow");
    EXPECT_EQ(record.masterName, "Halden");
    EXPECT_EQ(record.members.size(), 3u); // names create no members
}

TEST_F(GuildRecord, GuildHousesAreHeldOnceInOrderAndReadThroughACheckedIndex)
{
    for (int id : {3, 1, 3, 5})
        record.AddAgitId(id);
    EXPECT_EQ(record.agitIds, (std::vector<int>{3, 1, 5}));
    record.RemoveAgitId(1);
    record.RemoveAgitId(8);
    ASSERT_EQ(record.GetAgitIdCount(), 2);
    EXPECT_EQ(record.GetAgitId(0), 3);
    EXPECT_EQ(record.GetAgitId(1), 5);
    for (int outside : {-1, 2, 1000})
        EXPECT_EQ(record.GetAgitId(outside), CGuildInfo::kNoAgit) << outside;
}

TEST_F(GuildRecord, ARemovedMembersActorIsFoundByItsAccountId)
{
    record.guildId = 31;
    record.AddMember(Member(100, 200, "Orrin"));
    EXPECT_FALSE(record.RemoveMemberById(999));
    ASSERT_TRUE(record.RemoveMemberById(200));
    EXPECT_EQ(tags, (GuildTags{{100, 31}, {100, 0}}));
}
