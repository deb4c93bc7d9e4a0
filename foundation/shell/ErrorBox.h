#pragma once

#include <cstdint>

// The common error box, titled "Error". The display is first flipped to a surface the
// desktop can show, so the box is visible in full screen. Returns the box's answer.
int ShowErrorBox(const char* text, uint32_t boxType = 0);
// Shows a number as "%d\n" with an OK button.
int ShowErrorBox(int value);
