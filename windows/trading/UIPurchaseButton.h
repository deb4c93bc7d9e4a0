#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <string>

// The barter cart's buy button: while the mouse rests on it, a balloon above it says how
// many of each item the whole cart costs.
class UIPurchaseButton : public UIBitmapButton
{
public:
    // At most this many item lines; a further one becomes "...".
    static constexpr int kMostLines = 29;

    void OnMouseHover(int x, int y) override;

    // The balloon's lines, joined by line feeds; empty for an empty cart.
    static std::string BalloonText(int* lines);
};
