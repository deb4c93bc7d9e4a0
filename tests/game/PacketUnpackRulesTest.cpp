#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/packets/PacketCase.h"
#include "game/packets/PacketUnpackRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

std::vector<int64_t> UnpackedValues(const std::vector<UnpackedField>& fields)
{
    std::vector<int64_t> values;
    for (const auto& f : fields)
        values.push_back(f.kind == UnpackedField::VALUE ? f.value : -static_cast<int64_t>(f.offset) - 1000);
    return values;
}

std::vector<int64_t> UnpackById(uint16_t id, const std::vector<uint8_t>& bytes)
{
    const PacketUnpackRule* rule = FindPacketUnpackRule(id);
    EXPECT_NE(rule, nullptr) << id;
    return rule ? UnpackedValues(UnpackPacketFields(*rule, PacketReader(bytes))) : std::vector<int64_t>{};
}

} // namespace

TEST(PacketUnpackRules, EveryUnpackedCaseHasItsRuleAndNoOtherIdDoes)
{
    std::set<uint16_t> unpacked, ruled;
    for (size_t i = 0; i < kPacketCaseCount; ++i)
        if (kPacketCases[i].kind == PacketCase::UNPACKED)
            unpacked.insert(kPacketCases[i].id);
    for (size_t i = 0; i < kPacketUnpackRuleCount; ++i)
        ruled.insert(kPacketUnpackRules[i].id);
    EXPECT_EQ(ruled, unpacked);
    EXPECT_EQ(kPacketUnpackRuleCount, 71u);
}

TEST(PacketUnpackRules, FieldsTravelInTheHandlersOrder)
{
    // Offsets of addresses show as -1000 - offset.
    struct Case
    {
        uint16_t id;
        std::vector<uint8_t> bytes;
        std::vector<int64_t> expected;
    };
    const Case cases[] = {
        {0x0088, PacketWriter(0x0088).U32(7).U16(8).U16(9).Done(), {7, 8, 9, 0}},
        {0x08CD, PacketWriter(0x08CD).U32(7).U16(8).U16(9).Done(), {7, 8, 9, 1}},
        {0x00B1, PacketWriter(0x00B1).U16(5).U32(0xFFFFFFFF).Done(), {5, -1}},
        {0x011A, PacketWriter(0x011A).U16(1).U16(0xFFFE).U32(3).U32(4).U8(5).Done(), {1, -2, 4, 3, 5}},
        {0x0999, PacketWriter(0x0999).U16(1).U32(2).U16(3).U8(4).Done(), {4, 1, 3, 2}},
        {0x0A6D, PacketWriter(0x0A6D).LengthField().Done(), {0, -1004}},
        {0x0A8D, PacketWriter(0x0A8D).LengthField().U32(1).U32(2).U8(3).U32(4).Zero(63 * 2 + 5).Done(),
         {1, 2, 3, 2, 4, -1017}},
        {0x0A59, PacketWriter(0x0A59).LengthField().U32(0).Done(), {-1004, -1008, 0}},
        {0x0B36, PacketWriter(0x0B36).LengthField().U16(1).U32(2).U32(3).Zero(6).Done(), {1, 2, 3, -1014, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(UnpackById(c.id, c.bytes), c.expected);
    }
}

TEST(PacketUnpackRules, TextsBytesAndTheRulesThatBuildOnOthers)
{
    const PacketUnpackRule* text = FindPacketUnpackRule(0x0BA6);
    ASSERT_NE(text, nullptr);
    auto empty = UnpackPacketFields(*text, PacketReader(PacketWriter(0x0BA6).LengthField().U32(9).Done()));
    ASSERT_EQ(empty.size(), 3u);
    EXPECT_EQ(empty[0].value, 9);
    EXPECT_EQ(empty[1].value, 0);
    EXPECT_EQ(empty[2].kind, UnpackedField::TEXT);
    EXPECT_EQ(empty[2].text, "");
    auto said = UnpackPacketFields(*FindPacketUnpackRule(0x0BA9),
                                   PacketReader(PacketWriter(0x0BA9).LengthField().U32(9).Text("hi", 2).Done()));
    EXPECT_EQ(said[1].value, 1);
    EXPECT_EQ(said[2].text, "hi");

    const auto entry = UnpackPacketFields(*FindPacketUnpackRule(0x0B05),
                                          PacketReader(PacketWriter(0x0B05).U32(11).Zero(31).Text("Ann", 24).U16(77).Done()));
    ASSERT_EQ(entry.size(), 16u);
    EXPECT_EQ(entry[0].value, 11);
    EXPECT_EQ(entry[14].text, "Ann");
    EXPECT_EQ(entry[15].value, 77);

    const auto collection = UnpackPacketFields(
        *FindPacketUnpackRule(0x0AB9), PacketReader(PacketWriter(0x0AB9).U16(1).U16(2).Zero(16).Zero(24).U8(9).Done()));
    ASSERT_EQ(collection.size(), 5u);
    EXPECT_EQ(collection[2].bytes.size(), 16u);
    EXPECT_EQ(collection[3].bytes.size(), 24u);
    EXPECT_EQ(collection[4].value, 9);

    // A packet cut short (as a fuzzed or broken stream may give) reads zeros and counts 0.
    const auto shortShop =
        UnpackPacketFields(*FindPacketUnpackRule(0x0A91), PacketReader(PacketWriter(0x0A91).LengthField().Done()));
    EXPECT_EQ(shortShop[3].value, 0);
    EXPECT_EQ(shortShop[0].value, 0);
}
