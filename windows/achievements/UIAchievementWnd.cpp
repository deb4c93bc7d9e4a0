#include "windows/achievements/UIAchievementWnd.h"

#include "data/SAchievementSummary.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchListWnd.h"
#include "windows/achievements/UIAchSummaryWnd.h"
#include "windows/achievements/UIAchTab.h"
#include "windows/achievements/UIAchUpperWnd.h"
#include "windows/achievements/UIAchViewWnd.h"

namespace
{

constexpr int kAchBookTitleText = 2646;

} // namespace

const std::vector<UIAchievementWnd::Category>& UIAchievementWnd::Categories()
{
    static const std::vector<Category> kTree = {
        {2656, {}},           {2657, {2658, 2659, 2660}}, {2661, {2662, 2663, 2664, 2665, 2666, 2667}},
        {2668, {2669, 2670}}, {2671, {2672, 2673}},       {2674, {2675, 2676, 2677}},
        {2678, {}},
    };
    return kTree;
}

void UIAchievementWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton(nullptr, 0);
    m_upper = new UIAchUpperWnd;
    m_upper->Create(kWidth, 46);
    m_upper->Move(0, 17);
    AddChild(m_upper);
    m_tabs = new UIAchTab;
    m_tabs->Move(0, 63);
    m_tabs->Init(102, 40, 26, 0, 0, 0, 0);
    AddChild(m_tabs);
    const std::vector<Category>& tree = Categories();
    for (int top = 0; top < static_cast<int>(tree.size()); ++top)
    {
        const Category& category = tree[static_cast<size_t>(top)];
        m_tabs->SetTabName(MsgStr(category.name), top, -1);
        for (int sub = 0; sub < static_cast<int>(category.subs.size()); ++sub)
            m_tabs->SetTabName(MsgStr(category.subs[static_cast<size_t>(sub)]), top, sub);
    }
    m_list = new UIAchListWnd;
    m_list->Move(102, 63);
    AddChild(m_list);
    m_list->Create(320, 405, 5);
    m_view = new UIAchViewWnd;
    m_view->Create(328, 405);
    m_view->Move(422, 63);
    AddChild(m_view);
    m_summary = new UIAchSummaryWnd;
    m_summary->Create(648, 404);
    m_summary->Move(102, 63);
    AddChild(m_summary);
    SelectTab(m_currentGroup, m_currentSub);
}

void UIAchievementWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(true, MsgStr(kAchBookTitleText), 0);
}

void UIAchievementWnd::SelectTab(int group, int sub)
{
    if (!m_tabs)
        return;
    const bool overview = group == 0;
    m_view->SetShow(overview ? 0 : 1);
    m_list->SetShow(overview ? 0 : 1);
    m_summary->SetShow(overview ? 1 : 0);
    m_currentGroup = group;
    m_currentSub = sub;
    m_tabs->SetSelection(group, sub);
    m_upper->SetLabel(overview ? std::string(MsgStr(AchievementBook::kOverviewText))
                               : m_tabs->GetTabName(group, sub));
    m_upper->Invalidate();
    if (g_achievementMgr && g_achievementMgr->GetTabAchievements(m_entries, group, sub))
        m_list->SetEntries(&m_entries, m_upper->m_filter);
    else
    {
        // A category whose ids the table files twice: nothing of it is shown, so neither the
        // list nor the detail page refers to a definition of a replaced copy.
        m_entries.clear();
        m_list->SetEntries(&m_entries, m_upper->m_filter);
    }
    SendMsg(this, kRefreshMsg);
}

void UIAchievementWnd::ShowAchievement(int id)
{
    int group = 0, sub = 0;
    if (!g_achievementMgr || !g_achievementMgr->FindAchievementTab(id, group, sub))
        return;
    SelectTab(group, sub);
    m_list->SelectById(id);
}

void UIAchievementWnd::Refresh()
{
    if (!m_view)
        return;
    m_view->Refresh();
    m_summary->Refresh();
    // The list reads the session as it draws: a claimed reward or a new completion shows.
    m_list->Invalidate();
    m_upper->SetTabProgress(AchievementBook::CompletedCount(m_currentGroup, m_currentSub),
                            AchievementBook::Count(m_currentGroup, m_currentSub));
    m_upper->SetScore(g_achievementSummary.levelExperience, g_achievementSummary.nextLevelExperience);
    Invalidate();
}

int64_t UIAchievementWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_ACHIEVEMENT);
            return 0;
        }
        break;
    case kTabMsg:
        if (a == -1 && b == -1)
            SelectTab(m_currentGroup, m_currentSub);
        else
            SelectTab(static_cast<int>(a), static_cast<int>(b));
        Invalidate();
        return 0;
    case kRefreshMsg:
        Refresh();
        return 0;
    case kSelectionMsg:
    {
        const auto entry = m_entries.find(static_cast<int>(a));
        if (m_view)
        {
            if (entry != m_entries.end())
                m_view->SetEntry(entry->first, &entry->second);
            else
                m_view->SetEntry(-1, nullptr);
        }
        Invalidate();
        return 0;
    }
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
