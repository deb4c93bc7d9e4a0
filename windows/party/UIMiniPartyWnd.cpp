#include "windows/party/UIMiniPartyWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/PARTY_MEMBER.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/UIMiniPartyInfoWnd.h"

UIMiniPartyWnd::UIMiniPartyWnd()
{
    m_member.valid = 1;
    m_background = platform::AcpLiteral("유저인터페이스\\renewalparty\\img_partymini_bg.tga");
    // The grid places cards; the frame's edge snapping would pull them off their cells.
    m_noSnap = true;
}

void UIMiniPartyWnd::OnCreate(int cx, int cy)
{
    m_info = new UIMiniPartyInfoWnd(this);
    m_info->Create(cx, cy);
    m_info->Move(0, 0);
    AddChild(m_info);
}

void UIMiniPartyWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const CBitmapRes* back = GetBitmapByName(m_background);
    if (!back)
    {
        // Without its picture the card keeps a plain dark plate, lighter while offline.
        FillRect(0, 0, m_width, m_height, m_member.Online() ? 0xFF403830u : 0xFF787068u);
        return;
    }
    // The translucent plate lies on black (the canvas's key colour would show through
    // it), three times over for an online member, once for an offline one.
    FillRect(2, 2, back->GetWidth(), back->GetHeight(), 0xFF000000u);
    const int layers = m_member.Online() ? 3 : 1;
    for (int i = 0; i < layers; ++i)
        DrawBitmap(2, 2, back, 0);
}

void UIMiniPartyWnd::OnLBtnDown(int x, int y)
{
    g_windowMgr.BringToTop(this);
    UIFrameWnd::OnLBtnDown(x, y);
}

void UIMiniPartyWnd::OnLBtnUp(int x, int y)
{
    const bool dragged = IsDragging();
    UIFrameWnd::OnLBtnUp(x, y);
    if (dragged)
        g_windowMgr.DropMiniPartyCard(this, m_x, m_y);
    g_windowMgr.RelayoutMiniPartyWindows();
}

int64_t UIMiniPartyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kMsgHp || a == kMsgSp)
        {
            if (b == m_member.aid && m_member.Online() && m_info)
            {
                m_info->SendMsg(this, 6, a, b, c, d);
                InvalidateAll();
            }
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    case 23:
    {
        const auto* member = reinterpret_cast<const PARTY_MEMBER*>(a);
        if (!member || (member->flags == 0 && member->accountId == 0))
            return 0;
        m_member = PARTY_MEMBER_INFO::FromParty(*member);
        m_member.valid = 1;
        if (m_info)
            m_info->SendMsg(this, 23);
        InvalidateAll();
        return 0;
    }
    case 48:
    case 49:
        return m_info ? m_info->SendMsg(sender, msg, a, b, c, d) : 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
