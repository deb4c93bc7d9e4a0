#pragma once

#include "controls/lists/UIComboBoxEx.h"

#include <cstdint>

// The flat list of the adventurer-agency and login combos: the thin navigation bar, rows
// of 18 pixels, lines at the left or centred.
class UIComboBoxEx2 : public UIComboBoxEx
{
public:
    void Resize(int cx, int cy) override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    // 0 lines start at the left, 1 they are centred; any other value draws no text.
    int32_t m_textAlign = 0;
};
