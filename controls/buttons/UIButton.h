#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>

// The push button every window builds its buttons from: the visual state in the window
// state field (0 normal, 1 mouse over, 2 pressed), the disabled flag, the mouse capture
// while the left button is held, the tooltip balloon, and the one message by which a
// click reaches the owner: window message 6 with the button's id and value. Subclasses
// only change the drawing.
class UIButton : public UIWindow
{
public:
    static constexpr int kClickMsg = 6;
    static constexpr int kHoverSubId = 266;
    // The shortcut text the scripts give for a window id ("GetBeHaviorOfWindow"); empty
    // when they give none, and for the window id 4103 without asking them.
    static std::string GetWindowBehaviorText(int windowId);

    UIButton() = default;
    ~UIButton() override = default;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnMouseTrack(int x, int y) override;
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    // Disabled = !on, and a button switched off is hidden as well.
    virtual void SetActive(bool on);

    // A null text leaves the tooltip as it is.
    void SetToolTip(const char* text);
    void SetButtonState(int state);

    std::string m_caption;
    std::string m_toolTip;
    bool m_disabled = false;
    // Paints the default small-button skin and the caption.
    bool m_drawSkin = false;
    // Sent as the second argument of the click message.
    int32_t m_value = 0;

protected:
    bool Inside(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    // The click message to the parent (or the mode without one), with the replay record
    // of the parent's edit texts first for the buttons that want it.
    void SendClick();
    // The end of a press: false while disabled (a capture still held goes back) or while
    // another window holds the capture; otherwise the state becomes 1 inside and 0
    // outside, the capture goes back, and the answer is whether the release was inside.
    // The capture is given back before the owner hears of the click, so a box the owner
    // opens gets the mouse.
    bool FinishPress(int x, int y);

private:
    void SendHoverMessage();
    void TakeTooltipFromScripts();
};
