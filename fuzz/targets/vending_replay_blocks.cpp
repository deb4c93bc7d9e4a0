// The replay state of the shop windows players run (the set-up, own, browsed and purchase
// windows and the partner lists): every first tag they accept, and the 32-bit limit a
// buying store's block carries, read only when its four bytes are inside the state.
#include "fuzz/FuzzTargets.h"
#include "windows/items/ItemReplayBlocks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(vending_replay_blocks)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    for (int16_t first : {int16_t{21000}, int16_t{21050}, int16_t{21100}, int16_t{21150}, int16_t{21200},
                          int16_t{21250}, int16_t{21300}, int16_t{21350}, int16_t{21400}})
        if (ItemReplayBlocks::Read(data, size, first, &blocks))
        {
            uint32_t limit = 0;
            for (const ItemReplayBlocks::Block& block : blocks)
            {
                if (block.offset > size || block.length > size - block.offset)
                    __builtin_trap();
                if ((block.tag == 21052 || block.tag == 21253) && block.length >= 4)
                    for (size_t i = 0; i < 4; ++i)
                        limit |= static_cast<uint32_t>(data[block.offset + i]) << (8 * i);
            }
            (void)limit;
        }
    return 0;
}
