#pragma once

#include "world/C3dGround.h"

#include <cstddef>
#include <cstdint>
#include <vector>

template <> struct TestAccess<C3dGround>
{
    // Whether the tile is marked as hiding the player.
    static bool IsTileMarked(const C3dGround& ground, int tileX, int tileY)
    {
        const C3dGround::Tile* tile = ground.TileAt(tileX, tileY);
        return tile && ground.m_marked[static_cast<size_t>(tile - ground.m_tiles.data())] != 0;
    }

    // The tiles of plane p that show water, row-major tile numbers.
    static const std::vector<int32_t>& GetWaterTiles(const C3dGround& ground, size_t plane)
    {
        static const std::vector<int32_t> none;
        return plane < ground.m_waterTiles.size() ? ground.m_waterTiles[plane] : none;
    }
};
