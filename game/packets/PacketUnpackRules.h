#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PacketReader;

// The packets whose fields the dispatch reads itself and hands to their receive operation
// in a fixed order. Each rule lists the fields as tokens: "u8:N", "u16:N", "i16:N",
// "u32:N" (unsigned or signed values at offset N), "i32:N" (a 32-bit value widened with
// its sign), "addr:N" (the packet's bytes from offset N), "text:N" (the text at N up to its
// terminator), "textrest:N" (the text of the bytes from N to the end), "bytes:N:L" (L
// bytes at N, copied), "k:V" (the constant V), "count:K:S" (how many S-byte records follow
// a K-byte head), "rest:K" (the bytes after a K-byte head), "time" (the calendar seconds
// now) and "@0A89" (the fields of 0x0A89 first).
struct PacketUnpackRule
{
    uint16_t id;
    const char* handler;
    const char* fields;
};

extern const PacketUnpackRule kPacketUnpackRules[];
extern const size_t kPacketUnpackRuleCount;

// One field as the receive operation takes it.
struct UnpackedField
{
    enum Kind : uint8_t
    {
        VALUE,   // a number (values, constants, counts, sizes)
        ADDRESS, // records from an offset: offset and the bytes up to the packet's end
        TEXT,
        BYTES,
    };
    Kind kind = VALUE;
    int64_t value = 0;
    size_t offset = 0;
    std::string text;
    std::vector<uint8_t> bytes;
};

const PacketUnpackRule* FindPacketUnpackRule(uint16_t id);
// The fields of the rule read from the packet. Counts and sizes are taken from the
// packet's length as signed values and never fall below 0; fields past the end read 0.
std::vector<UnpackedField> UnpackPacketFields(const PacketUnpackRule& rule, const PacketReader& packet);
