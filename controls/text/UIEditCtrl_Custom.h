#pragma once

#include "controls/text/UIEditCtrl2.h"

#include <cstdint>
#include <string>

// An edit box whose text the owner places: a margin, a vertical offset, bold, and left,
// right or centred alignment. The text is drawn from its start, not scrolled; the caret
// scrolling leaves 12 pixels of room. Enter moves the focus on as in UIEditCtrl2.
class UIEditCtrl_Custom : public UIEditCtrl2
{
public:
    enum Alignment
    {
        LEFT = 0,
        RIGHT = 1,
        CENTRED = 2,
    };

    // The text at its place; the parent is redrawn after it while the start is fixed.
    void DrawText() override;
    // Cuts as the base does; the language object gets the cut text without the blank
    // that stands in for a cut double-byte character.
    void LimitTextLength() override;

    // Where the text starts for its alignment.
    int TextStartX(const std::string& shown);

    uint8_t m_bold = 0;
    int32_t m_xMargin = 0;
    int32_t m_yOffset = 0;
    int32_t m_alignment = LEFT;

protected:
    int CaretRoom() const override { return m_width - 12; }
    bool MeasuresBold() const override { return m_bold != 0; }

private:
    // The text once, or in the text colour and then the outline colour one pixel left.
    void DrawShown(int x, int y, const std::string& shown);
    // A focused box: the text from the language object with its selection, composition
    // box or caret.
    void DrawFocused(int y);
};
