#pragma once

#include "ui/UIFrameWnd.h"

class UIListBox;

// Asks whether the player's guild accepts the alliance another guild offers (72): the
// invitation's text in a viewer, accept and refuse; the answer goes to the game mode with
// the inviting guild's id.
class UIAllyGuildAcceptWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgInvitation = 74;
    static constexpr int kMsgAnswer = 120;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int GuildId() const { return m_guildId; }
    UIListBox* Viewer() const { return m_viewer; }

private:
    int m_guildId = 0;
    UIListBox* m_viewer = nullptr;
};
