#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

// The message box: a title, a text and a row of buttons chosen by its kind. A modal box
// writes the pressed button into the manager's modal result; a box that is not modal
// closes itself on OK, Yes and No. With a time-out the text counts down the seconds
// left and the box ends as if timed out (182).
class UIMessageBox : public UIFrameWnd
{
public:
    enum Button
    {
        kOk = 179,
        kCancel = 180,
        kTimedOut = 182,
        kYes = 182,
        kNo = 183,
        kLink = 421,
    };

    UIMessageBox();

    // kind 0 OK; 2 OK, Yes, No; 4 Cancel; 5 OK and a link; any other kind OK. The box
    // takes the given size and stands at the design place (185, 180).
    void Init(const char* text, int kind, int flag, int timeoutMs, const char* title, int width, int height,
              int modal, const char* picture);

    void OnDraw() override;
    void OnProcess() override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::string& Text() const { return m_text; }
    const std::vector<int>& Buttons() const { return m_buttons; }
    bool IsModal() const { return m_modal; }
    bool KeepsText() const { return m_keepText; }
    // The rectangle of a button in the box (x, y, width, height); false for another id.
    bool ButtonRect(int button, int& x, int& y, int& w, int& h) const;
    // The text as shown: the countdown's "%d" filled with the whole seconds left.
    std::string ShownText() const;

private:
    void Press(int button);

    std::string m_text;
    std::string m_title;
    std::string m_picture;
    std::vector<int> m_buttons;
    int m_kind = 0;
    bool m_modal = true;
    bool m_keepText = false;
    int m_timeoutMs = 0;
    uint32_t m_startTime = 0;
    int m_shownSeconds = -1;
};
