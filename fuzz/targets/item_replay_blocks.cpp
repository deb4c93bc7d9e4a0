// The item windows' replay blocks: the reader every restore of their state goes through.
// No block it accepts may reach past the bytes it was given.
#include "fuzz/FuzzTargets.h"
#include "windows/items/ItemReplayBlocks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(item_replay_blocks)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    for (int16_t first : {int16_t{20700}, int16_t{20750}, int16_t{20800}, int16_t{20900}})
        if (ItemReplayBlocks::Read(data, size, first, &blocks))
        {
            unsigned sum = 0;
            for (const ItemReplayBlocks::Block& block : blocks)
            {
                if (block.offset > size || block.length > size - block.offset)
                    __builtin_trap();
                for (uint32_t i = 0; i < block.length; ++i)
                    sum += data[block.offset + i];
            }
            (void)sum;
        }
    return 0;
}
