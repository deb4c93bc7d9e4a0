#pragma once

#include <cstdint>
#include <string>

class UIWindow;

// What the controls ask of the current mode (nothing happens while there is none).

// The mode's shared tooltip balloon at a screen point: text colour (COLORREF, -1 for the
// default white), colour-code flag, conversion flag.
void ShowModeBalloon(const std::string& text, int x, int y, uint32_t colour, bool colourCodes, bool convert);
// The balloon at the window's own point (dx, dy) made absolute.
void ShowModeBalloonAt(const UIWindow& window, int dx, int dy, const std::string& text, uint32_t colour);
void SetModeCursor(int cursorType);
// The mode's message handler; 0 without a mode.
int SendModeMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0);
