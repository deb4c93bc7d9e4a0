#pragma once

#include "ui/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;

// Asks for one number (no window id: its opener builds it and adds it): a label, a number
// field of at most six digits and OK. OK (or Enter) sends the opener's game-mode message
// with the number and closes; any other button closes without sending.
class UICntWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgLabel = 29;
    static constexpr int kMsgSetMessage = 80;
    static constexpr int kMsgSetNumber = 81;

    // Builds it the way its openers do: 182 x 46 at the usual place, added, then the
    // message number, the label and the first number.
    static UICntWnd* Open(int modeMsg, const char* label, int initial);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* NumberField() const { return m_number; }
    UIStaticText* Label() const { return m_label; }

private:
    int m_modeMsg = 0;
    UIEditCtrl* m_number = nullptr;
    UIStaticText* m_label = nullptr;
};
