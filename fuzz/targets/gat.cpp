// The altitude file, read both by the walk grid of the path finder and by the map's
// altitude resource; then a look at every row's ends and the heights around the map.
#include "fuzz/FuzzTargets.h"
#include "maps/CPathMap.h"
#include "resource/C3dAttr.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(gat)
{
    if (auto map = CPathMap::FromGatBytes(data, size))
    {
        for (int y = 0; y < map->GetHeight(); ++y)
        {
            (void)map->IsWalkable(0, y);
            (void)map->IsWalkable(map->GetWidth() - 1, y);
        }
    }
    C3dAttr attr;
    if (attr.LoadFromMemory(data, size))
    {
        // A map of no rows may still claim billions of columns: no int product here.
        const float w = static_cast<float>(attr.GetWidth()) * C3dAttr::kCellSize;
        const float h = static_cast<float>(attr.GetHeight()) * C3dAttr::kCellSize;
        for (float x : {-w, -w / 2, 0.0f, w / 2 - 0.1f, w})
            for (float z : {-h, -h / 2, 0.0f, h / 2 - 0.1f, h})
            {
                (void)attr.GetHeight(x, z);
                (void)attr.GetCellType(x, z);
            }
        float low = 0.0f;
        float high = 0.0f;
        attr.GetHeightRange({-1, -1, attr.GetWidth(), attr.GetHeight()}, low, high);
        (void)attr.GetCellTypes();
    }
    return 0;
}
