#pragma once

#include <cstdint>
#include <string>

// The two balloons the current mode shows and hides through the shell: kind 0 the
// tooltip balloon (a UITransBalloonText), kind 1 the picture balloon (a UIIMGBalloon).
// Each is made on first use and added to the window manager's list; a balloon the
// manager has let go of (every window removed at a mode change) is made again.
class UIModeBalloons
{
public:
    // Sets the text (the picture name for kind 1), the text colour (0x00RRGGBB) and the
    // colour-code flag, brings the balloon to the top and reports its size; false when
    // it cannot be made (a picture that does not load, an empty text, an unknown kind).
    static bool Show(int kind, const std::string& text, uint32_t rgb, uint8_t colourCodes, int& width,
                     int& height);
    // 1 when the balloon was moved, 0 when there is none.
    static int Move(int kind, int x, int y);
    static void Remove(int kind);
};
