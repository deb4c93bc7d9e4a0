#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// A picture filling a window through the graphics card: a black rectangle of the window's
// size, then the texture at its own size `repeat` times over itself (the character
// screens' backgrounds darken their picture that way).
class UIRPImageWnd : public UIWindow
{
public:
    UIRPImageWnd(std::string textureName, int repeat);
    void OnDraw() override;

    std::string m_textureName;
    int32_t m_repeat = 0;
};
