#pragma once

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/StateCaption.h"

#include <string>
#include <vector>

// A bitmap button with one caption whose place, size, colour and shadow may be styled
// per state (0 normal, 1 mouse over, 2 pressed, 3 disabled); a state without a style
// draws the caption centred in the basic button's colours.
class UIBmpTextButton : public UIBitmapButton
{
public:
    static constexpr int kCentred = -1000;

    void OnDraw() override;

    // Adds the style of one state unless that state has one; an x or y of -1000 centres
    // the caption held now (so the caption and the size must be set first).
    void SetStateTextStyle(int state, int fontHeight, int colour, bool bold, bool shadow, int x, int y);

    std::string m_text;
    std::vector<CaptionStyle> m_styles;
};
