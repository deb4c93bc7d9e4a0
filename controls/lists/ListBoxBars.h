#pragma once

class UIScrollBar;
class UIWindow;

// The two scroll bars every list box keeps as children: the vertical one along the right
// edge, the horizontal one along the bottom, both the bar's thickness (13) across.

// Creates both bars (already constructed in their skins), sizes, places and adds them.
void MakeListBars(UIWindow& box, UIScrollBar* vertical, UIScrollBar* horizontal, int width, int height);
// Re-places both bars after the box took a new size.
void PlaceListBars(UIScrollBar* vertical, UIScrollBar* horizontal, int width, int height);
// The vertical range of a list: scrollable while the lines pass the visible rows, the
// maximum then count - visible + reserved; the bar gets the total and the page, and its
// position is lowered to the maximum. Answers the scrollable flag.
int UpdateListRange(UIScrollBar* vertical, int count, int visible, int reserved);
