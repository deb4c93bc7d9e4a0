#include "windows/achievements/UIAchListWnd.h"

#include "controls/buttons/UINoneVisibleButton.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchScrollBar.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr uint32_t kAchListTextColour = 0xA55239;

struct AchCompletedAt
{
    int id;
    int time;
};

} // namespace

void UIAchListWnd::Create(int width, int height, int rows)
{
    m_rows = rows > 0 ? rows : 1;
    m_rowHeight = height / m_rows;
    m_scrollBar = new UIAchScrollBar;
    m_scrollBar->CreateVertical(width - kScrollBarWidth, 0, height);
    AddChild(m_scrollBar);
    for (int i = 0; i < m_rows; ++i)
    {
        auto* pin = new UINoneVisibleButton;
        pin->Create(30, 30);
        pin->Move(5, i * m_rowHeight + 5);
        pin->SetId(i);
        AddChild(pin);
        m_pinButtons.push_back(pin);
    }
    OnCreate(width, height);
    UIWindow::Resize(width, height);
}

std::vector<int> UIAchListWnd::OrderIds(const std::map<int, ACHIEVE_INFO>& entries, int filter)
{
    std::vector<int> ids;
    if (filter != 0 && filter != 1)
        return ids;
    std::vector<AchCompletedAt> completed;
    std::vector<int> open;
    for (const auto& entry : entries)
    {
        const int id = entry.first;
        const CSessionMgr::ACHIEVE_STATE state = AchievementBook::State(id);
        if (state.completed == 1)
        {
            if (filter == 0 || AchievementBook::RewardUnclaimed(id))
                completed.push_back({id, state.completedTime});
        }
        else if (filter == 1 || state.completed == 0)
            open.push_back(id);
    }
    std::stable_sort(completed.begin(), completed.end(),
                     [](const AchCompletedAt& a, const AchCompletedAt& b) { return a.time < b.time; });
    for (const AchCompletedAt& c : completed)
        ids.push_back(c.id);
    ids.insert(ids.end(), open.begin(), open.end());
    return ids;
}

int UIAchListWnd::IdAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_ids.size()) ? m_ids[static_cast<size_t>(index)] : -1;
}

void UIAchListWnd::NotifySelection()
{
    if (m_parent)
        m_parent->SendMsg(this, kSelectionMsg, IdAt(m_selected));
    Invalidate();
}

void UIAchListWnd::SetEntries(const std::map<int, ACHIEVE_INFO>* entries, int filter)
{
    m_ids = entries ? OrderIds(*entries, filter) : std::vector<int>();
    m_entries = entries;
    m_first = 0;
    m_selected = 0;
    UpdateScroll();
    NotifySelection();
}

void UIAchListWnd::Select(int index)
{
    m_selected = index;
    NotifySelection();
}

void UIAchListWnd::SelectById(int id)
{
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    m_selected = static_cast<int>(it - m_ids.begin());
    m_first = m_selected < m_rows ? 0 : std::min(m_selected, Total() - m_rows);
    if (m_scrollBar)
    {
        m_scrollBar->SetPos(m_first);
        m_scrollBar->Invalidate();
    }
    UpdateScroll();
    NotifySelection();
}

void UIAchListWnd::UpdateScroll()
{
    if (!m_entries || !m_scrollBar)
        return;
    const int total = Total();
    const int over = total - m_rows;
    m_scrollable = over > 0;
    if (!m_scrollable)
    {
        m_first = 0;
        m_scrollBar->SetRange(0, m_rows, total);
    }
    else
    {
        m_scrollBar->SetRange(over, m_rows, total);
        m_first = std::clamp(m_first, 0, over);
        m_scrollBar->SetPos(m_first);
    }
    m_scrollBar->Invalidate();
    for (int i = 0; i < static_cast<int>(m_pinButtons.size()); ++i)
    {
        UINoneVisibleButton* pin = m_pinButtons[static_cast<size_t>(i)];
        pin->m_disabled = m_first + i >= static_cast<int>(m_ids.size());
        pin->Invalidate();
    }
}

void UIAchListWnd::OnDraw()
{
    DrawBitmap(0, 0, AchievementBook::Picture("bg_list.bmp"), 0);
    for (int i = 0; i < m_rows; ++i)
        DrawRow(i, m_first + i);
}

void UIAchListWnd::DrawRow(int row, int index)
{
    const int id = IdAt(index);
    if (index < 0 || index >= static_cast<int>(m_ids.size()) || !m_entries)
        return;
    const auto entry = m_entries->find(id);
    if (entry == m_entries->end())
        return;
    const ACHIEVE_INFO& info = entry->second;
    const CSessionMgr::ACHIEVE_STATE s = AchievementBook::State(id);
    const bool completed = s.completed == 1;
    const int y = row * m_rowHeight;
    const char* back = index == m_selected ? (completed ? "list_complete_press.bmp" : "list_press.bmp")
                                           : (completed ? "list_complete_out.bmp" : "list_out.bmp");
    DrawBitmap(0, y, AchievementBook::Picture(back), 0);
    DrawBitmap(8, y + 3, AchievementBook::Icon(info.iconName), 1);
    if (g_sessionMgr.IsTracingAchievement(id))
        DrawBitmap(8, y + 3, AchievementBook::Picture("list_pin.bmp"), 1);
    TextOutA(53, y + 14, info.title.c_str(), 0, 0, 12, kAchListTextColour, true, false);
    char points[24];
    std::snprintf(points, sizeof points, "%3d", info.points);
    TextOutCentered(258, y + 14, points, 40, 0, 12, kAchListTextColour, true);
    TextOutA(10, y + 54, info.summary.c_str(), 0, 0, 12, kAchListTextColour, false, false);
    if (completed)
        DrawBitmap(250, y + 5, AchievementBook::Picture("badge_complete.bmp"), 1);
    if ((info.rewardItem > 0 || info.rewardTitle > 0 || info.rewardBuff > 0) && s.rewarded == 0)
        DrawBitmap(263, y + 49,
                   AchievementBook::Picture(completed ? "list_rewardbox_not_receive.bmp"
                                                      : "list_rewardbox_default.bmp"),
                   1);
    if (completed)
    {
        const std::string date = AchievementBook::DateText(s.year, s.month, s.day);
        const int width = GetTextWidth(date.c_str(), 0, 0, 10, false, false);
        TextOutWithOutline(276 - width / 2, y + 55, date.c_str(), 0, 0x635AA5, 0xFFFFFF, 0, 10, false, false);
    }
}

void UIAchListWnd::OnLBtnDown(int x, int y)
{
    if (x < 0 || x > m_width - kScrollBarWidth || y < 0 || m_rowHeight <= 0 || y / m_rowHeight >= Total())
        return;
    Select(y / m_rowHeight + m_first);
    g_windowMgr.SetCapture(this);
}

void UIAchListWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (g_windowMgr.GetCapture() == this)
        g_windowMgr.ReleaseCapture();
}

void UIAchListWnd::OnWheel(int delta)
{
    if (m_scrollable)
        SendMsg(this, 7, delta < 0 ? 3 : -3);
}

int64_t UIAchListWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                              intptr_t /*d*/)
{
    const int before = m_first;
    switch (msg)
    {
    case 6:
    {
        const int id = IdAt(m_first + static_cast<int>(a));
        if (id != -1 && g_sessionMgr.ToggleAchievementTracking(id))
            if (UIWindow* tracing = g_windowMgr.MakeWindow(WID_ACH_TRACING))
                tracing->Invalidate();
        Invalidate();
        return 0;
    }
    case 7:
        m_first += static_cast<int>(a);
        break;
    case 9:
        m_first = m_first - m_rows + 1;
        break;
    case 10:
        m_first = m_first + m_rows - 1;
        break;
    default:
        Invalidate();
        return 0;
    }
    if (m_first != before)
    {
        UpdateScroll();
        Invalidate();
    }
    return m_first - before;
}
