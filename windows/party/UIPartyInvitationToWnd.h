#pragma once

#include "windows/party/UIPartySettingWnd.h"

class UIEditCtrl;

// The party invitation window (208): a character name; OK invites it (59) and keeps the
// window open for another name; there is no default button, so Enter does nothing.
class UIPartyInvitationToWnd : public UIPartySettingWnd
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* InviteEdit() const { return m_edit; }

private:
    UIEditCtrl* m_edit = nullptr;
};
