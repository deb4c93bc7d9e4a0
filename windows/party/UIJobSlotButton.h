#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <string>

// One role toggle of the party board forms: a bitmap button that shows its on or off
// picture (pressed, the other one) and flips with every left-button release it gets.
class UIJobSlotButton : public UIBitmapButton
{
public:
    UIJobSlotButton(std::string onBitmap, std::string offBitmap);

    void OnLBtnUp(int x, int y) override;
    // Stores the flag, puts the pictures of that side in place and the state back to normal.
    void SetOn(bool on);
    bool IsOn() const { return m_on != 0; }

private:
    std::string m_onBitmap;
    std::string m_offBitmap;
    int32_t m_on = 0;
};
