#include "windows/quests/QuilQuest_ViewWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/text/UIStaticText3.h"
#include "data/quest/CRenewQuestMgr.h"
#include "windows/quests/QuilQuest_NewsCWnd.h"
#include "windows/quests/QuilQuest_OnWnd.h"
#include "windows/quests/QuilQuest_View.h"

#include <algorithm>

void QuilQuest_ViewWnd::OnCreate(int cx, int cy)
{
    m_view = new QuilQuest_View;
    m_view->Create(cx - kBarWidth, 338);
    m_view->Move(0, kTitleHeight);
    AddChild(m_view);

    m_scrollBar = new UIQuilQuestScrollBar;
    m_scrollBar->Create(cx - kBarWidth, 0, UIScrollBar::VERTICAL, cy);
    AddChild(m_scrollBar);
    UpdateScrollBar();

    m_title = new UIStaticText3;
    m_title->Create(238, 15);
    m_title->SetTextColor(29, 50, 85);
    m_title->SetFont(0, 12, true, false);
    m_title->Move(17, 14);
    AddChild(m_title);
}

void QuilQuest_ViewWnd::Resize(int cx, int cy)
{
    if (m_view)
    {
        m_view->Resize(cx - kBarWidth, cy - kTitleHeight);
        m_scrollBar->Resize(kBarWidth, cy);
        UpdateScrollBar();
    }
    UIWindow::Resize(cx, cy);
}

void QuilQuest_ViewWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawBitmap(m_width - kBarWidth, 0, GetUIBitmap(UIPath("UIRenewal\\questui\\Info_scrooll.bmp")), 1);
    DrawBitmap(0, 0, GetUIBitmap(UIPath("UIRenewal\\questui\\Info_title.bmp")), 1);
}

void QuilQuest_ViewWnd::ShowQuest(int questId, bool recommended, bool force)
{
    if (questId == m_questId && !force)
        return;
    if (questId != 0)
    {
        m_view->SetShow(1);
        const std::string& title = recommended ? g_renewQuestMgr.GetRecommendedQuestInfo(questId).title
                                               : g_renewQuestMgr.GetOngoingQuestInfo(questId).title;
        m_title->SetTextCentered(title.c_str(), 0);
        m_view->m_recommended = recommended ? 1 : 0;
        if (recommended)
        {
            m_view->m_ongoing->SetShow(0);
            m_view->m_news->SetShow(1);
            m_view->m_news->SetQuest(questId);
        }
        else
        {
            m_view->m_news->SetShow(0);
            m_view->m_ongoing->SetShow(1);
            m_view->m_ongoing->SetQuest(questId);
        }
        m_view->UpdateScrollRange();
        m_view->Invalidate();
    }
    else
    {
        m_title->SetTextCentered("", 0);
        m_view->SetShow(0);
    }
    UpdateScrollBar();
    m_title->Invalidate();
    m_questId = questId;
    Invalidate();
}

bool QuilQuest_ViewWnd::ScrollBy(int steps)
{
    const int before = m_view->m_position;
    m_view->m_position =
        std::clamp(m_view->m_position + steps, 0, std::max(0, m_view->m_totalSteps - m_view->m_visibleSteps));
    m_view->ApplyScroll();
    if (m_view->m_position == before)
        return false;
    m_scrollBar->SetPos(m_view->m_position);
    m_scrollBar->Invalidate();
    Invalidate();
    return true;
}

void QuilQuest_ViewWnd::UpdateScrollBar()
{
    const int total = m_view->m_totalSteps, visible = m_view->m_visibleSteps;
    m_scrollBar->SetPos(m_view->m_position);
    if (visible < total)
    {
        m_scrollBar->SetRange(total - visible, visible, total);
        m_scrollBar->SetShow(1);
        m_scrollBar->Invalidate();
    }
    else
        m_scrollBar->SetShow(0);
}

int64_t QuilQuest_ViewWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != UIScrollBar::kScrollVMsg && msg != UIScrollBar::kPageUpMsg && msg != UIScrollBar::kPageDownMsg)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (m_scrollBar->m_show != 1)
        return 0;
    const int steps = msg == UIScrollBar::kScrollVMsg ? static_cast<int>(a) : msg == UIScrollBar::kPageUpMsg ? -1 : 1;
    return ScrollBy(steps) ? 1 : 0;
}

void QuilQuest_ViewWnd::OnWheel(int delta)
{
    if (m_scrollBar->m_show == 1)
        SendMsg(this, UIScrollBar::kScrollVMsg, delta < 0 ? 1 : -1);
}
