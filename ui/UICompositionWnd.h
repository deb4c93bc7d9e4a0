#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

// The input method's composition string (window 52), widened in steps of 28 pixels to
// hold it. Message 66 gives it the text.
class UICompositionWnd : public UIFrameWnd
{
public:
    void OnCreate(int /*cx*/, int /*cy*/) override {}
    void OnDraw() override;
    // 66: a = the text (null: nothing changes, answer 0).
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
