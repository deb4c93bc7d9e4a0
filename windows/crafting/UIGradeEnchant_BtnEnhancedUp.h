#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The grade enchant window's button that applies one more step of chance-up items; while
// the mouse rests on it, it tells how many items one step takes.
class UIGradeEnchant_BtnEnhancedUp : public UIBitmapButton
{
public:
    void SetActive(bool on) override;
    void OnMouseHover(int x, int y) override;

    int m_amountPerStep = 0;
    bool m_tooltipEnabled = false;
};
