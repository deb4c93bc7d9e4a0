#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// A message box drawn by the program itself in a window of its own, with a font that
// has the Korean characters (the system's box font of X11 has none). The text is UTF-8;
// lines are split at line feeds, and a line too wide for the box at its last space that
// fits. The box waits for a button click, Enter (the first
// button), Escape or the close button (Cancel or No when the box has one, else its
// first button).
class MessageBoxWindow
{
public:
    struct Button
    {
        int id;
        std::string label;
    };

    // Where the box puts its parts, in pixels of the box's client area.
    struct Layout
    {
        int width = 0, height = 0;
        int textX = 0, textY = 0, lineHeight = 0;
        struct Rect
        {
            int x, y, w, h;
        };
        std::vector<Rect> buttons;
    };

    // The buttons of a box's flags (MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL).
    static std::vector<Button> ButtonsOf(uint32_t flags);
    // The answer of Escape and of closing the window.
    static int EscapeAnswer(uint32_t flags);
    // The layout for text lines of those widths and a font of that cell height.
    static Layout Arrange(const std::vector<int>& lineWidths, int cellHeight, size_t buttonCount);
    // The button id under a point of the client area, 0 when none.
    static int ButtonAt(const Layout& layout, const std::vector<Button>& buttons, int x, int y);

    // The box's picture (0x00RRGGBB, layout.width x layout.height) with its text and
    // buttons; empty when no font can be had.
    static std::vector<uint32_t> Render(const std::string& text, uint32_t flags, Layout& layout);

    // Shows the box and waits; 0 when it cannot be shown (no display, no font).
    static int Show(const std::string& text, const std::string& title, uint32_t flags);
};

} // namespace platform
