#pragma once

#include "maps/CPathMap.h"
#include "platform/system/TestAccess.h"

#include <cstddef>

template <> struct TestAccess<CPathMap>
{
    // Opens or blocks one cell; a cell outside the map is ignored.
    static void SetWalkable(CPathMap& map, int x, int y, bool walkable)
    {
        if (map.IsInside(x, y))
            map.m_walkable[static_cast<size_t>(y) * map.m_width + x] = walkable ? 1 : 0;
    }
};
