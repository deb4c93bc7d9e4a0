#pragma once

#include "ui/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;

// The chat room password window (29): a private room's balloon opens it with the room
// number (message 47); OK or Enter asks to join with the typed password (at most 8
// bytes, masked) through the game mode (45) and closes the window.
class UIPasswordWnd : public UIFrameWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kPasswordBytes = 8;

    void SetShow(int show) override { m_show = show; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* PasswordEdit() const { return m_edit; }
    int RoomNumber() const { return m_room; }

private:
    UIEditCtrl* m_edit = nullptr;
    UIStaticText* m_hint = nullptr;
    int m_room = 0;
};
