// The sample server's refining service: the chat line gives the materials once and opens
// the window, equipment gets its list while anything else is refused, and each refine
// uses up its material, blessing and vodo and answers in the order the window needs
// (the result before the list that waits for the animation's end).
#include "tools/localserver/SampleRefinery.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<uint16_t> RefineryIds(const std::vector<std::vector<uint8_t>>& packets)
{
    std::vector<uint16_t> ids;
    for (const std::vector<uint8_t>& p : packets)
        ids.push_back(static_cast<uint16_t>(PacketReader(p).U16(0)));
    return ids;
}

std::vector<uint8_t> RefineRequest(uint16_t index, uint32_t material, bool blessed)
{
    return PacketWriter(0x0AA3).U16(index).U32(material).U8(blessed ? 1 : 0).Done();
}

constexpr uint16_t kKnifeIndex = GuideShop::kStartKnife.index;

} // namespace

TEST(SampleRefinery, TheChatLineGivesTheMaterialsOnceAndOpensTheWindow)
{
    GuideShop shop;
    SampleRefinery refinery;
    EXPECT_EQ(RefineryIds(refinery.Open(shop)), (std::vector<uint16_t>{0x00A0, 0x00A0, 0x00A0, 0x0AA0}));
    EXPECT_EQ(RefineryIds(refinery.Open(shop)), (std::vector<uint16_t>{0x0AA0}));
}

TEST(SampleRefinery, OnlyEquipmentGetsAList)
{
    GuideShop shop;
    SampleRefinery refinery;
    const std::vector<uint8_t> list = refinery.List(shop, PacketWriter(0x0AA1).U16(kKnifeIndex).Done());
    const PacketReader r(list);
    ASSERT_EQ(list.size(), 7u + 2 * 9);
    EXPECT_EQ(r.U16(2), list.size());
    EXPECT_EQ(r.U16(4), kKnifeIndex);
    EXPECT_EQ(r.U8(6), 1u);
    EXPECT_EQ(r.U32(7), SampleRefinery::kStone);
    EXPECT_EQ(r.U32(16), SampleRefinery::kOre);

    const std::vector<uint8_t> refused = refinery.List(shop, PacketWriter(0x0AA1).U16(3).Done());
    ASSERT_EQ(refused.size(), 7u);
    EXPECT_EQ(PacketReader(refused).I16(4), -1);
}

TEST(SampleRefinery, ARefineUsesUpItsMaterialAndGoesRoundTheResults)
{
    GuideShop shop;
    SampleRefinery refinery;
    EXPECT_TRUE(refinery.Refine(shop, RefineRequest(kKnifeIndex, SampleRefinery::kStone, false)).empty())
        << "no stone held yet";
    refinery.Open(shop);
    const int64_t money = shop.Money();
    std::vector<int> results, levels;
    for (int i = 0; i < 3; ++i)
    {
        const auto answer = refinery.Refine(shop, RefineRequest(kKnifeIndex, SampleRefinery::kStone, i == 0));
        const std::vector<uint16_t> expected =
            i == 0 ? std::vector<uint16_t>{0x00AF, 0x00AF, 0x00B1, 0x0188, 0x0AA2}
                   : std::vector<uint16_t>{0x00AF, 0x00B1, 0x0188, 0x0AA2};
        ASSERT_EQ(RefineryIds(answer), expected);
        const PacketReader result(answer[answer.size() - 2]);
        results.push_back(result.I16(2));
        levels.push_back(result.I16(6));
    }
    EXPECT_EQ(results, (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(shop.Money(), money - 3 * SampleRefinery::kStoneCost);
    EXPECT_TRUE(refinery.Refine(shop, RefineRequest(kKnifeIndex, 501, false)).empty()) << "not a material";
    EXPECT_TRUE(refinery.Refine(shop, {0xA3, 0x0A, 5}).empty()) << "cut short";
}

TEST(SampleRefinery, TheGradeServiceOpensListsAndAlternatesItsResults)
{
    GuideShop shop;
    SampleRefinery refinery;
    const auto opening = refinery.OpenGrade(shop);
    ASSERT_EQ(RefineryIds(opening), (std::vector<uint16_t>{0x00A0, 0x00A0, 0x00A0, 0x0AE2}));
    EXPECT_EQ(PacketReader(opening.back()).U8(2), 8u);

    const std::vector<uint8_t> info = refinery.GradeInfo(shop, PacketWriter(0x0B59).U16(kKnifeIndex).Done());
    ASSERT_EQ(info.size(), 34u + 2 * 17);
    EXPECT_EQ(PacketReader(info).U16(2), info.size());
    EXPECT_EQ(PacketReader(info).U32(10), SampleRefinery::kCatalyst);
    const std::vector<uint8_t> refused = refinery.GradeInfo(shop, PacketWriter(0x0B59).U16(3).Done());
    ASSERT_EQ(refused.size(), 34u);
    EXPECT_EQ(PacketReader(refused).I16(4), -1);

    const auto start = [](uint32_t set, uint32_t steps)
    { return PacketWriter(0x0B5B).U16(kKnifeIndex).U32(set).U8(steps ? 1 : 0).U32(steps).U8(0).Done(); };
    const int64_t money = shop.Money();
    const auto first = refinery.GradeEnchant(shop, start(0, 1));
    ASSERT_EQ(RefineryIds(first), (std::vector<uint16_t>{0x00AF, 0x00AF, 0x00B1, 0x0B5D}));
    EXPECT_EQ(PacketReader(first.back()).I16(4), 1);
    EXPECT_EQ(PacketReader(first.back()).U32(6), 0u);
    const auto second = refinery.GradeEnchant(shop, start(1, 0));
    ASSERT_EQ(RefineryIds(second), (std::vector<uint16_t>{0x00AF, 0x00B1, 0x0B5D}));
    EXPECT_EQ(PacketReader(second.back()).U32(6), 1u);
    EXPECT_EQ(shop.Money(), money - SampleRefinery::kShardCost - SampleRefinery::kPowderCost);
    EXPECT_TRUE(refinery.GradeEnchant(shop, start(2, 0)).empty()) << "no third set";
}
