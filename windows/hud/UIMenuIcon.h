#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <map>
#include <string>

// One picture button of the menu icon bar: its label drawn under the picture (new style),
// a "new" badge, and an action that opens the window it stands for. A press takes the
// mouse capture; the release clicks while the icon still holds it, wherever the pointer
// went. During a replay's playback most icons are refused.
class UIMenuIcon : public UIWindow
{
public:
    static constexpr int kWidth = 71;
    static constexpr int kHeight = 63;
    static constexpr int kStatePressed = 2;
    static constexpr int kLabelHeight = 11;
    static constexpr int kSmallestLabelHeight = 8;

    // What a click does besides toggling the icon's window.
    enum class Action
    {
        Toggle,
        Guild,
        Quest,
        Navigation,
        Bank,
        Replay,
        Mail,
        Shop,
        Attendance,
    };

    UIMenuIcon(int controlId, Action action);

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void OnMouseLeave() override;
    // The icon's action.
    virtual void Activate();

    // States 0..3 the new-style pictures (normal, mouse-on, pressed, disabled), 4..7 the
    // old-style ones, each "<menu icon folder>" + base + suffix + ".bmp"; answers 8.
    int SetBitmapNames(const std::string& base);
    // The balloon over the icon: the shortcut text in the new style, the label with the
    // shortcut text in the old one.
    std::string BalloonText(const std::string& shortcut) const;
    // Whether a replay's playback refuses this control id.
    static bool IsControlBlocked(int controlId);
    // The font height of the label under the picture: 11, or less for a label that would
    // not fit the icon's width.
    int LabelHeight();
    // "유저인터페이스\UIRenewal\MenuIcon\" + name.
    static std::string IconPath(const char* name);

    std::map<int, std::string> m_bitmaps;
    std::string m_label;
    int32_t m_windowId = -1;
    uint8_t m_new = 0;
    Action m_action;
};
