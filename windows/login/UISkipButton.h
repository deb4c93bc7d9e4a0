#pragma once

#include "controls/buttons/UIButton.h"

// The video window's "SKIP>" button: white bold text on black, orange while the pointer
// is over it.
class UISkipButton : public UIButton
{
public:
    static constexpr int kWidth = 127;
    static constexpr int kHeight = 43;
    // Orange FFC74E and white, in the text colours' byte order.
    static constexpr uint32_t kHoverColour = TextColour(0xFFC74E);
    static constexpr uint32_t kColour = TextColour(0xFFFFFF);

    void OnDraw() override;
};
