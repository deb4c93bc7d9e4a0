#include "windows/guild/UIGuildNoticeWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl3.h"
#include "controls/text/UIEditCtrlVarId.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

void UIGuildNoticeWnd::OnCreate(int cx, int cy)
{
    CreateTabs();
    AskBasicWhileUnknown();
    m_subject = new UIEditCtrlVarId;
    m_subject->Create(cx - 60, 16);
    m_subject->Move(50, 66);
    m_subject->m_maxLength = kSubjectBytes;
    m_subject->SetBackColor(242, 242, 242);
    m_subject->SetId(kSubjectId);
    AddChild(m_subject);
    m_subject->SetText(g_guildInfo.noticeTitle.c_str());
    g_windowMgr.SetFocusEdit(m_subject);
    m_body = new UIEditCtrl3;
    m_body->Create(cx - 10, 156);
    m_body->Move(5, 104);
    m_body->m_maxLength = kBodyBytes;
    m_body->SetBackColor(242, 242, 242);
    AddChild(m_body);
    m_body->SetText(g_guildInfo.noticeText.c_str());
    // A member who is not the master has the button but never sees it.
    m_send = UIDialogParts::AddButton(this, kSendId, -200, -200, "btn_send", "Send");
    if (g_guildInfo.playerIsMaster)
        m_send->Move(cx - 46, cy - 24);
}

std::string UIGuildNoticeWnd::CounterText() const
{
    return "[" + std::to_string(m_body ? m_body->GetTextLength() : 0) + "/" + std::to_string(kBodyBytes) + "]";
}

void UIGuildNoticeWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    const std::string subject = std::string(MsgStr(515)) + ":";
    TextOutA(5, 67, subject.c_str(), 0, 0, 12, 0, false, false);
    TextOutA(5, 86, MsgStr(516), 0, 0, 12, 0, false, false);
    const std::string counter = CounterText();
    TextOutRightAligned(m_width - 7, 266, counter.c_str(), 0, 0, 12, 0, false);
}

int64_t UIGuildNoticeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_GUILD);
        return 0;
    }
    if (a != kSendId)
        return UIGuildWnd::SendMsg(sender, msg, a, b, c, d);
    const std::string subject = m_subject ? m_subject->GetText() : std::string();
    const std::string body = m_body ? m_body->GetText() : std::string();
    if (g_textFilter.HasForbiddenWord(subject.c_str()) || g_textFilter.HasForbiddenWord(body.c_str()))
    {
        g_windowMgr.ErrorMsg(MsgStr(14), 0, 1, 0, 0, nullptr, 280, 120);
        return 0;
    }
    if (g_guildInfo.playerIsMaster)
        GameMsg(kGameMsgSendNotice, g_guildInfo.guildId, reinterpret_cast<intptr_t>(subject.c_str()),
                reinterpret_cast<intptr_t>(body.c_str()));
    InvalidateAll();
    return 0;
}
