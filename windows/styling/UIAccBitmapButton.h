#pragma once

#include "controls/buttons/UIBitmapButton.h"

// One headgear of the styling shop's accessory grid: its value is its place in the grid
// + 1; a right click asks for the item's information (message 101).
class UIAccBitmapButton : public UIBitmapButton
{
public:
    static constexpr int kInfoMsg = 101;

    void OnRBtnUp(int x, int y) override;

    int m_position = 0; // 0 top, 1 middle, 2 lower headgear
    int m_itemId = 0;
};
