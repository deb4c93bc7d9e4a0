#pragma once

#include "ui/IUIDragMiniPartyWindow.h"
#include "ui/UIFrameWnd.h"
#include "windows/party/PARTY_MEMBER_INFO.h"

class UIPcGage;

// The picture of a party row dragged out of the messenger: it follows the mouse at the
// grab offset until the release makes a mini-party card of it.
class UIDragMiniPartyWnd : public UIFrameWnd, public IUIDragMiniPartyWindow
{
public:
    UIDragMiniPartyWnd(const PARTY_MEMBER_INFO& member, int sourceIndex, int mode, int grabX, int grabY);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    bool IsDragging() const override { return m_state == 0; }
    int GrabX() const override { return m_grabX; }
    int GrabY() const override { return m_grabY; }

    // The gauge shows the values, or goes without an actor.
    void SetVitals(bool present, int hp, int maxHp, int sp, int maxSp);
    const PARTY_MEMBER_INFO& Member() const { return m_member; }
    int SourceIndex() const { return m_sourceIndex; }

private:
    PARTY_MEMBER_INFO m_member;
    int m_sourceIndex;
    int m_mode;
    int m_grabX;
    int m_grabY;
    UIPcGage* m_gauge = nullptr;
};
