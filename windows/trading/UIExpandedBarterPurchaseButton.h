#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <string>

// The expanded barter cart's buy button: while the mouse rests on it, a balloon above it
// lists the materials the whole cart needs and its vodo total.
class UIExpandedBarterPurchaseButton : public UIBitmapButton
{
public:
    // At most this many material lines; a further one becomes "...".
    static constexpr int kMostLines = 30;

    void OnMouseHover(int x, int y) override;

    // "+r " (for a refine level above 0) and the "name n pieces" line.
    static std::string FormatPriceLine(int refine, const std::string& name, int64_t count);
    // The balloon's text and its number of material lines.
    static std::string BalloonText(int* lines);
};
