#pragma once

#include "ui/UIFrameWnd.h"

class UINoteWnd_Scroll;

// A small read-only note: a white rounded panel with one message text in a scrollable
// area and a close button. Message 34 with a message id shows that text.
class UINoteWnd : public UIFrameWnd
{
public:
    static constexpr int kDefaultTextMsg = 3221;
    static constexpr int kCloseCaptionMsg = 3045;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UINoteWnd_Scroll* m_area = nullptr;
};
