#pragma once

#include "controls/text/UIEditCtrl.h"

#include <cstdint>
#include <string>

// An edit box with a placeholder: it empties itself when it gains the focus, and while
// it is unfocused and empty it shows the hint (in the hint colour in hint mode 1).
class UIEditCtrl4 : public UIEditCtrl
{
public:
    void OnSetFocus() override;
    void DrawText() override;

    void SetHintText(const char* text);
    void SetHintColor(uint32_t colour) { m_hintColor = colour; }
    void SetHintMode(uint8_t mode) { m_hintMode = mode; }

    uint32_t m_hintColor = 0xFFFFFFFF;
    std::string m_hintText;
    uint8_t m_hintMode = 0;
};
