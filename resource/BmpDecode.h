#pragma once

#include "resource/DecodedImage.h"

#include <cstddef>
#include <cstdint>

// A Windows bitmap of 8 or 24 bits per pixel into opaque ARGB. With emblemOnly the
// image must be 24 x 24. Every size, offset and index is checked against the data.
// The program's own packed container ("Varnokeltrip") is recognised and refused: its
// size field is scrambled with a constant this client does not have.
bool DecodeBmp(const uint8_t* data, size_t size, bool emblemOnly, DecodedImage& out);
