#pragma once

#include "controls/buttons/UIButton.h"

#include <string>

// A button drawn from the three-slice skin of the basic interface (left, tiled middle,
// right) with its caption centred; 20 pixels high.
class UIBasicButton : public UIButton
{
public:
    UIBasicButton();

    void OnDraw() override;
    // False for a null text; otherwise the window becomes width wide, the caption is
    // stored, and the answer is false (no redraw) when the caption is wider than that.
    bool SetText(int width, const char* text);

    std::string m_text;
    bool m_redrawParent = false;
};
