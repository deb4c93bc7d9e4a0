#pragma once

#include "ui/UIFrameWnd.h"

// The phonetic keys the input method holds (window 85), shown for traditional Chinese
// only: four slots of one symbol each, read from the language object when it draws.
class UIKeyStrokeWnd : public UIFrameWnd
{
public:
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override;
};
