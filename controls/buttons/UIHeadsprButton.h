#pragma once

#include "controls/buttons/UISpriteButton.h"

// A sprite button showing one layer of the sprite, a character's head: clip 1 of motion
// 0 of the action, at (0, 0), never animated.
class UIHeadsprButton : public UISpriteButton
{
public:
    void OnDraw() override;
};
