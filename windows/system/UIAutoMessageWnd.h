#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UIEditCtrl;

// Window 116: the text whispers are answered with while the player is away. It shows the
// session's text, selected so that typing replaces it; OK (also Enter) keeps the typed
// text in the session, says so in the chat and closes.
class UIAutoMessageWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kMaxBytes = 100;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* m_edit = nullptr;
};
