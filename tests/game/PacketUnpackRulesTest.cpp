#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/packets/PacketCase.h"
#include "game/packets/PacketUnpackRules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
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

namespace
{

// The arguments each unpacked packet hands its handler, as the protocol lists them:
// uint32(N) uint16(N) int16(N) uint8(N) int32(N) values at offset N, =V a constant,
// addr(N) the records from N, text(N) the text at N, textrest(N) the text of the bytes
// from N to the end, bytes(N,L) L bytes at N, count(K,S) the S-byte records after a
// K-byte head, rest(K) the bytes after it, time the calendar seconds. A negative length
// is a variable packet's minimum.
struct ProtocolRow
{
    uint16_t id;
    int length;
    const char* arguments;
};
const ProtocolRow kProtocolRows[] = {
        {0x0088, 10, "uint32(2) uint16(6) uint16(8) =0"},
        {0x08CD, 10, "uint32(2) uint16(6) uint16(8) =1"},
        {0x008A, 29, "uint32(2) uint32(6) uint32(10) uint32(14) uint32(18) int16(22) uint16(24) uint8(26) int16(27) =0"},
        {0x02E1, 33, "uint32(2) uint32(6) uint32(10) uint32(14) uint32(18) uint32(22) uint16(26) uint8(28) uint32(29) =0"},
        {0x08C8, 34, "uint32(2) uint32(6) uint32(10) uint32(14) uint32(18) uint32(22) uint16(27) uint8(29) uint32(30) uint8(26)"},
        {0x00B1, 8, "uint16(2) int32(4)"},
        {0x011A, 15, "uint16(2) int16(4) uint32(10) uint32(6) uint8(14)"},
        {0x09CB, 17, "uint16(2) uint32(4) uint32(12) uint32(8) uint8(16)"},
        {0x0137, 6, "time uint16(2) uint16(4) =0 =0"},
        {0x09E5, 18, "uint32(10) uint16(2) uint16(4) uint32(14) uint32(6)"},
        {0x01D0, 8, "uint32(2) uint16(6)"},
        {0x0990, 41, "uint16(2) uint16(4) uint32(6) uint8(10) uint8(11) uint8(12) bytes(13,16) uint32(29) uint8(33) uint8(34) uint32(35) uint16(39)"},
        {0x0999, 11, "uint8(10) uint16(2) uint16(8) uint32(4)"},
        {0x099A, 9, "uint8(8) uint32(4) uint16(2)"},
        {0x09DF, 7, "uint8(2) uint32(3)"},
        {0x0A23, -22, "uint32(4) uint32(8) uint16(12) uint32(14) uint32(18) addr(22)"},
        {0x0A24, 66, "uint32(2) uint16(6) uint32(8) uint32(12) uint32(16) uint8(20) addr(21) uint32(61) uint8(65)"},
        {0x0A26, 7, "uint8(2) uint32(3)"},
        {0x0A2F, 7, "uint8(2) uint32(3)"},
        {0x0A3A, 12, "uint16(2) uint32(4) uint32(8)"},
        {0x0A41, 18, "uint32(2) uint16(6) int16(8) uint16(10) uint16(12) uint32(14)"},
        {0x0A4B, 22, "addr(2) uint16(18) uint16(20)"},
        {0x0A4C, 28, "addr(2) uint16(18) uint16(20) uint32(22) uint16(26)"},
        {0x0A51, 34, "uint32(2) uint16(6) uint16(8) addr(10)"},
        {0x0A58, 8, "uint16(2) addr(4)"},
        {0x0A59, -8, "addr(4) addr(8) rest(8)"},
        {0x0A5B, 7, "uint8(2) uint32(3)"},
        {0x0A6A, 12, "uint32(2) uint16(6) addr(8)"},
        {0x0A6B, -8, "addr(4) addr(8) rest(8)"},
        {0x0A6D, -4, "count(4,4) addr(4)"},
        {0x0A6F, -10, "uint16(4) uint32(6) addr(10)"},
        {0x0A7E, -5, "uint8(4) count(5,2) addr(5)"},
        {0x0A81, 4, "uint8(2) uint8(3)"},
        {0x0A89, 61, "uint32(2) uint32(6) uint16(10) uint16(12) uint8(14) uint16(15) uint32(17) uint32(21) uint16(25) uint16(27) uint16(29) uint16(31) uint16(33) uint16(35) text(37)"},
        {0x0B05, 63, "uint32(2) uint32(6) uint16(10) uint16(12) uint8(14) uint16(15) uint32(17) uint32(21) uint16(25) uint16(27) uint16(29) uint16(31) uint16(33) uint16(35) text(37) uint16(61)"},
        {0x0A8D, -17, "uint32(4) uint32(8) uint8(12) count(17,63) uint32(13) addr(17)"},
        {0x0A91, -25, "uint32(4) uint32(8) uint8(12) count(25,11) uint32(13) addr(25) uint32(17) uint32(21)"},
        {0x0A95, 4, "uint8(2) uint8(3)"},
        {0x0AA2, -7, "uint16(4) count(7,9) addr(7) uint8(6)"},
        {0x0AA8, 5, "uint8(2) uint8(3) uint8(4)"},
        {0x0AA9, -4, "count(4,34) addr(4)"},
        {0x0AAB, -5, "uint8(4) count(5,29) addr(5)"},
        {0x0AB9, 47, "uint16(2) uint16(4) bytes(6,16) bytes(22,24) uint8(46)"},
        {0x0B13, 48, "uint16(2) uint8(4) uint16(5) bytes(7,16) bytes(23,24) uint8(47)"},
        {0x0ADA, 32, "addr(2) uint32(26) uint8(30) uint8(31)"},
        {0x0ADC, 6, "uint8(2) uint8(3) uint8(4) uint8(5)"},
        {0x0AE2, 7, "uint8(2) uint32(3)"},
        {0x0AFB, -4, "count(4,4) addr(4)"},
        {0x0B09, -5, "uint8(4) count(5,34) addr(5)"},
        {0x0B0A, -5, "uint8(4) count(5,67) addr(5)"},
        {0x0B0B, 4, "uint8(2) uint8(3)"},
        {0x0B25, 6, "uint8(4) uint16(2) uint8(5)"},
        {0x0B2B, 11, "uint8(2) uint32(3) uint32(7)"},
        {0x0B2D, 11, "uint8(2) uint32(3) uint32(7)"},
        {0x0B30, -4, "count(4,4) addr(4)"},
        {0x0B36, -14, "uint16(4) uint32(6) uint32(10) addr(14) rest(14)"},
        {0x0B47, 14, "uint32(10) uint32(2) uint32(6)"},
        {0x0B54, 8, "uint16(2) uint32(4)"},
        {0x0B68, 12, "uint32(2) uint32(6) uint16(10)"},
        {0x0B6E, 14, "uint32(2) uint32(6) uint32(10)"},
        {0x0B8D, -5, "uint8(4) count(5,16) addr(5)"},
        {0x0B8E, 18, "uint32(2) uint32(6) uint32(10) uint32(14)"},
        {0x0B92, 5, "uint8(4) uint16(2)"},
        {0x0B94, 14, "uint32(2) uint32(6) uint32(10)"},
        {0x0B95, -4, "count(4,8) addr(4)"},
        {0x0B96, 26, "text(2)"},
        {0x0B9A, 11, "uint8(2) uint32(3) uint32(7)"},
        {0x0BA6, -8, "uint32(4) =0 textrest(8)"},
        {0x0BA9, -8, "uint32(4) =1 textrest(8)"},
        {0x0BAA, 22, "uint32(2) uint32(6) uint32(10) uint32(14) uint32(18)"},
        {0x0BAB, 22, "uint32(2) uint32(6) uint32(10) uint32(14) uint32(18)"},
};

// A packet of the row's length (a variable one 3 x 34 bytes past its minimum, its length
// field set) whose byte i is never 0 and differs from its neighbours; with the high bits
// set every signed field reads negative.
std::vector<uint8_t> PatternPacket(const ProtocolRow& row, bool highBits)
{
    const size_t size = row.length > 0 ? static_cast<size_t>(row.length) : static_cast<size_t>(-row.length) + 3 * 34;
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 37 % 251 + 1) | (highBits ? 0x80 : 0));
    bytes[0] = static_cast<uint8_t>(row.id & 0xFF);
    bytes[1] = static_cast<uint8_t>(row.id >> 8);
    if (row.length < 0)
    {
        bytes[2] = static_cast<uint8_t>(size & 0xFF);
        bytes[3] = static_cast<uint8_t>(size >> 8);
    }
    return bytes;
}

// What the handler must receive, read from the packet by the protocol's own words.
std::string ExpectedArguments(const ProtocolRow& row, const std::vector<uint8_t>& b)
{
    const auto le = [&b](size_t at, size_t n) {
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(at + i < b.size() ? b[at + i] : 0) << (8 * i);
        return v;
    };
    const auto text = [&b](size_t at, size_t end) {
        std::string t;
        for (size_t i = at; i < end && i < b.size() && b[i] != 0; ++i)
            t += static_cast<char>(b[i]);
        return t;
    };
    const auto len = static_cast<int64_t>(b.size());
    std::istringstream in(row.arguments);
    std::ostringstream out;
    std::string a;
    while (in >> a)
    {
        unsigned n = 0, m = 0;
        if (std::sscanf(a.c_str(), "uint32(%u)", &n) == 1)
            out << le(n, 4);
        else if (std::sscanf(a.c_str(), "uint16(%u)", &n) == 1)
            out << le(n, 2);
        else if (std::sscanf(a.c_str(), "int16(%u)", &n) == 1)
            out << static_cast<int16_t>(le(n, 2));
        else if (std::sscanf(a.c_str(), "uint8(%u)", &n) == 1)
            out << le(n, 1);
        else if (std::sscanf(a.c_str(), "int32(%u)", &n) == 1)
            out << static_cast<int32_t>(le(n, 4));
        else if (std::sscanf(a.c_str(), "=%u", &n) == 1)
            out << n;
        else if (std::sscanf(a.c_str(), "addr(%u)", &n) == 1)
            out << "@" << n;
        else if (std::sscanf(a.c_str(), "textrest(%u)", &n) == 1 || std::sscanf(a.c_str(), "text(%u)", &n) == 1)
            out << "'" << text(n, b.size()) << "'";
        else if (std::sscanf(a.c_str(), "bytes(%u,%u)", &n, &m) == 2)
            out << "[" << n << "+" << m << ":" << le(n, 4) << "]";
        else if (std::sscanf(a.c_str(), "count(%u,%u)", &n, &m) == 2)
            out << (len - n) / m;
        else if (std::sscanf(a.c_str(), "rest(%u)", &n) == 1)
            out << len - n;
        else if (a == "time")
            out << "time";
        else
            out << "?" << a;
        out << " ";
    }
    return out.str();
}

// What the rule hands over, written the same way.
std::string UnpackedArguments(const ProtocolRow& row, const std::vector<UnpackedField>& fields)
{
    std::istringstream in(row.arguments);
    std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    std::ostringstream out;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        const UnpackedField& f = fields[i];
        const bool time = i < words.size() && words[i] == "time";
        switch (f.kind)
        {
        case UnpackedField::VALUE:
            if (time)
                out << "time";
            else
                out << f.value;
            break;
        case UnpackedField::ADDRESS: out << "@" << f.offset; break;
        case UnpackedField::TEXT: out << "'" << f.text << "'"; break;
        case UnpackedField::BYTES:
        {
            uint64_t v = 0;
            for (size_t k = 0; k < 4 && k < f.bytes.size(); ++k)
                v |= static_cast<uint64_t>(f.bytes[k]) << (8 * k);
            out << "[" << f.offset << "+" << f.bytes.size() << ":" << v << "]";
            break;
        }
        }
        out << " ";
    }
    return out.str();
}

} // namespace

// Every one of the unpacked packets hands its handler the protocol's arguments in the
// protocol's order: one slip of an offset, a width, a sign or the order shows here.
TEST(PacketUnpackRules, EveryUnpackedPacketHandsTheProtocolsArgumentsInOrder)
{
    EXPECT_EQ(std::size(kProtocolRows), kPacketUnpackRuleCount);
    for (const ProtocolRow& row : kProtocolRows)
    {
        SCOPED_TRACE(row.id);
        const PacketUnpackRule* rule = FindPacketUnpackRule(row.id);
        ASSERT_NE(rule, nullptr);
        for (bool highBits : {false, true})
        {
            const std::vector<uint8_t> bytes = PatternPacket(row, highBits);
            EXPECT_EQ(UnpackedArguments(row, UnpackPacketFields(*rule, PacketReader(bytes))),
                      ExpectedArguments(row, bytes))
                << row.arguments;
        }
    }
}
