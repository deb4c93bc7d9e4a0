#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

// The message box: a title, a wrapped text and the buttons of its kind. A modal box
// (return ids on) writes the pressed button into the manager's modal result; one that is
// not modal closes itself on 179, 182 and 183. With a time-out the text counts down the
// whole seconds left (one "%d" in the text is filled by hand; the text is never a
// format) and the box ends as timed out: a modal one answers 182, one that is not modal
// just closes, so it never answers a question another box asks.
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
    static constexpr int kLinkMessage = 457;

    UIMessageBox();

    // Kinds: 0 OK (179); 1 and 3 no button; 2 OK (182) and Cancel (183), Enter giving 182
    // with flag set, else 183; 4 Cancel (180); 5 OK (179) and the link of message 457.
    // The box takes the given size and stands at the design place (185, 180); a picture,
    // when named, stands left of the text.
    void Setup(const char* text, int kind, int flag, int timeoutMs, const char* title, int width, int height,
               int returnIds, const char* picture);

    void OnDraw() override;
    void OnProcess() override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The text as given (with a countdown, the one that takes the seconds).
    const std::string& Text() const { return m_format; }
    // The text as shown now.
    const std::string& ShownText() const { return m_shownText; }
    const std::vector<int>& Buttons() const { return m_buttons; }
    bool IsModal() const { return m_returnIds; }
    bool KeepsText() const { return m_keepText; }
    bool CountsDown() const { return m_countdown; }
    bool ReplaysRecordedPresses() const override { return true; }
    // The rectangle of a button in the box (x, y, width, height); false for another id.
    bool ButtonRect(int button, int& x, int& y, int& w, int& h) const;
    bool LinkRect(int& x, int& y, int& w, int& h);
    // The text with its first "%d" replaced by the number; other text stays as it is.
    static std::string FillSeconds(const std::string& text, int seconds);

private:
    void ShowSeconds(int seconds);

    std::string m_format;
    std::string m_shownText;
    std::string m_title;
    std::string m_picture;
    std::vector<int> m_buttons;
    int m_kind = 0;
    bool m_returnIds = true;
    bool m_keepText = false;
    bool m_countdown = false;
    uint32_t m_startTime = 0;
    uint32_t m_endTime = 0;
    int m_shownSeconds = 0;
    int m_textLeft = 0;
    int m_buttonWidth = 0;
    int m_buttonHeight = 0;
};
