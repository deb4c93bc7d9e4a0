#include "windows/guild/UIGuildHelperWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

namespace
{

void AddHelperButton(UIWindow* parent, int id, int x, int y, const char* stem)
{
    const std::string base = std::string("guild_helper\\") + stem;
    auto* button = new UIBitmapButton;
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {UIPath((base + ".bmp").c_str()), UIPath((base + "_a.bmp").c_str()),
                                UIPath((base + "_b.bmp").c_str())},
                               44, 20);
}

} // namespace

void UIGuildHelperWnd::OnCreate(int cx, int cy)
{
    AddHelperButton(this, kHelpId, 8, cy - 24, "btn_help");
    AddHelperButton(this, kCreateId, 70, cy - 24, "create_guild");
    AddHelperButton(this, kOkId, cx - 52, cy - 24, "btn_ok");
}

void UIGuildHelperWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(2074), 0);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, 0, 1);
    TextOutA(15, 32, MsgStr(2075), 0, 0, 12, 0, false, false);
}

void UIGuildHelperWnd::DockCreateDialog()
{
    if (UIWindow* create = g_windowMgr.GetWindow(WID_CREATE_GUILD))
    {
        int ax = 0, ay = 0;
        GetAbsolutePos(&ax, &ay);
        create->Move(ax + m_width + 2, ay);
    }
}

void UIGuildHelperWnd::OnLBtnDown(int x, int y)
{
    if (y > 16)
        return;
    UIFrameWnd::OnLBtnDown(x, y);
    if (UIWindow* create = g_windowMgr.GetWindow(WID_CREATE_GUILD))
        create->FadeTo(kDragAlpha);
}

void UIGuildHelperWnd::OnMouseMove(int x, int y)
{
    UIFrameWnd::OnMouseMove(x, y);
    DockCreateDialog();
}

void UIGuildHelperWnd::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
    if (UIWindow* create = g_windowMgr.GetWindow(WID_CREATE_GUILD))
        create->FadeTo(255);
}

void UIGuildHelperWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
}

bool UIGuildHelperWnd::RecordValid(const UIRectInfo& r, int screenWidth, int screenHeight)
{
    return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= screenWidth &&
           r.y + r.height <= screenHeight;
}

int64_t UIGuildHelperWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 34)
    {
        m_record = g_windowMgr.LayoutAt(a);
        if (!m_record)
            return 0;
        if (!RecordValid(*m_record, g_windowMgr.m_screenWidth, g_windowMgr.m_screenHeight))
        {
            m_record->x = 230;
            m_record->y = 0;
            m_record->width = 200;
            m_record->height = 150;
        }
        Move(m_record->x, m_record->y);
        return 0;
    }
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kOkId:
        g_windowMgr.DeleteWindow(WID_GUILD_TIP);
        g_windowMgr.DeleteWindow(WID_CREATE_GUILD);
        g_windowMgr.DeleteWindow(WID_GUILD_HELPER);
        return 0;
    case kHelpId:
        if (!g_windowMgr.DeleteWindow(WID_GUILD_TIP))
            g_windowMgr.MakeWindow(WID_GUILD_TIP);
        return 0;
    case kCreateId:
        if (!g_windowMgr.DeleteWindow(WID_CREATE_GUILD))
        {
            g_windowMgr.MakeWindow(WID_CREATE_GUILD);
            DockCreateDialog();
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
