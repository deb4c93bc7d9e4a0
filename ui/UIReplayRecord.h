#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One UI record of a replay as the recorder takes it: the mark 2222, the record's kind
// and its length (16 bits each), then its fields; little-endian throughout.
class UIReplayRecord
{
public:
    explicit UIReplayRecord(uint16_t kind);

    UIReplayRecord& U16(uint16_t value);
    UIReplayRecord& I32(int32_t value);
    UIReplayRecord& Byte(uint8_t value);
    UIReplayRecord& Raw(const void* data, size_t size);
    // A text field of width bytes: cut there (then not terminated), else zero-filled.
    UIReplayRecord& Text(const char* text, size_t width);
    // Zero bytes up to size.
    UIReplayRecord& PadTo(size_t size);

    size_t Size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Data() const { return m_bytes; }

    // Fills in the length and hands the record to the recorder; answers the length.
    // A record longer than its 16-bit length field is never written (0).
    int Write(bool stamped);

private:
    std::vector<uint8_t> m_bytes;
};
