#pragma once

#include "controls/text/UIStaticText.h"

#include <cstdint>

// A label drawn one pixel in that can centre its text.
class UIStaticText3 : public UIStaticText
{
public:
    void OnDraw() override { DrawInset(m_xOffset); }
    void SetTextCentered(const char* text, int outline);

    int32_t m_xOffset = 0;
};
