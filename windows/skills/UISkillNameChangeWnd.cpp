#include "windows/skills/UISkillNameChangeWnd.h"

#include "controls/text/UIEditCtrl.h"
#include "session/CSkillInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

void UISkillNameChangeWnd::OnCreate(int cx, int cy)
{
    m_edit = new UIEditCtrl;
    m_edit->Create(cx - 77, 16);
    m_edit->Move(15, 22);
    m_edit->m_maxLength = kNameBytes;
    m_edit->SetBackColor(232, 232, 232);
    m_edit->SetText("");
    AddChild(m_edit);
    g_windowMgr.SetFocusEdit(m_edit);
    m_edit->SelectAll();
    UIDialogParts::AddButton(this, kOk, cx - 55, cy - 32, "btn_ok", "OK");
    m_skill = -1;
    m_defaultButtonId = kOk;
}

void UISkillNameChangeWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    TextOutA(15, 6, m_name.c_str(), -1, 0, 12, 0x000000, false, false);
}

int64_t UISkillNameChangeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kLoadMsg:
        m_skill = static_cast<int>(a);
        m_name = CSkillInfo::QuerySkillName(m_skill);
        if (m_edit)
        {
            m_edit->SetText(m_name.c_str());
            g_windowMgr.SetFocusEdit(m_edit);
            m_edit->SelectAll();
        }
        Invalidate();
        return 0;
    case 6:
        if (a != kOk)
            return 0;
        // No request carries a new skill name: say so instead of closing as if renamed.
        if (m_skill != -1 && m_edit && !m_edit->GetText().empty())
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(kNotSupported), kNoticeColour);
        g_windowMgr.DeleteWindow(WID_SKILL_NAME_CHANGE);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
