#pragma once

#include "platform/gfx/NPixelFormat.h"

#include <cstdint>

// Packing of 0xAARRGGBB into the 16-bit texel layouts (low bits dropped).
inline uint16_t PackR5G6B5(uint32_t v)
{
    return static_cast<uint16_t>(platform::NPixel::FromArgb(platform::NPixelFormat::R5G6B5, v));
}

// The alpha bit is the top bit of the alpha byte.
inline uint16_t PackA1R5G5B5(uint32_t v)
{
    return static_cast<uint16_t>(platform::NPixel::FromArgb(platform::NPixelFormat::A1R5G5B5, v));
}

inline uint16_t PackA4R4G4B4(uint32_t v)
{
    return static_cast<uint16_t>(platform::NPixel::FromArgb(platform::NPixelFormat::A4R4G4B4, v));
}
