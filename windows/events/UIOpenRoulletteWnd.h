#pragma once

#include "ui/UIFrameWnd.h"

// The roulette icon (268): one picture button; a click asks the server to open the
// roulette (0x0A19) unless the roulette window is already open.
class UIOpenRoulletteWnd : public UIFrameWnd
{
public:
    static constexpr int kButtonId = 187;
    static constexpr uint16_t kOpenRequest = 0x0A19;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    void OnProcess() override {}
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
