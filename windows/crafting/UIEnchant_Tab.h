#pragma once

#include "ui/UIWindow.h"

#include <string>

// A page tab of the enchant window: its label, blue while selected; a click asks the tab
// strip for its page (message 22 with the tab's id).
class UIEnchant_Tab : public UIWindow
{
public:
    static constexpr int kPageMsg = 22;
    static constexpr int kUnselectMsg = 117;
    static constexpr int kSelectMsg = 118;

    void OnDraw() override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    std::string m_label;
    int32_t m_selected = 1;
};
