#pragma once

#include "ui/UIWindow.h"

#include <string>

// A balloon showing a picture; it never takes the mouse.
class UIIMGBalloon : public UIWindow
{
public:
    bool CanHitTest() override { return false; }
    void OnDraw() override;

    std::string m_pictureName;
};
