#pragma once

#include "controls/text/UIEditCtrl_Custom.h"

#include <cstdint>
#include <string>

// A right-aligned amount box that keeps the amount written with thousands separators ","
// while the player types, and keeps the caret off a separator on Backspace and Delete.
class UIEditCtrl_Currency : public UIEditCtrl_Custom
{
public:
    UIEditCtrl_Currency() { m_alignment = RIGHT; }

    void OnProcess() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The digits of a text grouped by threes from the right.
    static std::string Grouped(const std::string& text);

    int32_t m_lastFormattedLength = 0;
};
