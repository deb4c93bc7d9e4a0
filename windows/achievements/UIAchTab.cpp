#include "windows/achievements/UIAchTab.h"

#include "ui/UIWindowMgr.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchScrollBar.h"

#include <algorithm>

void UIAchTab::Init(int width, int topRowHeight, int subRowHeight, uint32_t topSelected, uint32_t top,
                    uint32_t subSelected, uint32_t sub)
{
    m_tabWidth = width;
    m_topRowHeight = topRowHeight;
    m_subRowHeight = subRowHeight;
    m_colourTopSelected = topSelected ? topSelected : kTopSelectedColour;
    m_colourTop = top ? top : kTopColour;
    m_colourSubSelected = subSelected ? subSelected : kSubColour;
    m_colourSub = sub ? sub : kSubColour;
    m_names.clear();
    m_selTop = 0;
    m_selSub = -1;
    UpdateHeight();
    if (!m_scrollBar)
    {
        m_scrollBar = new UIAchScrollBar;
        m_scrollBar->CreateVertical(13, 0, m_visibleSubs * m_subRowHeight);
        AddChild(m_scrollBar);
    }
}

void UIAchTab::SetTabName(const std::string& name, int top, int sub)
{
    if (sub == -1)
        m_names[top].name = name;
    else
        m_names[top].subs[sub] = name;
    m_selTop = 0;
    m_selSub = -1;
    UpdateHeight();
}

std::string UIAchTab::GetTabName(int top, int sub) const
{
    const auto it = m_names.find(top);
    if (it == m_names.end())
        return {};
    if (sub == -1)
        return it->second.name;
    const auto s = it->second.subs.find(sub);
    return s == it->second.subs.end() ? std::string() : s->second;
}

void UIAchTab::SetSelection(int top, int sub)
{
    m_selTop = top;
    m_selSub = sub;
    UpdateScrollBar();
    Invalidate();
}

void UIAchTab::Select(int top, int sub)
{
    m_selTop = top;
    m_selSub = sub;
    if (m_parent)
    {
        m_parent->SendMsg(this, kSelectMsg, top, sub);
        m_parent->Invalidate();
    }
    UpdateScrollBar();
    Invalidate();
}

void UIAchTab::Clear()
{
    m_names.clear();
    m_selTop = 0;
    m_selSub = -1;
    UpdateHeight();
}

void UIAchTab::UpdateHeight()
{
    int subs = 0;
    for (const auto& [key, top] : m_names)
        subs += static_cast<int>(top.subs.size());
    UIWindow::Resize(m_tabWidth,
                     m_topRowHeight * static_cast<int>(m_names.size()) + m_subRowHeight * subs + 1);
    Invalidate();
}

int UIAchTab::SubCount(int top) const
{
    const auto it = m_names.find(top);
    return it == m_names.end() ? 0 : static_cast<int>(it->second.subs.size());
}

int UIAchTab::UnfoldedHeight() const
{
    return std::min(m_visibleSubs, SubCount(m_selTop)) * m_subRowHeight;
}

void UIAchTab::UpdateScrollBar()
{
    const int n = SubCount(m_selTop);
    const int over = n - m_visibleSubs;
    m_scrollable = over > 0;
    if (!m_scrollBar)
        return;
    if (!m_scrollable)
    {
        m_firstSub = 0;
        m_scrollBar->SetRange(0, m_visibleSubs, n);
    }
    else
    {
        m_scrollBar->SetRange(over, m_visibleSubs, n);
        m_firstSub = std::clamp(m_firstSub, 0, over);
        m_scrollBar->SetPos(m_firstSub);
    }
    m_scrollBar->Move(0, (m_selTop + 1) * m_topRowHeight);
    m_scrollBar->Invalidate();
}

UIAchTab::Hit UIAchTab::HitTestRow(int x, int y) const
{
    Hit hit;
    if (x < 0 || x > m_tabWidth || y < 0)
        return hit;
    const int e = (m_selTop + 1) * m_topRowHeight;
    const int f = UnfoldedHeight();
    if (y >= e && y < e + f)
    {
        hit.hit = true;
        hit.top = m_selTop;
        hit.sub = (y - e) / m_subRowHeight + m_firstSub;
        return hit;
    }
    if (y >= e + f)
        y -= f;
    const int top = m_topRowHeight > 0 ? y / m_topRowHeight : -1;
    // Below the last top row (while sub rows are unfolded) lies no category.
    if (!m_names.count(top))
        return hit;
    hit.hit = true;
    hit.top = top;
    hit.sub = -1;
    return hit;
}

void UIAchTab::OnDraw()
{
    DrawBitmap(0, 0, AchievementBook::Picture("bg_tab.bmp"), 0);
    for (const auto& [key, top] : m_names)
        DrawTop(key);
}

void UIAchTab::DrawTop(int a)
{
    const auto it = m_names.find(a);
    if (it == m_names.end())
        return;
    int y = a * m_topRowHeight;
    if (m_selTop < a)
        y += UnfoldedHeight();
    const char* name = it->second.name.c_str();
    const int textTop = y + (m_topRowHeight - GetTextHeight(name, 0, 0, m_fontHeight, true, false)) / 2;
    if (a != m_selTop)
    {
        DrawBitmap(
            0, y,
            AchievementBook::Picture(a == m_hoverTop && m_hoverSub == -1 ? "tab_over.bmp" : "tab_out.bmp"),
            0);
        TextOutA(11, textTop, name, 0, 0, m_fontHeight, m_colourTop, true, false);
        return;
    }
    DrawBitmap(0, y, AchievementBook::Picture("tab_press.bmp"), 0);
    TextOutA(11, textTop, name, 0, 0, m_fontHeight, m_colourTopSelected, true, false);
    int k = 0;
    for (const auto& [sub, subName] : it->second.subs)
    {
        if (sub < m_firstSub)
            continue;
        if (k >= m_visibleSubs)
            break;
        const int t = (a + 1) * m_topRowHeight + k * m_subRowHeight;
        uint32_t colour = m_colourSub;
        if (sub == m_selSub)
        {
            DrawBitmap(0, t, AchievementBook::Picture("tab_sub_press.bmp"), 0);
            DrawBitmap(12, t + 7, AchievementBook::Picture("tab_subarrow.bmp"), 1);
            colour = m_colourSubSelected;
        }
        else if (a == m_hoverTop && sub == m_hoverSub)
            DrawBitmap(0, t, AchievementBook::Picture("tab_sub_over.bmp"), 0);
        else
            DrawBitmap(0, t, AchievementBook::Picture("tab_sub_out.bmp"), 0);
        const int h = GetTextHeight(subName.c_str(), 0, 0, m_fontHeight, false, false);
        TextOutA(26, t + (m_subRowHeight - h) / 2, subName.c_str(), 0, 0, m_fontHeight, colour, false, false);
        ++k;
    }
}

void UIAchTab::OnLBtnDown(int x, int y)
{
    const Hit hit = HitTestRow(x, y);
    if (!hit.hit)
        return;
    Select(hit.top, hit.sub);
    g_windowMgr.SetCapture(this);
}

void UIAchTab::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetCapture() == this)
        g_windowMgr.ReleaseCapture();
}

void UIAchTab::OnMouseMove(int x, int y)
{
    const Hit hit = HitTestRow(x, y);
    m_hoverTop = hit.hit ? hit.top : -1;
    m_hoverSub = hit.hit ? hit.sub : -1;
    Invalidate();
}

void UIAchTab::OnWheel(int delta)
{
    if (m_scrollable)
        SendMsg(this, 7, delta < 0 ? 1 : -1);
}

int64_t UIAchTab::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                          intptr_t /*d*/)
{
    const int before = m_firstSub;
    switch (msg)
    {
    case 7:
        m_firstSub += static_cast<int>(a);
        break;
    case 9:
        m_firstSub = m_firstSub - m_visibleSubs + 1;
        break;
    case 10:
        m_firstSub = m_firstSub + m_visibleSubs - 1;
        break;
    default:
        return 0;
    }
    if (m_firstSub != before)
    {
        UpdateScrollBar();
        Invalidate();
    }
    return m_firstSub - before;
}
