#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

// Window 48: the quit menu. Character select (215) and quit (216, also Enter) go to the
// game mode; cancel (180) only closes. Every button closes the menu; Escape does nothing.
class UIQuitWnd : public UIFrameWnd
{
public:
    static constexpr int kCharSelectId = 215;
    static constexpr int kQuitId = 216;
    static constexpr int kCancelId = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
