#pragma once

#include "controls/buttons/UICheckBox.h"

// One of the two costume boxes of the styling shop's second-costume page: a click only
// checks it, never unchecks it, so the pair works as a choice of one.
class UI2ndCostumeCheckBox : public UICheckBox
{
public:
    void OnLBtnDown(int x, int y) override;
};
