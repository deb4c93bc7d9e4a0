#pragma once

#include "controls/text/UIStaticText2.h"

// The weight line of the basic information window; hovering shows the carried share.
class UIWeightText : public UIStaticText2
{
public:
    void OnMouseHover(int x, int y) override;
};
