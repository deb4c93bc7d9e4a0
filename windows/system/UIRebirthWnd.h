#pragma once

#include "ui/UIFrameWnd.h"

// The rebirth menu (129): five buttons of the escape menu's pictures that revive with an
// item, restart, go back to the character selection, leave the game or only close.
class UIRebirthWnd : public UIFrameWnd
{
public:
    static constexpr int kRevive = 348;
    static constexpr int kRestart = 215;
    static constexpr int kCharSelect = 247;
    static constexpr int kQuit = 246;
    static constexpr int kClose = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
