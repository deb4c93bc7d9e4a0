#pragma once

#include "controls/balloons/UINameBalloonText.h"

#include <cstdint>
#include <string>

// A name balloon whose lines stand as vertical columns, left to right, with its picture
// centred on top.
class UIVerticalNameBalloonText : public UINameBalloonText
{
public:
    void OnDraw() override;
    void SetSingleLine(const std::string& text) override;

    // The longest column's height + 8, at least 32.
    int32_t m_textHeight = 0;
};
