#pragma once

#include "controls/buttons/UIButton.h"

// An invisible click area: a button whose surface is all transparent key.
class UINoneVisibleButton : public UIButton
{
public:
    void OnDraw() override { ClearDC(kTransparentKey); }
};
