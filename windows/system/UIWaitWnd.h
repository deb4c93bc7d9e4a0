#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIBitmapButton;
class UITextViewer;

// The waiting notice (6): a text and a Cancel button that tells the current mode the
// wait is given up (10021). Message 88 moves the button to the bottom edge.
class UIWaitWnd : public UIFrameWnd
{
public:
    static constexpr int kCancel = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SetMessage(const char* text);

    UIBitmapButton* CancelButton() const { return m_cancel; }
    UITextViewer* Viewer() const { return m_viewer; }

private:
    UIBitmapButton* m_cancel = nullptr;
    UITextViewer* m_viewer = nullptr;
};
