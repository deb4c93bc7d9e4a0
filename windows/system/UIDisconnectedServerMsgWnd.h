#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UITextViewer;

// Window 332: the connection to the server is lost. OK (also Enter) takes the game back
// to the login; the window stays until leaving the mode removes it.
class UIDisconnectedServerMsgWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UITextViewer* m_viewer = nullptr;
};
