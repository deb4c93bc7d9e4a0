#pragma once

#include "ui/controls/UIEditCtrl2.h"

#include <cstdint>
#include <string>

// An edit box whose text the owner places: a margin, a vertical offset, bold, and left,
// right or centred alignment. Enter moves the focus on as in UIEditCtrl2.
class UIEditCtrl_Custom : public UIEditCtrl2
{
public:
    enum Alignment
    {
        LEFT = 0,
        RIGHT = 1,
        CENTRED = 2,
    };

    void DrawText() override;
    void LimitTextLength() override;

    // Where the text starts for its alignment.
    int TextStartX(const std::string& shown);

    uint8_t m_bold = 0;
    int32_t m_xMargin = 0;
    int32_t m_yOffset = 0;
    int32_t m_alignment = LEFT;
};
