// Character names by id: the placeholder and queue of unknown ids, and the one name
// request a frame with its ten seconds in flight.
#include "data/social/CPlayerNameDictionary.h"

#include "foundation/text/MsgStringTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

class NameRequests : public ::testing::Test
{
protected:
    // The ids the frame at the time sends requests for.
    std::vector<uint32_t> Frame(uint32_t now)
    {
        std::vector<uint32_t> sent;
        names.Process(now, [&](const std::vector<uint8_t>& packet) {
            EXPECT_EQ(packet.size(), 6u);
            EXPECT_EQ(packet[0] | packet[1] << 8, 0x0369);
            sent.push_back(packet[2] | packet[3] << 8 | packet[4] << 16 | static_cast<uint32_t>(packet[5]) << 24);
        });
        return sent;
    }

    CPlayerNameDictionary names;
};

TEST_F(NameRequests, UnknownIdsAreQueuedOnceAndAskedOneAFrame)
{
    EXPECT_EQ(names.GetName(70), MsgStr(581));
    EXPECT_EQ(names.GetName(70), MsgStr(581));
    EXPECT_EQ(names.GetName(71), MsgStr(581));
    EXPECT_FALSE(names.HasName(70)) << "the placeholder is not stored";
    EXPECT_EQ(Frame(1000), (std::vector<uint32_t>{70}));
    EXPECT_EQ(Frame(1016), (std::vector<uint32_t>{71}));
    EXPECT_TRUE(Frame(1032).empty()) << "70 was queued once";

    names.AddName(70, "Alder", 1040);
    EXPECT_EQ(names.GetName(70), "Alder");
    // An answer that came before its turn drops the id without a request.
    names.GetName(72);
    names.AddName(72, "Birch", 1050);
    EXPECT_TRUE(Frame(1060).empty());
    names.GetName(0);
    EXPECT_TRUE(Frame(1070).empty()) << "id 0 is never asked";
    names.GetName(3000000000u);
    EXPECT_EQ(Frame(1080), (std::vector<uint32_t>{3000000000u}));
}

// The form that answers empty for an unknown id (ranking notices, guild and friend lists)
// asks for the name as well: without it the name would never come.
TEST_F(NameRequests, TheEmptyFormAsksForAnUnknownNameToo)
{
    EXPECT_EQ(names.GetPlayerName(60), "");
    EXPECT_EQ(names.GetPlayerName(60), "");
    EXPECT_FALSE(names.HasName(60)) << "nothing is stored for the id";
    EXPECT_EQ(Frame(3000), (std::vector<uint32_t>{60}));
    EXPECT_EQ(names.GetPlayerName(60), "");
    EXPECT_TRUE(Frame(3016).empty()) << "in flight";
    names.AddName(60, "Hazel", 3020);
    EXPECT_EQ(names.GetPlayerName(60), "Hazel");
    EXPECT_TRUE(Frame(3040).empty());
}

TEST_F(NameRequests, ARequestInFlightIsNotRepeatedForTenSeconds)
{
    names.GetName(80);
    EXPECT_EQ(Frame(5000), (std::vector<uint32_t>{80}));
    names.GetName(80);
    EXPECT_TRUE(Frame(14999).empty()) << "still in flight";
    names.GetName(80);
    EXPECT_EQ(Frame(15000), (std::vector<uint32_t>{80})) << "ten seconds without an answer";
    // Across the clock's wrap.
    names.Clear();
    names.GetName(81);
    EXPECT_EQ(Frame(0xFFFFF000u), (std::vector<uint32_t>{81}));
    names.GetName(81);
    EXPECT_TRUE(Frame(0x00000100u).empty());
    names.GetName(81);
    EXPECT_EQ(Frame(0xFFFFF000u + 10000), (std::vector<uint32_t>{81}));
}

TEST_F(NameRequests, StaleNamesAreStillAnsweredAndAskedAgainOnlyWhenQueued)
{
    names.AddName(90, "Cedar", 0);
    names.GetName(91);
    EXPECT_EQ(names.GetName(90), "Cedar");
    EXPECT_EQ(Frame(700000), (std::vector<uint32_t>{91})) << "GetName of a stale name queues nothing";
    EXPECT_TRUE(names.HasName(90));
    // Queued before its name came, and the name has gone stale by the frame: asked again.
    names.GetName(92);
    names.AddName(92, "Elm", 0);
    EXPECT_EQ(Frame(700000), (std::vector<uint32_t>{92}));
    names.AddName(90, "Cedar Two", 700000);
    EXPECT_EQ(names.GetPlayerName(90), "Cedar Two");
    names.Clear();
    EXPECT_FALSE(names.HasName(90));
    EXPECT_EQ(names.GetPlayerName(90), "");
}

TEST_F(NameRequests, AnEmptyAnswerIsKeptAndNotAskedForAgain)
{
    names.GetName(95);
    EXPECT_EQ(Frame(2000), (std::vector<uint32_t>{95}));
    names.AddName(95, "", 2050);
    EXPECT_TRUE(names.HasName(95));
    EXPECT_EQ(names.GetName(95), "");
    EXPECT_TRUE(Frame(2066).empty()) << "the answered id is not asked again";
    EXPECT_TRUE(Frame(20000).empty());
}

} // namespace
