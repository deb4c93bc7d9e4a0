// Ground file: parse, then read every cell, the faces they name, and every light map.
#include "resource/CGndRes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGndRes ground;
    if (!ground.LoadFromMemory(data, size))
        return 0;
    for (int i = -1; i <= ground.GetTextureCount(); ++i)
        (void)ground.GetTextureName(i);
    CGndRes::lcCell cell;
    CGndRes::lcFace face;
    for (int row = -1; row <= ground.GetHeight(); ++row)
    {
        for (int column = -1; column <= ground.GetWidth(); ++column)
        {
            if (!ground.GetCell(column, row, cell))
                continue;
            for (int32_t index : cell.face)
                if (ground.HasFace(index))
                    (void)ground.GetFace(index, face);
        }
    }
    (void)ground.GetFace(-1, face);
    (void)ground.GetFace(ground.GetFaceCount(), face);
    uint8_t lightmap[CGndRes::kLightmapBytes];
    for (int i = -1; i <= ground.GetLightmapCount(); ++i)
        (void)ground.GetLightmap(i, lightmap);
    return 0;
}
