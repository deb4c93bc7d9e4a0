#pragma once

#include "controls/buttons/UIButton.h"

#include <array>
#include <string>

// A button drawn from textures over the window once its surface is on the screen. With
// toggle set, a click flips toggled, and a toggled button shows its pressed texture at
// rest.
class UITextureButton : public UIButton
{
public:
    void OnDraw() override {}
    void DrawOverlay() override;
    void OnLBtnUp(int x, int y) override;

    // The texture name for the current look; empty for none.
    const std::string& CurrentTextureName() const;

    std::array<std::string, 4> m_textureNames; // normal, mouse over, pressed, disabled
    bool m_toggle = false;
    bool m_toggled = false;
};
