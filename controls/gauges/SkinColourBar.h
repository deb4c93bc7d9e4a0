#pragma once

class UIWindow;

// The flat bars in the skin's colours (the colour chip's frame, empty and fill pixels)
// with their share shown in a balloon while the mouse rests on them.
namespace SkinColourBar
{

// The frame and the empty inside; then, when filling, fillWidth pixels in red while low
// or in the chip's fill colour.
void Draw(UIWindow& bar, bool fill, int fillWidth, bool low);
// The share with one decimal, truncated ("45.6 %"), 16 pixels above the bar.
void ShowShare(const UIWindow& bar, double ratio);

} // namespace SkinColourBar
