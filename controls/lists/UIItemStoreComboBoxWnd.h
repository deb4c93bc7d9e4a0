#pragma once

#include "controls/lists/UIComboBoxDefWnd.h"

#include <cstdint>

// The storage window's combo: a picture list of fixed size opening upward, blue or pink
// buttons; the control always stands at x 214.
class UIItemStoreComboBoxWnd : public UIComboBoxDefWnd
{
public:
    static constexpr int kFixedX = 214;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    uint8_t m_pinkSkin = 0;

protected:
    void Toggle() override;
};
