#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

// The bitmap bar of the pet information window, always blue, filled by a percentage.
class UIPetInfoBarGraph : public UIWindow
{
public:
    void OnDraw() override;

    void SetPercent(int percent);

    // Taken as unsigned; the owner keeps it within 0 to 100.
    int32_t m_percent = 0;
};
