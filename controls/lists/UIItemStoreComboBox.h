#pragma once

#include "controls/lists/UIComboBoxEx.h"

#include <cstdint>

// The list of the storage window's combo, painted from one finished picture of the whole
// list per hovered line. A choice goes to the parent alone and closes nothing: the combo
// window hides the list.
class UIItemStoreComboBox : public UIComboBoxEx
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;

    // 0 the blue pictures, 1 the pink ones.
    uint8_t m_colorScheme = 0;
};
