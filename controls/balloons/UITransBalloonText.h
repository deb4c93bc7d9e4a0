#pragma once

#include "controls/balloons/UIBalloonText.h"

#include <cstdint>
#include <string>
#include <vector>

// The common balloon: lines with their own colours, an optional special font and colour
// codes, over a translucent box the window manager draws behind it. It sizes itself to
// its lines: 6 pixels of margin left and right, 4 above every line.
class UITransBalloonText : public UIBalloonText
{
public:
    void Resize(int cx, int cy) override;
    void Move(int x, int y) override;
    bool GetBackgroundBox(UIBackgroundBox& box) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    void AddLine(const char* text);
    void AddColorLine(const char* text, uint32_t colour);
    void SetColorLine(const char* text, uint32_t colour);
    // Nothing for an empty text; otherwise the lines (not their colours) become the text
    // split at maxBytes.
    void SetText(const char* text, int maxBytes);
    // index -1 is the last line; an empty line is not replaced. No new layout.
    void SetLine(const char* text, int index);
    // A copy of line index; "" when there is no such line.
    std::string GetLine(int index) const;
    void SetFontSize(int height);
    void SetBoxColor(uint32_t argb) { m_box.argb = argb; }

    // The font type of the style (styles 1 to 9 are the special fonts) and the height
    // the lines are drawn at.
    int FontType() const;
    // The font type of a font style: 1 to 9 the special fonts, any other style type 0.
    static int StyleFontType(int style);
    int DrawHeight() const;

    int16_t m_fontStyle = 0;
    UIBackgroundBox m_box;
    std::vector<uint32_t> m_lineColors;
    uint32_t m_borderColor = 0x5C5C5C;

protected:
    void Layout();
    uint32_t LineColour(size_t i) const;
    // Draws line i at (x, y) as every balloon draws its lines: in its colour, with colour
    // codes or a shadow; answers the height the line takes.
    int DrawLine(size_t i, int x, int y);
    void CopyBox();
};
