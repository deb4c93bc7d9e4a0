#pragma once

#include "controls/buttons/UIBitmapButton.h"

// The picture of a hair style on its button: never hit itself, so a click on the
// picture is a click on the button under it.
class UIHairBitmap : public UIBitmapButton
{
public:
    bool CanHitTest() override { return false; }
};
