#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>

class UITextViewer;

// The help of the entry queue (211): the rules of applying, one line each, and a button
// that closes it. Toggled by the queue list's help button.
class UIEntryQueueHelpWnd : public UIFrameWnd
{
public:
    static constexpr int kCloseId = 0;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const UITextViewer* Viewer() const { return m_viewer; }

private:
    UITextViewer* m_viewer = nullptr;
};
