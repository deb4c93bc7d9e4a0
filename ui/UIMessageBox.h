#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UITextViewer;

// The message box: a title, a text viewer and the bitmap buttons of its kind (normal,
// mouse-over and pressed pictures), kind 5 with a link button. A modal box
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
    // Every frame, with the mouse's screen point: a lit button the mouse has left sees it
    // outside once and drops its lit look. The window manager tells only the window under
    // the mouse of a move, so a button the mouse left straight out of the box would stay
    // lit. (Defined with the controls.)
    void OnMouseTrack(int x, int y) override;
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
    // The rectangle of a button or of the link (421) in the box (x, y, width, height);
    // false for an id the box does not show.
    bool ButtonRect(int button, int& x, int& y, int& w, int& h) const;
    // The child control of that id; null when the box has none.
    UIWindow* Control(int id) const;
    UITextViewer* TextViewer() const { return m_textViewer; }
    // The text with its first "%d" replaced by the number; other text stays as it is.
    static std::string FillSeconds(const std::string& text, int seconds);
    // The wrap width, in characters, of a text that replaces the first one.
    static constexpr int kWrapChars = 38;

private:
    void ShowSeconds(int seconds);
    // The picture, the text viewer right of it, the kind's buttons and the link, built anew
    // by every set-up. (Defined with the controls.)
    void BuildControls();
    // Empties the viewer and gives it the text wrapped at that many characters. (Defined
    // with the controls.)
    void ShowInViewer(const std::string& text, int wrapChars);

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
    UITextViewer* m_textViewer = nullptr;
    // The button pictures are missing: the box draws plain faces under the buttons.
    bool m_plainButtons = false;
};
