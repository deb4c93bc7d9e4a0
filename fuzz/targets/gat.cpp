// The altitude-file reader of the walk grid, then a look at every row's ends.
#include "world/CPathMap.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto map = CPathMap::FromGatBytes(data, size);
    if (!map)
        return 0;
    for (int y = 0; y < map->GetHeight(); ++y)
    {
        (void)map->IsWalkable(0, y);
        (void)map->IsWalkable(map->GetWidth() - 1, y);
    }
    return 0;
}
