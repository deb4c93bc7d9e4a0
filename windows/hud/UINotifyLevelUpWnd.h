#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

// The level-up notice (21): one picture button above the bottom of the screen that tells
// the player the base level rose; a click opens the status window, restoring it first
// when it is minimised. The window draws nothing of its own and takes neither Enter nor
// Escape. Opening the status window removes the notice.
class UINotifyLevelUpWnd : public UIFrameWnd
{
public:
    static constexpr int kButtonId = 187;
    static constexpr int kMsgControl = 6;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

protected:
    // The window the button opens.
    virtual int TargetWindow() const;
};
