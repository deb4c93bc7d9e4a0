#pragma once

#include "windows/login/UISecondPasswordInputWnd.h"

// The keypad that sets a new second password (200): it starts at the new code, passes the
// current-code step without a check, and sends the new code (0x08BA) once typed twice
// alike.
class UISecondPasswordEditWnd : public UISecondPasswordInputWnd
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

protected:
    bool IsEditWindow() const override { return true; }
};
