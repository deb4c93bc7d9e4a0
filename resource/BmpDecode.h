#pragma once

#include "resource/DecodedImage.h"

#include <cstddef>
#include <cstdint>

// The program's own packed bitmap container ("Varnokeltrip") stores its size as
// (((width << 16) | (height + 1)) + this key) * 2.
constexpr uint32_t kPackedBmpSizeKey = 0x2B4D6F81u;

// A Windows bitmap of 8 or 24 bits per pixel, or the packed container, into opaque ARGB.
// With emblemOnly the image must be 24 x 24. Every size, offset and index is checked
// against the data.
bool DecodeBmp(const uint8_t* data, size_t size, bool emblemOnly, DecodedImage& out);
