#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

class UITextViewer;

// The route finder help (229): a fixed sequence of message texts in a read-only viewer.
class UINavigationHelpWnd : public UIBookingFrameWnd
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
