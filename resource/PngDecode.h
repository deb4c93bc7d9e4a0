#pragma once

#include "resource/DecodedImage.h"

#include <cstddef>
#include <cstdint>

// The largest picture decoded, in pixels (8192 x 8192).
constexpr size_t kMaxPngPixels = size_t{1} << 26;

// A PNG image through libpng into ARGB with real alpha: palette and grey images are
// expanded, 16-bit channels stripped, transparency chunks become alpha and images
// without alpha get 255.
bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out);
