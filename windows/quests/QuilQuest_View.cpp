#include "windows/quests/QuilQuest_View.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "ui/UITagTextViewer.h"
#include "windows/quests/QuilQuest_NewsCWnd.h"
#include "windows/quests/QuilQuest_OnWnd.h"

#include <string>

void QuilQuest_View::OnCreate(int cx, int cy)
{
    m_ongoing = new QuilQuest_OnWnd;
    m_ongoing->Create(cx, cy);
    m_ongoing->SetShow(0);
    AddChild(m_ongoing);
    m_news = new QuilQuest_NewsCWnd;
    m_news->Create(cx, cy);
    m_news->SetShow(0);
    AddChild(m_news);
    UpdateScrollRange();
}

void QuilQuest_View::Resize(int cx, int cy)
{
    UIWindow::Resize(cx, cy);
    if (m_ongoing)
        UpdateScrollRange();
}

UIWindow* QuilQuest_View::ActivePage() const
{
    return m_recommended ? static_cast<UIWindow*>(m_news) : static_cast<UIWindow*>(m_ongoing);
}

void QuilQuest_View::UpdateScrollRange()
{
    m_visibleSteps = m_height / m_step;
    m_position = 0;
    const UIWindow* page = ActivePage();
    if (!page)
        return;
    m_totalSteps = m_height < page->m_height ? page->m_height / m_step + 1 : m_visibleSteps;
    ApplyScroll();
}

void QuilQuest_View::ApplyScroll()
{
    UIWindow* page = ActivePage();
    if (!page)
        return;
    int offset = m_step * m_position;
    if (page->m_height < offset + m_height)
        offset = page->m_height - m_height;
    if (page->m_y != -offset)
    {
        page->Move(0, -offset);
        page->Invalidate();
    }
    Invalidate();
}

void QuilQuest_View::OnDraw()
{
    ClearDC(kTransparentKey);
    std::string background =
        m_recommended ? m_news->m_background : UIPath("UIRenewal\\questui\\news_quest\\questview_bg.bmp");
    if (!background.empty())
    {
        // A wide view has its own picture, "_3" before the extension.
        if (m_width > m_height && background.size() >= 4)
            background.insert(background.size() - 4, "_3");
        DrawBitmap(0, 0, GetUIBitmap(background), 1);
    }
    if (m_recommended)
        DrawNewsFrames();
}

void QuilQuest_View::DrawNewsFrames()
{
    const int shift = m_news->m_y;
    for (const int box : {0, 2})
    {
        const UITagTextViewer* view = m_news->m_views[box];
        const std::string stem = UIPath("UIRenewal\\questui\\news_quest\\bg_quest0") + std::to_string(box == 0 ? 1 : 2);
        const CBitmapRes* top = GetUIBitmap(stem + "_top.tga");
        const CBitmapRes* centre = GetUIBitmap(stem + "_center.tga");
        const CBitmapRes* bottom = GetUIBitmap(stem + "_bottom.tga");
        if (!top || !centre || !bottom)
            continue;
        const int v = view->m_y + shift;
        DrawBitmap(5, v, top, 1);
        for (int r = v + top->GetHeight(); r < v + view->m_height - bottom->GetHeight(); ++r)
            DrawBitmap(5, r, centre, 1);
        DrawBitmap(5, v + view->m_height - bottom->GetHeight(), bottom, 1);
    }
}

void QuilQuest_View::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}
