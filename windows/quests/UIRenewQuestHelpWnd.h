#pragma once

#include "ui/UIFrameWnd.h"

class UITextViewer;

// The quest window's help page (355): a fixed sequence of message texts in a read-only
// viewer. Enter and Escape do nothing here; only its close button closes it.
class UIRenewQuestHelpWnd : public UIFrameWnd
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UITextViewer* Viewer() const { return m_viewer; }

private:
    UITextViewer* m_viewer = nullptr;
};
