#pragma once

#include "game/messages/SocialMessages.h"
#include "windows/guild/UIGuildLeaveReasonDescWnd.h"

// The reason for banishing a member (window 76): the leave dialog with its own prompt
// and the member it is about (guild, account and character id, given by message 34);
// OK sends the banish request with the reason.
class UIGuildBanReasonDescWnd : public UIGuildLeaveReasonDescWnd
{
public:
    static constexpr int kGameMsgBanish = 111;

    void OnCreate(int cx, int cy) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const SGuildMemberIds& GetTarget() const { return m_target; }

private:
    SGuildMemberIds m_target;
};
