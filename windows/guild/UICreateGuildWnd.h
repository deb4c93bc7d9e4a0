#pragma once

#include "windows/guild/UIGuildHelperWnd.h"

class UIEditCtrl;

// The guild-name dialog: window 213 (mode 0) founds a guild of the typed name, window
// 215 (mode 1) disbands the guild of that name. It is not dragged by itself; the create
// dialog follows the guidance window.
class UICreateGuildWnd : public UIGuildHelperWnd
{
public:
    static constexpr int kOkId = 179;
    static constexpr int kCancelId = 180;
    static constexpr int kNameBytes = 23;
    static constexpr int kGameMsgDisband = 106;
    static constexpr int kGameMsgCreate = 112;

    explicit UICreateGuildWnd(int mode) : m_mode(mode) {}

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    void OnMouseMove(int /*x*/, int /*y*/) override {}
    void OnLBtnUp(int /*x*/, int /*y*/) override {}
    void SaveInfo() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int Mode() const { return m_mode; }
    UIEditCtrl* NameBox() const { return m_name; }

private:
    void ConfirmName();
    int OwnWindowId() const;

    int m_mode = 0;
    UIEditCtrl* m_name = nullptr;
};
