#pragma once

#include "ui/UIWindow.h"

// The strip of the enchant window's page tabs: a tab's click (message 22) selects its tab,
// unselects the others and tells the window the page, unless the strip is locked. It
// draws the menu picture of the selected page.
class UIEnchant_Group : public UIWindow
{
public:
    static constexpr int kPageMsg = 22;

    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // As if the tab of that page had been clicked.
    void Select(int page);

    int32_t m_locked = 0;
    int32_t m_selectedPage = -1;
};
