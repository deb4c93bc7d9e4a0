// Ground file: parse, then read every cell, the faces they name, and every light map.
#include "fuzz/FuzzTargets.h"
#include "resource/CGndRes.h"

#include <cstddef>
#include <cstdint>
#include <utility>

VELKARIS_FUZZ_TARGET(gnd)
{
    CGndRes ground;
    if (!ground.LoadFromMemory(data, size))
        return 0;
    for (int i = -1; i <= ground.GetTextureCount(); ++i)
        (void)ground.GetTextureName(i);
    CGndRes::lcCell cell;
    CGndRes::lcFace face;
    // A grid of no columns may still claim millions of rows: walk the cells there are.
    const int rows = ground.GetWidth() > 0 ? ground.GetHeight() : 0;
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < ground.GetWidth(); ++column)
        {
            if (!ground.GetCell(column, row, cell))
                __builtin_trap();
            for (int32_t index : cell.face)
                if (ground.HasFace(index))
                    (void)ground.GetFace(index, face);
        }
    }
    for (auto [column, row] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{ground.GetWidth(), 0},
                               std::pair{0, ground.GetHeight()}})
        if (ground.GetCell(column, row, cell))
            __builtin_trap();
    (void)ground.GetFace(-1, face);
    (void)ground.GetFace(ground.GetFaceCount(), face);
    uint8_t lightmap[CGndRes::kLightmapBytes];
    for (int i = -1; i <= ground.GetLightmapCount(); ++i)
        (void)ground.GetLightmap(i, lightmap);
    return 0;
}
