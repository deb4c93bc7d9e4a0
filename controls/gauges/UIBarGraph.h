#pragma once

#include "ui/UIWindow.h"

// A bar filled by a percentage its owner sets (0 to 100). Only its subclasses paint.
class UIBarGraph : public UIWindow
{
public:
    void SetPercent(float percent);

    float m_percent = 0.0f;
};
