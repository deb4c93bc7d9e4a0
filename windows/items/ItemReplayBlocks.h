#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The item windows' replay state: blocks of a 16-bit tag and a 32-bit length
// (little-endian) followed by that many bytes. A window's state starts with its own first
// tag; the reader takes the blocks after it and refuses bytes where a header or its data
// would pass the end (counted in 64 bits), so a restore never reads outside the state.
class ItemReplayBlocks
{
public:
    struct Block
    {
        int16_t tag = 0;
        // Where the block's data starts in the bytes, and its length.
        size_t offset = 0;
        uint32_t length = 0;
    };

    static constexpr size_t kHeader = 6;

    // The blocks after the first header, which must carry firstTag; false (out emptied)
    // when the bytes break the rules.
    static bool Read(const uint8_t* data, size_t size, int16_t firstTag, std::vector<Block>* out);
    // A header with its data appended to out.
    static void Append(std::vector<uint8_t>& out, int16_t tag, const std::vector<uint8_t>& data = {});
};
