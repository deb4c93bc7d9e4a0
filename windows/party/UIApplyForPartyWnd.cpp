#include "windows/party/UIApplyForPartyWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/party/AdvenAgencyLook.h"

#include <cstdio>

namespace
{

using Look = AdvenAgencyLook;

constexpr int kApplyLabelX = 10;
constexpr int kApplyValueX = 60;
constexpr int kApplyFont = 12;
constexpr int kApplyRoleY = 95;
constexpr int kApplyRoleStep = 18;
constexpr int kApplyNameWidth = 119;
constexpr int kApplyBalloonY = 75;

} // namespace

void UIApplyForPartyWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const struct
    {
        int msgId, x, id;
    } buttons[] = {{3374, 51, kChatId}, {3373, 108, kApplyId}, {3045, 173, kCloseButtonId}};
    for (const auto& b : buttons)
    {
        auto* button = new UIBasicButton;
        const char* caption = MsgStr(b.msgId);
        const int width = GetTextWidth(caption, 0, 0, kApplyFont, false, false) + 10;
        button->Create(width, 20);
        button->SetText(width, caption);
        button->Move(b.x, 165);
        button->m_id = b.id;
        AddChild(button);
    }
    Look::AddWarning(this);
    AddBigCloseButton("", 0);
}

void UIApplyForPartyWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (const CBitmapRes* back = GetUIBitmap(Look::Picture("bg_agency_register.bmp")))
        DrawBitmap(0, 0, back, 0);
    DrawTitleBar(true, MsgStr(3368), 0);
    const int labels[] = {3415, 408, 3369, 504, 3359};
    for (int i = 0; i < 5; ++i)
        TextOutA(kApplyLabelX, 25 + 24 * i, MsgStr(labels[i]), 0, 0, kApplyFont, 0x000000, false, false);
    std::string name;
    GetEllipsisTextW(name, m_entry.CharName.c_str(), kApplyNameWidth);
    TextOutA(kApplyValueX, 25, name.c_str(), 0, 0, kApplyFont, 0x000000, false, false);
    char range[32];
    std::snprintf(range, sizeof range, "%d~%d", m_entry.MinLV, m_entry.MaxLV);
    TextOutA(kApplyValueX, 49, range, 0, 0, kApplyFont, 0x000000, false, false);
    TextOutA(kApplyValueX, 73, Look::TypeName(m_entry.Type), 0, 0, kApplyFont, 0x000000, false, false);
    for (int role = 0; role < Look::kRoleCount; ++role)
    {
        const Look::Role& look = Look::RoleAt(role);
        const char* picture = Look::RoleWanted(m_entry, role) ? look.on : look.off;
        DrawBitmap(kApplyValueX + kApplyRoleStep * role, kApplyRoleY, GetUIBitmap(Look::Picture(picture)), 0);
    }
    TextOutA(kApplyValueX, 121, m_entry.Memo.c_str(), 0, 0, kApplyFont, 0x000000, false, false);
}

int UIApplyForPartyWnd::RoleAt(int x, int y)
{
    if (y < kApplyRoleY || y >= kApplyRoleY + 17)
        return -1;
    for (int role = 0; role < Look::kRoleCount; ++role)
    {
        const int left = kApplyValueX + kApplyRoleStep * role;
        if (x > left && x < left + 16)
            return role;
    }
    return -1;
}

void UIApplyForPartyWnd::OnMouseHover(int x, int y)
{
    const int role = RoleAt(x, y);
    CMode* mode = g_modeMgr.GetCurMode();
    if (role < 0 || !mode)
        return;
    mode->ShowTransBalloon(MsgStr(Look::RoleAt(role).tipMsg), m_x + kApplyValueX + kApplyRoleStep * role,
                           m_y + kApplyBalloonY, 0xFFFFFFFF, 0, true);
}

void UIApplyForPartyWnd::SaveInfo()
{
    Look::SaveRecord(this, m_record);
}

void UIApplyForPartyWnd::SetPartyInfo(const CAdvenPartyInfo& entry)
{
    m_entry = entry;
    Invalidate();
}

int64_t UIApplyForPartyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(WID_APPLY_FOR_PARTY);
            return 0;
        case kApplyId:
            if (CAdventurerAgencyMgr* agency = CAdventurerAgencyMgr::GetInstance())
                agency->RequestLoadPartyInfo(m_entry.AID);
            return 0;
        case kChatId:
            Look::WhisperToLeader(m_entry);
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case 34:
        m_record = Look::TakeRecord(this, a);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
