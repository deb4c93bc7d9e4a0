#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Tagged records: a little-endian 16-bit tag, a 32-bit signed data length and the data.
// A group is a record of length 0 with its begin tag, the group's records, and a record
// of length 0 whose tag is the begin tag + 1. Saved item lists, window states and the
// replay's session sections are made of them.
struct TAGGED_BLOCK_HEADER
{
    static constexpr size_t kSize = 6;
    uint16_t tag = 0;
    uint32_t length = 0;
};

// One record of a parsed group: its tag and a view of its data inside the parsed range.
struct TaggedRecord
{
    uint16_t tag = 0;
    const uint8_t* data = nullptr;
    size_t length = 0;
};

// out becomes one record: the tag, the length and length bytes of data (none for 0).
void MakeTaggedBlock(std::vector<uint8_t>& out, int16_t tag, const void* data, int length);
void MakeTlvRecord(std::vector<uint8_t>& out, int16_t tag, const std::vector<uint8_t>& data);
// Appends one record to out.
void AppendTaggedBlock(std::vector<uint8_t>& out, uint16_t tag, const void* data, size_t length);
void AppendTaggedMarker(std::vector<uint8_t>& out, uint16_t tag);

// Parses the group at the start of the range: every record between the begin marker and
// the end marker (beginTag + 1) goes to *records (when given), in order. The result is
// the number of bytes used through the end marker, or the whole size when the range ends
// without one. It is -1 when the range is empty, does not start with beginTag, is larger
// than a signed 32-bit size, or holds a record whose header or data runs past its end
// or whose length is negative; the records are then not reported.
int ParseTaggedGroup(const uint8_t* data, size_t size, uint16_t beginTag, std::vector<TaggedRecord>* records);

// Restores an integer member from a record's little-endian data: a record shorter than
// the member changes only its first bytes, a longer one gives only the member's width.
template <class T>
void CopyTaggedValue(const TaggedRecord& record, T* value)
{
    static_assert(std::is_integral_v<T>, "integer members only");
    using U = std::make_unsigned_t<T>;
    auto bits = static_cast<U>(*value);
    const size_t n = record.length < sizeof(T) ? record.length : sizeof(T);
    for (size_t i = 0; i < n; ++i)
    {
        bits = static_cast<U>(bits & ~(U(0xFF) << (8 * i)));
        bits = static_cast<U>(bits | (U(record.data[i]) << (8 * i)));
    }
    *value = static_cast<T>(bits);
}

// True when the group ParseTaggedGroup read into records (using `used` bytes) ended with
// its end marker rather than with the range.
bool TaggedGroupEnded(int used, const std::vector<TaggedRecord>& records);

// A record's data as a text that ends at its first 0 byte, at most maxBytes long.
std::string TaggedText(const TaggedRecord& record, size_t maxBytes);

// Appends an integer member as a record of its width, little-endian.
template <class T>
void AppendTaggedValue(std::vector<uint8_t>& out, uint16_t tag, T value)
{
    static_assert(std::is_integral_v<T>, "integer members only");
    using U = std::make_unsigned_t<T>;
    const auto bits = static_cast<U>(value);
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    AppendTaggedBlock(out, tag, bytes, sizeof(T));
}
