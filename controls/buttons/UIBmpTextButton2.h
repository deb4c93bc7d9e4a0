#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <cstdint>
#include <string>
#include <vector>

// A bitmap button carrying any number of text lines, each placed, sized and coloured on
// its own, all recoloured by the button state; disabled, every line is grey.
class UIBmpTextButton2 : public UIBitmapButton
{
public:
    static constexpr int kCentred = -1000;

    struct TextLine
    {
        std::string text;
        int32_t x = 0; // -1000 centres the line across
        int32_t y = 0; // -1000 centres it up and down
        int32_t fontHeight = 12;
        bool bold = false;
        uint32_t colour = 0;
        bool shadow = false;
    };

    void OnDraw() override;

    // Replaces line index when it exists, else appends the line; no redraw.
    void SetTextLine(const TextLine& line, int index);
    // Replaces the text of line index when it exists; redraws in any case.
    void SetLineText(const char* text, int index);

    std::vector<TextLine> m_lines;
};
