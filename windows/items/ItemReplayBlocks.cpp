#include "windows/items/ItemReplayBlocks.h"

namespace ItemReplayBlocksParts
{

int16_t BlockTagAt(const uint8_t* data, size_t at)
{
    return static_cast<int16_t>(static_cast<uint16_t>(data[at] | (data[at + 1] << 8)));
}

uint32_t BlockLengthAt(const uint8_t* data, size_t at)
{
    return static_cast<uint32_t>(data[at]) | (static_cast<uint32_t>(data[at + 1]) << 8) |
           (static_cast<uint32_t>(data[at + 2]) << 16) | (static_cast<uint32_t>(data[at + 3]) << 24);
}

} // namespace ItemReplayBlocksParts

using namespace ItemReplayBlocksParts;

bool ItemReplayBlocks::Read(const uint8_t* data, size_t size, int16_t firstTag, std::vector<Block>* out)
{
    if (out)
        out->clear();
    if (!data || size < kHeader || BlockTagAt(data, 0) != firstTag)
        return false;
    std::vector<Block> blocks;
    uint64_t at = kHeader;
    while (at < size)
    {
        if (at + kHeader > size)
            return false;
        Block block;
        block.tag = BlockTagAt(data, static_cast<size_t>(at));
        block.length = BlockLengthAt(data, static_cast<size_t>(at) + 2);
        block.offset = static_cast<size_t>(at + kHeader);
        if (at + kHeader + block.length > size)
            return false;
        blocks.push_back(block);
        at += kHeader + block.length;
    }
    if (out)
        *out = std::move(blocks);
    return true;
}

void ItemReplayBlocks::Append(std::vector<uint8_t>& out, int16_t tag, const std::vector<uint8_t>& data)
{
    const auto t = static_cast<uint16_t>(tag);
    const auto n = static_cast<uint32_t>(data.size());
    const uint8_t header[kHeader] = {static_cast<uint8_t>(t), static_cast<uint8_t>(t >> 8), static_cast<uint8_t>(n),
                                     static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                                     static_cast<uint8_t>(n >> 24)};
    out.insert(out.end(), header, header + kHeader);
    out.insert(out.end(), data.begin(), data.end());
}
