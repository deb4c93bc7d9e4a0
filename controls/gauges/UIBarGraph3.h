#pragma once

#include "ui/UIWindow.h"

#include <cstdint>

// A bar that reads its current and maximum values through pointers into its owner's
// data every time it draws; the owner keeps both alive. Each subclass paints.
class UIBarGraph3 : public UIWindow
{
public:
    void OnDraw() override = 0;

    void SetSource(const int32_t* current, const int32_t* maximum)
    {
        m_curPtr = current;
        m_maxPtr = maximum;
    }

    const int32_t* m_curPtr = nullptr;
    const int32_t* m_maxPtr = nullptr;
};
