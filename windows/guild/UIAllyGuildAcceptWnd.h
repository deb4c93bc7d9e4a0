#pragma once

#include "windows/trading/UIExchangeAcceptWnd.h"

// Asks whether the player's guild accepts the alliance another guild offers (72). It is
// one of the yes-or-no prompts: their buttons, viewer, look and replay state; the
// invitation and the answer are its own, and the inviting guild's id is the request
// value. Messages it does not handle go to the frame window, not to the prompts'
// handler.
class UIAllyGuildAcceptWnd : public UIExchangeAcceptWnd
{
public:
    static constexpr int kMsgInvitation = 74;
    static constexpr int kMsgAnswer = 120;

    UIAllyGuildAcceptWnd();

    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int GuildId() const { return m_request; }
    UITextViewer* Viewer() const { return m_viewer; }
};
