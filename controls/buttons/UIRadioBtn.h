#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// One choice of a group: a click tells the window (message 6 with the button id and its
// value) without changing the button; the window sets every button of the group with
// message 13.
class UIRadioBtn : public UIWindow
{
public:
    static constexpr int kDefaultId = 210;
    static constexpr int kNotifyMsg = 6;
    static constexpr int kSetStateMsg = 13;
    static constexpr uint32_t kDisabledColour = 0xB5B5B5;

    UIRadioBtn() { m_id = kDefaultId; }

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // Message 13 stores the state; every other message is ignored.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetText(const char* text);

    std::string m_label;
    int32_t m_enabled = 1;
    int32_t m_secondLook = 0;
    int32_t m_value = 0;
    std::string m_toolTip;
    std::string m_customOn;
    std::string m_customOff;
    int32_t m_labelHeight = 12;
    uint32_t m_labelColor = 0;
};
