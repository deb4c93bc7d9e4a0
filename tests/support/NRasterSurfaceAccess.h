#pragma once

#include "platform/gfx/NRasterSurface.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <cstring>
#include <vector>

// The pixels a surface holds once its queued work is drawn, as the tests compare them.
template <>
struct TestAccess<platform::NRasterSurface>
{
    using NRasterSurface = platform::NRasterSurface;

    // A depth surface's value at a pixel.
    static float GetDepth(const NRasterSurface& surface, int32_t x, int32_t y)
    {
        const uint32_t raw = surface.GetRaw(x, y);
        float depth;
        std::memcpy(&depth, &raw, 4);
        return depth;
    }
    // The whole level as 0xAARRGGBB, row by row.
    static std::vector<uint32_t> ReadArgb(const NRasterSurface& surface, int32_t level = 0)
    {
        std::vector<uint32_t> out;
        const int32_t width = surface.Width(level), height = surface.Height(level);
        out.reserve(static_cast<size_t>(width > 0 ? width : 0) *
                    static_cast<size_t>(height > 0 ? height : 0));
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                out.push_back(surface.GetArgb(x, y, level));
        return out;
    }
};
