#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UIListBox;

// Window 9: the list notice, a list with OK and Cancel; either button removes it.
class UIToolTipWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIListBox* m_list = nullptr;
};
