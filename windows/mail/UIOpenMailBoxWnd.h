#pragma once

#include "ui/UIFrameWnd.h"

// The new-mail icon (262): one picture button; a click opens the mail inbox, or closes it
// when it is open, unless an item improvement window (refining, grade enchant, enchant)
// is open, which refuses with a red chat line.
class UIOpenMailBoxWnd : public UIFrameWnd
{
public:
    static constexpr int kButtonId = 187;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override {}
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
};
