#pragma once

#include "controls/buttons/UIButton.h"

#include <cstdint>

// A button filled with colours of the skin's colour chip: the frame from point (22, 2),
// the face from (18, 2), or (6, 2) while the mouse is over it or pressing it.
class UIColorButton : public UIButton
{
public:
    UIColorButton();

    void OnDraw() override;

    int32_t m_pressedRed = 0, m_pressedGreen = 0, m_pressedBlue = 0;
    int32_t m_normalRed = 0, m_normalGreen = 0, m_normalBlue = 0;
};
