#pragma once

#include "windows/guild/UIGuildWnd.h"

class UIBitmapButton;
class UIEditCtrl3;
class UIEditCtrlVarId;

// The guild notice tab (window 65): subject and body in two edit boxes, filled once when
// the tab opens, and the body's byte count of 119. The master sends the notice with the
// send button unless a forbidden word is in it. The boxes hold no more than the notice
// packet's fields (59 and 119 bytes), cut on whole characters.
class UIGuildNoticeWnd : public UIGuildWnd
{
public:
    static constexpr int kSendId = 272;
    static constexpr int kSubjectId = 276;
    static constexpr int kSubjectBytes = 60;
    static constexpr int kBodyBytes = 119;
    static constexpr int kGameMsgSendNotice = 118;

    int GetTabIndex() const override { return 5; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // "[n/119]" with the body's byte count.
    std::string CounterText() const;
    UIEditCtrlVarId* Subject() const { return m_subject; }
    UIEditCtrl3* Body() const { return m_body; }
    UIBitmapButton* SendButton() const { return m_send; }

private:
    UIEditCtrlVarId* m_subject = nullptr;
    UIEditCtrl3* m_body = nullptr;
    UIBitmapButton* m_send = nullptr;
};
