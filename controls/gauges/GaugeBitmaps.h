#pragma once

#include <cstdint>

class UIWindow;

// The "gze" pictures of the bitmap bars under the interface folder.
namespace GaugeBitmaps
{
// The left, middle and right pieces of the tiled background, tiled across the width;
// nothing unless all three load.
void DrawTiledBackground(UIWindow& bar, int width);
// The filled run of a colour ("red" or "blue"): the left piece, count middle pieces a
// pixel apart from x 4, and the right piece after them.
void DrawFilledRun(UIWindow& bar, const char* colour, int count);
// The fill of current over maximum (red below a quarter) and the two numbers centred over
// it; nothing with a maximum of 0, and nothing at ratio 0 unless drawAtZero.
void DrawValueRun(UIWindow& bar, int64_t current, int64_t maximum, bool drawAtZero);
} // namespace GaugeBitmaps
