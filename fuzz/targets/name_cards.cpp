// The name cards of a replay: the input is one block as the replay stores it. A block the
// holder takes is written out again, read back and written once more: the two writings
// must agree and be as long as the block read (only the order of the cards may differ).
// A refused block must leave no card.
#include "actor/CActorNameCardHolder.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(name_cards)
{
    CActorNameCardHolder holder;
    const int read = holder.Deserialize(data, size);
    if (read < 0)
    {
        if (holder.CardCount() != 0 || holder.LastError().empty())
            __builtin_trap();
        return 0;
    }
    if (static_cast<size_t>(read) != size)
        __builtin_trap();

    std::vector<uint8_t> first;
    if (holder.Serialize(first) != static_cast<int>(first.size()) || first.size() != size)
        __builtin_trap();
    CActorNameCardHolder copy;
    if (copy.Deserialize(first) != static_cast<int>(first.size()) || copy.CardCount() != holder.CardCount())
        __builtin_trap();
    std::vector<uint8_t> second;
    copy.Serialize(second);
    if (second != first)
        __builtin_trap();
    return 0;
}
