#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

class UITextViewer;

// The party booking help (173): a read-only viewer of the text the data scripts give.
class UIPartyBookingHelpWnd : public UIBookingFrameWnd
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
