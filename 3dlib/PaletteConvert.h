#pragma once

#include <cstdint>

// Palette entries (red, green, blue, unused) to 32-bit values holding A1R5G5B5 with the
// alpha bit set; magenta (red >= 254, green <= 3, blue >= 254) becomes 0x0421 with the
// alpha bit clear, so it draws transparent.
void ConvertPalette(uint32_t* out, const uint8_t* rgbx, int count);
