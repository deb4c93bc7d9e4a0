#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The refining window's Refine button: its caption, and while enabled the cost of the
// chosen material. Switching it off gives the mouse capture back.
class UIRefining_BtnRefining : public UIBitmapButton
{
public:
    // Sets the four bitmaps and fits the button to the normal one.
    void UpdateBitmaps();
    void OnDraw() override;
    void SetActive(bool on) override;

    int m_cost = 0;
};
