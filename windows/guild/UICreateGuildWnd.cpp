#include "windows/guild/UICreateGuildWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/guild/UIGuildWnd.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr uint32_t kCreateGuildRed = 0x0000FF;

void CreateGuildRedLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kCreateGuildRed);
}

} // namespace

int UICreateGuildWnd::OwnWindowId() const
{
    return m_mode == 1 ? WID_CREATE_GUILD2 : WID_CREATE_GUILD;
}

void UICreateGuildWnd::OnCreate(int cx, int cy)
{
    m_name = new UIEditCtrl;
    m_name->Create(124, 20);
    m_name->Move(13, 42);
    m_name->m_maxLength = kNameBytes;
    m_name->SetBackColor(230, 230, 230);
    AddChild(m_name);
    UIDialogParts::AddButton(this, kOkId, cx - 92, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancelId, cx - 46, cy - 24, "btn_cancel", "Cancel");
    g_windowMgr.SetFocusEdit(m_name);
    m_defaultButtonId = kOkId;
}

void UICreateGuildWnd::OnDraw()
{
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, 0, 1);
    DrawTitleBar(true, MsgStr(m_mode == 1 ? 2088 : 2076), 0);
    TextOutA(16, 23, MsgStr(m_mode == 1 ? 2089 : 2077), 0, 0, 12, 0, false, false);
}

void UICreateGuildWnd::ConfirmName()
{
    const std::string name = m_name ? m_name->GetEditText() : std::string();
    if (m_name)
        m_name->SelectAll();
    if (name.empty())
    {
        CreateGuildRedLine(2080);
        return;
    }
    if (name.find("<ITEML>") != std::string::npos || name.find("</ITEML>") != std::string::npos)
    {
        CreateGuildRedLine(2812);
        return;
    }
    if (m_mode == 1)
    {
        UIGuildWnd::GameMsg(kGameMsgDisband, reinterpret_cast<intptr_t>(name.c_str()));
        g_windowMgr.DeleteWindow(WID_CREATE_GUILD2);
        return;
    }
    UIGuildWnd::GameMsg(kGameMsgCreate, reinterpret_cast<intptr_t>(name.c_str()));
}

int64_t UICreateGuildWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kOkId)
    {
        ConfirmName();
        return 0;
    }
    if (msg == 6 && a == kCancelId)
    {
        g_windowMgr.DeleteWindow(OwnWindowId());
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
