// The sample server's item reform and reputation answers: the chat lines give the berries
// once each and open the window, a reform uses up the berries or answers the shortage,
// and the reputation list and change notice carry their 64-bit fields.
#include "tools/localserver/SampleReformer.h"
#include "tools/localserver/SampleReputation.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<uint16_t> ReformIds(const std::vector<std::vector<uint8_t>>& packets)
{
    std::vector<uint16_t> ids;
    for (const std::vector<uint8_t>& p : packets)
        ids.push_back(static_cast<uint16_t>(PacketReader(p).U16(0)));
    return ids;
}

int32_t Berries(const GuideShop& shop)
{
    int32_t n = 0;
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.item == SampleReformer::kBerry)
            n += h.amount;
    return n;
}

std::vector<uint8_t> ReformRequest(uint32_t tool, uint16_t index)
{
    return PacketWriter(0x0B91).U32(tool).U16(index).Done();
}

constexpr uint16_t kKnife = GuideShop::kStartKnife.index;

} // namespace

TEST(SampleReformer, TheChatLinesGiveTheBerriesOnceAndOpenTheWindowOfTheTool)
{
    GuideShop shop;
    SampleReformer reformer;
    const int32_t before = Berries(shop);
    const std::vector<std::vector<uint8_t>> first = reformer.Open(shop, 1);
    EXPECT_EQ(ReformIds(first), (std::vector<uint16_t>{0x00A0, 0x0B8F}));
    EXPECT_EQ(first.back(), (std::vector<uint8_t>{0x8F, 0x0B, 0x59, 0x1B, 0, 0}));
    EXPECT_EQ(ReformIds(reformer.Open(shop, 1)), (std::vector<uint16_t>{0x0B8F}));
    EXPECT_EQ(Berries(shop), before + 1);
    EXPECT_EQ(ReformIds(reformer.Open(shop, 2)), (std::vector<uint16_t>{0x00A0, 0x0B8F}));
    EXPECT_EQ(ReformIds(reformer.Open(shop, 2)), (std::vector<uint16_t>{0x0B8F}));
    EXPECT_EQ(Berries(shop), before + 3);
}

TEST(SampleReformer, AReformUsesUpTheBerriesOrAnswersTheShortage)
{
    GuideShop shop;
    SampleReformer reformer;
    reformer.Open(shop, 1);
    while (Berries(shop) > 1)
    {
        std::vector<std::vector<uint8_t>> out;
        ASSERT_TRUE(shop.UseUp(SampleReformer::kBerry, 1, out));
    }
    EXPECT_EQ(reformer.Reform(shop, ReformRequest(SampleReformer::kTool, kKnife)).back(),
              (std::vector<uint8_t>{0x92, 0x0B, kKnife, 0, 3}));
    reformer.Open(shop, 2);
    const std::vector<std::vector<uint8_t>> done =
        reformer.Reform(shop, ReformRequest(SampleReformer::kTool, kKnife));
    EXPECT_EQ(ReformIds(done), (std::vector<uint16_t>{0x00AF, 0x0B92}));
    EXPECT_EQ(done.back(), (std::vector<uint8_t>{0x92, 0x0B, kKnife, 0, 0}));
    EXPECT_EQ(Berries(shop), 0);
    // Another tool, an index without the knife and a cut request get no answer.
    EXPECT_TRUE(reformer.Reform(shop, ReformRequest(1234, kKnife)).empty());
    EXPECT_TRUE(reformer.Reform(shop, ReformRequest(SampleReformer::kTool, 3)).empty());
    EXPECT_TRUE(reformer.Reform(shop, {0x91, 0x0B, 0x59}).empty());
}

TEST(SampleReputation, TheListAndTheChangeCarryTheirSixtyFourBitFields)
{
    const std::vector<uint8_t> list = SampleReputation::List(true);
    const PacketReader r(list);
    ASSERT_EQ(list.size(), 5u + 3 * 16);
    EXPECT_EQ(r.U16(0), 0x0B8Du);
    EXPECT_EQ(r.U16(2), list.size());
    EXPECT_EQ(r.U8(4), 1u);
    EXPECT_EQ(r.U32(5), 1u);
    EXPECT_EQ(r.U32(13), 12500u);
    // The third standing is negative: all 64 bits carry its sign.
    EXPECT_EQ(r.U32(37), 3u);
    EXPECT_EQ(r.I32(45), -2500);
    EXPECT_EQ(r.U32(49), 0xFFFFFFFFu);

    EXPECT_EQ(SampleReputation::ChatLine(2), (std::vector<uint8_t>{0x8D, 0x0B, 5, 0, 0}));
    EXPECT_EQ(SampleReputation::ChatLine(3), list);
    const std::vector<uint8_t> change = SampleReputation::ChatLine(1);
    ASSERT_EQ(change.size(), 18u);
    EXPECT_EQ(PacketReader(change).U32(2), 1u);
    EXPECT_EQ(PacketReader(change).U32(10), 2u);
    EXPECT_TRUE(SampleReputation::ChatLine(4).empty());
}
