#pragma once

#include "3dlib/CTextDC.h"

#include <cstdint>

// Text written straight on the back buffer (the date stamp of screenshots, a corner
// line of the window manager), in font 0 at height 12.
int32_t DrawTextOnBackBuffer(int32_t x, int32_t y, const char* text, uint32_t colorref);
// The pixel size of text (length 0: up to the terminator) in a font; (0, 0) for a null
// or empty text.
SIZE MeasureText(SIZE* out, const char* text, int32_t length, int32_t fontIndex, int32_t height, int32_t flag);
