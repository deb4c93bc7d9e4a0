#include "windows/chat/UIPasswordWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <string>

void UIPasswordWnd::OnCreate(int cx, int cy)
{
    m_edit = new UIEditCtrl;
    m_edit->Create(90, 16);
    m_edit->Move(15, 22);
    m_edit->m_maxLength = kPasswordBytes;
    m_edit->SetBackColor(232, 232, 232);
    m_edit->m_maskChar = '*';
    m_edit->SetText("");
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);

    m_hint = new UIStaticText;
    m_hint->Create(cx - 30, 15);
    m_hint->Move(15, 6);
    m_hint->SetText(MsgStr(15), 0);
    AddChild(m_hint);

    UIDialogParts::AddButton(this, kOk, cx - 55, cy - 32, "btn_ok", "OK");
    m_defaultButtonId = kOk;
    m_room = 0;
}

void UIPasswordWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
}

int64_t UIPasswordWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 47:
        m_room = static_cast<int>(a);
        return 0;
    case 6:
        if (a == kOk)
        {
            const std::string password = m_edit ? m_edit->GetText() : "";
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(45, m_room, reinterpret_cast<intptr_t>(password.c_str()));
            g_windowMgr.DeleteWindow(29);
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
