#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

// Window 19: the restart menu. Restart at the save point (215), character select (247,
// also Enter, which closes the party agency window too), quit (246) and cancel (180);
// every button closes the menu; Escape does nothing.
class UIRestartWnd : public UIFrameWnd
{
public:
    static constexpr int kSavePointId = 215;
    static constexpr int kCharSelectId = 247;
    static constexpr int kQuitId = 246;
    static constexpr int kCancelId = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
