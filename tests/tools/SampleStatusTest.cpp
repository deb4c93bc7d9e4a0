// The demo player's status values: the map entry sends them, a raise the free points cover
// answers the new value, the points left and the next cost, and any other raise is
// answered as refused with nothing spent, so the status window's arrows never stay dead.
#include "tools/localserver/SampleStatus.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<uint8_t> RaiseRequest(uint16_t id)
{
    return PacketWriter(0x00BB).U16(id).U8(1).Done();
}

// The 0x00BC answer's id, done flag and value.
struct Result
{
    int id, done, value;
};

Result ResultOf(const std::vector<uint8_t>& answer)
{
    const PacketReader r(answer);
    EXPECT_EQ(r.U16(0), 0x00BC);
    return {static_cast<int>(r.U16(2)), static_cast<int>(r.U8(4)), static_cast<int>(r.U8(5))};
}

} // namespace

TEST(SampleStatus, TheMapEntrySendsThePointsAndEveryValueWithItsCost)
{
    const SampleStatus status;
    const std::vector<uint8_t> values = status.EnterMap();
    ASSERT_EQ(values.size(), 44u);
    const PacketReader r(values);
    EXPECT_EQ(r.U16(0), 0x00BD);
    EXPECT_EQ(r.I16(2), SampleStatus::kStartPoints);
    EXPECT_EQ(r.U8(4), 9);  // strength
    EXPECT_EQ(r.U8(5), 2);  // its cost
    EXPECT_EQ(r.U8(14), 5); // luck
    EXPECT_EQ(r.U8(15), 9);
    EXPECT_EQ(r.I16(40), 1500); // the attack delay
}

TEST(SampleStatus, ARaiseThePointsCoverAnswersTheValueThePointsLeftAndTheNextCost)
{
    SampleStatus status;
    // Strength 9 -> 10 for two points; 10 -> 11 for two more, after which a raise costs three.
    for (const auto& [value, pointsLeft, nextCost] : {std::tuple{10, 6, 2}, std::tuple{11, 4, 3}})
    {
        const std::vector<std::vector<uint8_t>> answers = status.Raise(RaiseRequest(13));
        ASSERT_EQ(answers.size(), 3u);
        const Result result = ResultOf(answers[0]);
        EXPECT_EQ(result.id, 13);
        EXPECT_EQ(result.done, 1);
        EXPECT_EQ(result.value, value);
        const PacketReader points(answers[1]);
        EXPECT_EQ(points.U16(0), 0x00B0);
        EXPECT_EQ(points.U16(2), 9);
        EXPECT_EQ(points.U32(4), static_cast<uint32_t>(pointsLeft));
        const PacketReader cost(answers[2]);
        EXPECT_EQ(cost.U16(0), 0x00BE);
        EXPECT_EQ(cost.U16(2), 32);
        EXPECT_EQ(cost.U8(4), nextCost);
    }
    EXPECT_EQ(status.EnterMap()[4], 11);
}

TEST(SampleStatus, ARaiseThePointsDoNotCoverOrOfNoBaseValueIsRefusedWithNothingSpent)
{
    SampleStatus status;
    // Luck costs nine of the eight points; 12 and 19 are no base values; a cut request.
    for (const std::vector<uint8_t>& request :
         {RaiseRequest(18), RaiseRequest(12), RaiseRequest(19), std::vector<uint8_t>{0xBB, 0x00}})
    {
        const std::vector<std::vector<uint8_t>> answers = status.Raise(request);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(ResultOf(answers[0]).done, 0);
    }
    EXPECT_EQ(status.Points(), SampleStatus::kStartPoints);
    EXPECT_EQ(status.EnterMap(), SampleStatus().EnterMap());
}
