#include "windows/system/UIAutoMessageWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr int kAutoMessagePromptMsg = 944;
constexpr int kAutoMessageSetMsg = 942;
constexpr uint32_t kAutoMessageLineColour = 0x64FFFF;

} // namespace

void UIAutoMessageWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_edit = new UIEditCtrl;
    m_edit->Create(m_width - 77, 16);
    m_edit->Move(15, 22);
    m_edit->m_maxLength = kMaxBytes;
    m_edit->SetBackColor(232, 232, 232);
    m_edit->SetText(g_sessionMgr.m_autoMessageText.c_str());
    AddChild(m_edit);
    // Typing goes straight into the field and replaces the text kept last time.
    g_windowMgr.SetFocusEdit(m_edit);
    m_edit->SelectAll();
    UIDialogParts::AddButton(this, kOkId, m_width - 55, m_height - 32, "btn_ok", "OK");
    m_defaultButtonId = kOkId;
}

void UIAutoMessageWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    TextOutA(15, 6, MsgStr(kAutoMessagePromptMsg), 0, 0, 12, 0x000000, false, false);
}

int64_t UIAutoMessageWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a != kOkId || !m_edit)
        return 0;
    g_sessionMgr.m_autoMessageText = m_edit->GetText();
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(kAutoMessageSetMsg)), kAutoMessageLineColour);
    g_windowMgr.SetDefaultFocus();
    g_windowMgr.DeleteWindow(WID_AUTO_MESSAGE);
    return 0;
}
