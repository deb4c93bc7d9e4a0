#pragma once

#include "controls/gauges/UIScrollWnd.h"

// What the quest detail window's two pages share: a slim vertical bar, a transparent
// back that lets the window show through, a wheel that scrolls 15 pixels a notch and the
// close button's message.
class UIQuestDetailPane : public UIScrollWnd
{
public:
    static constexpr int kBarWidth = 9;
    static constexpr int kWheelPixels = 15;

    UIQuestDetailPane() : UIScrollWnd(0, 0) {}

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
