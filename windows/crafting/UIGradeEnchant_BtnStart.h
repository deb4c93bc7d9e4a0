#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The grade enchant window's Start button; switching it off gives the mouse capture back.
class UIGradeEnchant_BtnStart : public UIBitmapButton
{
public:
    void SetActive(bool on) override;
};
