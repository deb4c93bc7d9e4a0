#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The grade enchant window's button that takes one step of chance-up items back;
// switching it off gives the mouse capture back.
class UIGradeEnchant_BtnEnhancedDown : public UIBitmapButton
{
public:
    void SetActive(bool on) override;
};
