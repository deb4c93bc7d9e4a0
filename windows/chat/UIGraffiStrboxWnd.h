#pragma once

#include "windows/chat/UITalkboxTrapInputWnd.h"

// Asks for the short text the floor-writing skill writes (101): like the talk-box trap's
// window, the player object hands it the pending ground skill (message 68) and OK (or
// Enter) uses that skill with the typed text through the game mode, here at most 20
// bytes; Cancel only closes.
class UIGraffiStrboxWnd : public UITalkboxTrapInputWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kTextBytes = 20;

    void OnDraw() override;

protected:
    int TextBytes() const override { return kTextBytes; }
};
