#pragma once

#include "ui/UIFrameWnd.h"

// The sub-chat toggle window (133): two 32 x 32 icons at the chat window's bottom-right
// corner that flip the window manager's two sub-chat switches ("ONSTSUBCHAT" and
// "ONBTSUBCHAT"), which are saved with the layout.
class UISubChatMiniWnd : public UIFrameWnd
{
public:
    static constexpr int kIconCount = 2;
    static constexpr int kIconWidth = 32;
    static constexpr int kIconHeight = 32;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
