#pragma once

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

// The confirmation asked before a character is deleted: the account's e-mail address, or
// in service type 0 the six-digit birth date, typed into a masked edit. It has no window
// id; Run shows it modally and answers the button that ended it. OK hands the typed text
// to the current mode (message 10012) and wipes the edit.
class UIEmailAddressWnd : public UIFrameWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kMaxBytes = 49;

    // Opens the window 280 x 48 near the screen's centre and waits in the modal loop: 179
    // when the player confirmed; 180 at once while another modal window is up.
    static int Run();

    ~UIEmailAddressWnd() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* AddressField() const { return m_edit; }

private:
    void Wipe();

    UIEditCtrl* m_edit = nullptr;
};
