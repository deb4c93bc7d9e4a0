#pragma once

#include "ui/IUIMiniPartyWindow.h"
#include "ui/UIFrameWnd.h"
#include "windows/party/PARTY_MEMBER_INFO.h"

#include <string>

class UIMiniPartyInfoWnd;

// A party member's card (window 301): a 153 x 40 frame in one cell of the mini-party grid
// holding the member, with one child that draws the row and takes the mouse and the
// menu. A drag moves it; the release snaps it to the nearest cell, swapping with a card
// already there.
class UIMiniPartyWnd : public UIFrameWnd, public IUIMiniPartyWindow
{
public:
    static constexpr int kMsgHp = 34;
    static constexpr int kMsgSp = 158;

    UIMiniPartyWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int MemberAccountId() const override { return m_member.aid; }
    int Slot() const override { return m_cell; }
    void SetSlot(int slot) override { m_cell = slot; }

    const PARTY_MEMBER_INFO& Member() const { return m_member; }
    UIMiniPartyInfoWnd* Info() const { return m_info; }
    int Mode() const { return m_mode; }

private:
    PARTY_MEMBER_INFO m_member;
    int m_cell = -1;
    UIMiniPartyInfoWnd* m_info = nullptr;
    int m_mode = 0;
    std::string m_background;
};
