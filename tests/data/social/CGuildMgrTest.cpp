// The guild emblems: names in the cache folder, the packed pictures written there in
// place of the guild's older ones, the emblem gathered from pieces and the batched
// downloads of missing pictures on a hand-driven clock.
#include "data/social/CGuildMgr.h"
#include "platform/time/Clock.h"
#include "resource/CEmblemRes.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include "tests/support/CEmblemResAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using EmblemBytes = std::vector<uint8_t>;
using EmblemPairs = std::vector<std::pair<uint32_t, int32_t>>;

class EmblemReplayHost : public CSessionHost
{
public:
    bool IsReplayPlaying() override { return playing; }
    bool playing = false;
};

class GuildEmblems : public ::testing::Test
{
protected:
    GuildEmblems()
    {
        std::filesystem::create_directories(folder);
        guilds.SetDownloader([this](uint32_t guildId, int32_t version) { downloads.emplace_back(guildId, version); });
        g_sessionMgr.SetHost(&host);
        TestAccess<CEmblemRes>::ClearBadEmblems();
    }
    ~GuildEmblems() override
    {
        g_sessionMgr.SetHost(nullptr);
        TestAccess<CEmblemRes>::ClearBadEmblems();
    }

    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    EmblemBytes Unpacked(const std::string& name) const
    {
        const EmblemBytes packed = temp.Read("emblems/" + name);
        EmblemBytes out(CGuildMgr::kMaxPackedSize * 2);
        uLongf length = static_cast<uLongf>(out.size());
        if (uncompress(out.data(), &length, packed.data(), static_cast<uLong>(packed.size())) != Z_OK)
            return {};
        out.resize(length);
        return out;
    }
    // One frame of the manager, then the clock moves on.
    EmblemPairs Frame(uint32_t ms = 16)
    {
        downloads.clear();
        guilds.Process();
        clock.Advance(ms);
        return downloads;
    }

    ScopedTempFolder temp;
    std::string folder = temp.Path() + "/emblems";
    ScopedRestore<std::string> emblemFolder{g_sessionMgr.m_emblemFolder, folder};
    ScopedRestore<std::string> server{g_sessionMgr.m_serverName, "Rivet"};
    testsupport::ManualClock clock{5000};
    EmblemReplayHost host;
    CGuildMgr guilds;
    EmblemPairs downloads;
};

} // namespace

TEST_F(GuildEmblems, OnlyAVersionAboveZeroNamesAPictureAndOnlyThatIsAskedFor)
{
    EXPECT_EQ(guilds.GetEmblemVersion(7), 0);
    guilds.SetEmblemVersion(8, 0);
    guilds.SetEmblemVersion(9, -3);
    for (int guild : {7, 8, 9})
        EXPECT_EQ(guilds.GetEmblemFileName(guild), "") << guild;
    EXPECT_EQ(guilds.RequestBundle().PendingCount(), 0u);

    guilds.SetEmblemVersion(9, 1);
    EXPECT_EQ(guilds.GetEmblemFileName(9), "Rivet_9_2147483648.ebm");
    // A new version names another picture; a new login forgets every version.
    guilds.SetEmblemVersion(9, 2147483647);
    EXPECT_EQ(guilds.GetEmblemFileName(9), "Rivet_9_4294967294.ebm");
    guilds.ClearEmblemVersions();
    EXPECT_EQ(guilds.GetEmblemVersion(9), 0);
}

TEST_F(GuildEmblems, APictureIsStoredPackedInPlaceOfEveryOtherPictureOfTheGuild)
{
    for (const char* name : {"Rivet_12_2147483650.ebm", "Rivet_12_2147483653.ebm", "Rivet_120_2147483648.ebm",
                             "Other_12_2147483650.ebm", "Rivet_12_x.ebm", "keep.txt"})
        ASSERT_TRUE(temp.Write(std::string("emblems/") + name, "x"));
    const EmblemBytes picture{'B', 'M', 1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(guilds.SaveEmblem(picture.data(), picture.size(), 12, 7));
    EXPECT_EQ(Files(), (std::set<std::string>{"Rivet_12_2147483654.ebm", "Rivet_120_2147483648.ebm",
                                              "Other_12_2147483650.ebm", "Rivet_12_x.ebm", "keep.txt"}));
    EXPECT_EQ(Unpacked("Rivet_12_2147483654.ebm"), picture);

    // A write that fails (here a folder holds the new picture's name) leaves the picture
    // the guild had.
    ASSERT_TRUE(temp.Write("emblems/Rivet_12_2147483655.ebm/held", "x"));
    EXPECT_FALSE(guilds.SaveEmblem(picture.data(), picture.size(), 12, 8));
    EXPECT_EQ(Unpacked("Rivet_12_2147483654.ebm"), picture);
}

TEST_F(GuildEmblems, HostileServerNamesStayInsideTheEmblemFolder)
{
    ASSERT_TRUE(temp.Write("victim_1_2147483649.ebm", "x"));
    const EmblemBytes picture{'E'};
    for (const char* name : {"../victim", "..\\victim", "*", "a/b", "", "x_1_2"})
    {
        g_sessionMgr.m_serverName = name;
        ASSERT_TRUE(guilds.SaveEmblem(picture.data(), picture.size(), 1, 2)) << name;
    }
    EXPECT_TRUE(temp.Exists("victim_1_2147483649.ebm"));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().parent_path(), std::filesystem::path(folder));
    EXPECT_EQ(Files().size(), 6u);
}

TEST_F(GuildEmblems, APictureThatDoesNotPackSmallEnoughIsNotStoredAndShowsBlank)
{
    // Noise does not pack: far more than 61,440 bytes stay after packing.
    EmblemBytes noise(CGuildMgr::kMaxPackedSize + 1000);
    std::mt19937 random(5);
    for (uint8_t& b : noise)
        b = static_cast<uint8_t>(random());
    EXPECT_FALSE(guilds.SaveEmblem(noise.data(), noise.size(), 3, 1));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(guilds.IsBadEmblemFile("..\\_tmpEmblem\\Rivet_3_2147483648.ebm"));
    // The resource manager asks by the lower-cased name.
    EXPECT_TRUE(CEmblemRes::IsBadEmblem("..\\_tmpemblem\\rivet_3_2147483648.ebm"));
    EXPECT_FALSE(guilds.IsBadEmblemFile("Rivet_3_2147483649.ebm"));
}

TEST_F(GuildEmblems, PiecesMakeAnEmblemOnlyFromTheirOwnStartToTheirOwnEnd)
{
    const EmblemBytes a(10, 'a'), b(10, 'b');
    // Without a start nothing is gathered, and an end stores nothing.
    EXPECT_FALSE(guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 70, 3, a.data(), a.size()));
    EXPECT_FALSE(guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_END, 70, 3, nullptr, 0));
    EXPECT_TRUE(Files().empty());

    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_START, 70, 3, nullptr, 0);
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 70, 3, a.data(), a.size());
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 71, 3, b.data(), b.size()); // another guild
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 70, 4, b.data(), b.size()); // another version
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 70, 3, b.data(), b.size());
    EXPECT_FALSE(guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_END, 71, 3, nullptr, 0));
    EXPECT_TRUE(guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_END, 70, 3, nullptr, 0));
    EmblemBytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    EXPECT_EQ(Unpacked("Rivet_70_2147483650.ebm"), both);

    // A new start replaces an unfinished emblem; one that grows past what could ever be
    // stored is dropped whole.
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_START, 72, 1, nullptr, 0);
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 72, 1, a.data(), a.size());
    guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_START, 72, 2, nullptr, 0);
    const EmblemBytes big(30000, 'c');
    for (int i = 0; i < 3; ++i)
        guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_DATA, 72, 2, big.data(), big.size());
    EXPECT_FALSE(guilds.ReceiveEmblemPiece(CGuildMgr::PIECE_END, 72, 2, nullptr, 0));
    EXPECT_EQ(Files().size(), 1u);
    // That picture shows blank and is not downloaded again; the one before it is not marked.
    EXPECT_TRUE(guilds.IsBadEmblemFile("Rivet_72_2147483649.ebm"));
    EXPECT_FALSE(guilds.IsBadEmblemFile("Rivet_72_2147483648.ebm"));
}

TEST_F(GuildEmblems, AMissingPictureIsAskedForOnceAFrameAndOnceAMinute)
{
    guilds.SetEmblemVersion(40, 2);
    guilds.SetEmblemVersion(41, 5);
    for (int i = 0; i < 100; ++i)
        guilds.GetEmblemFileName(40);
    guilds.GetEmblemFileName(41);
    EXPECT_EQ(guilds.RequestBundle().PendingCount(), 2u);
    // One download a frame, in the order asked.
    EXPECT_EQ(Frame(), (EmblemPairs{{40, 2}}));
    EXPECT_EQ(Frame(), (EmblemPairs{{41, 5}}));
    EXPECT_EQ(Frame(), EmblemPairs{});

    // Asked again within the minute: nothing leaves.
    guilds.GetEmblemFileName(40);
    EXPECT_EQ(Frame(CGuildEmblemReqBundle::kRetryMs), EmblemPairs{});
    guilds.GetEmblemFileName(40);
    EXPECT_EQ(Frame(), (EmblemPairs{{40, 2}}));

    // While a replay plays nothing is asked for; guild 0 is never downloaded.
    host.playing = true;
    clock.Advance(CGuildEmblemReqBundle::kRetryMs);
    guilds.GetEmblemFileName(41);
    EXPECT_EQ(Frame(), EmblemPairs{});
    guilds.RequestBundle().AddRequest(0, 4);
    EXPECT_EQ(Frame(), EmblemPairs{});
}

TEST_F(GuildEmblems, TheMinuteCountsAcrossTheTickCountsWrap)
{
    clock.Set(0xFFFFFFFFu - 1000);
    guilds.RequestBundle().AddRequest(9, 1);
    EXPECT_EQ(Frame(), (EmblemPairs{{9, 1}}));
    // Just before the wrap and past it, within the minute: still held.
    guilds.RequestBundle().AddRequest(9, 1);
    EXPECT_EQ(Frame(), EmblemPairs{});
    clock.Set(5000);
    guilds.RequestBundle().AddRequest(9, 1);
    EXPECT_EQ(Frame(), EmblemPairs{});
    clock.Set(60000);
    guilds.RequestBundle().AddRequest(9, 1);
    EXPECT_EQ(Frame(), (EmblemPairs{{9, 1}}));
}
