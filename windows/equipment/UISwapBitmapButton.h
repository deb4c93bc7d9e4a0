#pragma once

#include "controls/buttons/UIBitmapButton.h"

#include <string>

// The swap panel's CHANGE button: greyed with its disabled picture while the last exchange
// is less than ten seconds old, its caption centred on the button.
class UISwapBitmapButton : public UIBitmapButton
{
public:
    static constexpr uint32_t kCooldownMs = 10000;

    void OnDraw() override;
    // Whether the exchange's ten seconds are still running at that time.
    static bool CoolingDown(uint32_t now);

    std::string m_label;
};
