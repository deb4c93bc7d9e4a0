#pragma once

#include "controls/text/UIChatHisBox2.h"

// A list of names (party and chat-room members): the selected name highlighted, a
// balloon for a name too wide to show, and a right click reported to the window
// (message 49). It has no link buttons.
class UIMemberListBox : public UIChatHisBox2
{
public:
    static constexpr int kRightClickMsg = 49;
    static constexpr uint32_t kSelectionColour = 0x00C8C832; // red 50, green 200, blue 200

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnMouseHover(int x, int y) override;
};
