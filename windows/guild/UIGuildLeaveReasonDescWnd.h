#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIEditCtrl;
class UIStaticText;

// The reason for leaving the guild (window 75): a prompt, a 39-byte edit box and OK /
// Cancel; OK (or Enter) sends the leave request with the reason and closes.
class UIGuildLeaveReasonDescWnd : public UIFrameWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kReasonBytes = 39;
    static constexpr int kGameMsgLeave = 110;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* Reason() const { return m_reason; }
    UIStaticText* Prompt() const { return m_prompt; }

protected:
    std::string ReasonText() const;

    UIEditCtrl* m_reason = nullptr;
    UIStaticText* m_prompt = nullptr;
};
