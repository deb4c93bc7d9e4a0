#pragma once

#include "controls/lists/UIComboBoxDefWnd.h"

#include <cstdint>

// The skinned combo of the adventurer-agency and login windows: the flat list, an empty
// label that may be centred, and the button pictures of one of two skins.
class UIComboBoxDef2Wnd : public UIComboBoxDefWnd
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    // 0 the adventurer-agency pictures, 1 the login ones.
    int32_t m_skinSet = 0;
    // 0 the label at the left, 1 centred (handed to the list).
    int32_t m_textAlign = 0;
    int32_t m_labelY = 0;
    // Where the centred label was last placed.
    int32_t m_labelX = 0;

private:
    int CentredLabelX();
};
