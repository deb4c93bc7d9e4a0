#pragma once

#include "ui/UIFrameWnd.h"

class UITextViewer;

// The agreement notice of the login sequence (20): the prompt with OK and Cancel. OK sends
// the current mode the message it was given (message 80; 28 until then), Cancel the
// mode's quit (2). It stays until the mode removes it.
class UINoticeConfirmWnd : public UIFrameWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    // The message boxes' title word, under which the notice is reported on standard error.
    static constexpr int kTitleMsg = 2639;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int OkMessage() const { return m_okMessage; }
    UITextViewer* Viewer() const { return m_viewer; }

private:
    UITextViewer* m_viewer = nullptr;
    int m_okMessage = 28;
};
