#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <cstdint>

// The refining window's Again button: the same material once more. Enabled it shows the
// chance and the cost of that material; switching it off gives the mouse capture back.
class UIRefining_BtnAgain : public UIBitmapButton
{
public:
    void SetSuccessStyle(bool success);
    void UpdateBitmaps();
    void OnDraw() override;
    void SetActive(bool on) override;

    int m_cost = 0;
    bool m_success = true;
    uint8_t m_chance = 0;
};
