#pragma once

#include "resource/DecodedImage.h"

#include <cstddef>
#include <cstdint>

// A Targa image of type 2 (true colour) or 10 (run-length true colour), rows stored
// bottom first; 32 bits keep their alpha, other depths read 3 bytes with alpha 255.
// Runs never write past the image; data that end early are refused.
bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& out);
