#include "windows/achievements/UIAchSummaryWnd.h"

#include "controls/buttons/UITextButton.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchievementWnd.h"
#include "windows/achievements/UICustomGageBar.h"

#include <cstdio>
#include <string>

namespace
{

constexpr uint32_t kAchSummaryTitleColour = 0xA55239;
constexpr uint32_t kAchSummaryCountColour = 0x635AA5;
constexpr int kAchRecentText = 2651;
constexpr int kAchCategoryTexts[6] = {2657, 2661, 2668, 2671, 2674, 2678};

std::string AchGaugeCountText(const UICustomGageBar* gauge)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", gauge->m_current, gauge->m_maximum);
    return text;
}

} // namespace

void UIAchSummaryWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    for (int k = 0; k < kGaugeCount; ++k)
    {
        auto* gauge = new UICustomGageBar;
        if (k == 0)
        {
            gauge->Create(558, 10, 0, 100);
            gauge->Move(43, 49);
        }
        else
        {
            gauge->Create(254, 10, 0, 100);
            gauge->Move(43 + 304 * ((k - 1) % 2), 123 + 50 * ((k - 1) / 2));
        }
        gauge->SetColours(0xC78A71, 0xFFFFFF, 0xFFFFFF, 0xDAA896);
        AddChild(gauge);
        m_gauges.push_back(gauge);
    }
    for (int i = 0; i < 2; ++i)
    {
        auto* button = new UITextButton;
        button->SetText("", 0x997836, 0, 12, true, false);
        button->m_hoverColor = 0x635AA5;
        button->SetId(-1);
        button->Move(i == 0 ? 62 : 378, 325);
        AddChild(button);
        m_recentButtons[i] = button;
    }
}

void UIAchSummaryWnd::FillRecent(int id, UITextButton* button)
{
    ACHIEVE_INFO info;
    const bool known = id != 0 && g_achievementMgr && g_achievementMgr->GetAchieveInfo(id, info);
    if (known)
        m_recent.push_back({id});
    if (!button)
        return;
    const uint32_t colour = button->m_normalColor;
    const uint32_t hover = button->m_hoverColor;
    button->SetText(known ? info.title.c_str() : "", colour, 0, 12, true, false);
    button->m_hoverColor = hover;
    button->SetId(known ? id : -1);
    button->FitToText();
}

void UIAchSummaryWnd::Refresh()
{
    m_recent.clear();
    int second = 0, latest = 0;
    g_sessionMgr.GetLatestAchievements(&second, &latest);
    FillRecent(second, m_recentButtons[1]);
    FillRecent(latest, m_recentButtons[0]);
    for (int k = 0; k < static_cast<int>(m_gauges.size()); ++k)
        m_gauges[static_cast<size_t>(k)]->SetValues(AchievementBook::CompletedCount(k, -1),
                                                    AchievementBook::Count(k, -1));
    Invalidate();
}

void UIAchSummaryWnd::OnDraw()
{
    DrawBitmap(0, 0, AchievementBook::Picture("bg_summary.bmp"), 0);
    TextOutA(82, 27, MsgStr(AchievementBook::kOverviewText), 0, 0, 12, kAchSummaryTitleColour, true, false);
    if (!m_gauges.empty())
        TextOutRightAligned(600, 28, AchGaugeCountText(m_gauges[0]).c_str(), 0, 0, 11, kAchSummaryCountColour,
                            false);
    for (int i = 0; i < 6 && i + 1 < static_cast<int>(m_gauges.size()); ++i)
    {
        TextOutA(82 + 302 * (i % 2), 107 + 50 * (i / 2), MsgStr(kAchCategoryTexts[i]), 0, 0, 12,
                 kAchSummaryTitleColour, true, false);
        TextOutRightAligned(296 + 304 * (i % 2), 108 + 50 * (i / 2),
                            AchGaugeCountText(m_gauges[static_cast<size_t>(i) + 1]).c_str(), 0, 0, 11,
                            kAchSummaryCountColour, false);
    }
    TextOutA(9, 292, MsgStr(kAchRecentText), 0, 0, 12, 0x9C6B5A, true, false);
    int x0 = 260;
    for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it, x0 = 576)
    {
        const CSessionMgr::ACHIEVE_STATE state = AchievementBook::State(it->id);
        // Icon, points and summary as the achievement table holds them now.
        const CAchievementMgr* table = g_achievementMgr;
        DrawBitmap(x0 - 242, 314, AchievementBook::Icon(table ? table->GetAchieveIconName(it->id) : ""), 1);
        DrawBitmap(x0, 316, AchievementBook::Picture("badge_complete.bmp"), 1);
        if (table)
        {
            TextOutA(x0 + 23, 325, std::to_string(table->GetAchievePoints(it->id)).c_str(), 0, 0, 12,
                     kAchSummaryTitleColour, true, false);
            TextOutA(x0 - 241, 365, table->GetAchieveSummary(it->id).c_str(), 0, 0, 12, 0xC9977D, false, false);
        }
        if (AchievementBook::RewardUnclaimed(it->id))
            DrawBitmap(x0 + 12, 360, AchievementBook::Picture("list_rewardbox_not_receive.bmp"), 1);
        TextOutWithOutline(x0 - 3, 366, AchievementBook::DateText(state.year, state.month, state.day).c_str(),
                           0, kAchSummaryCountColour, 0xFFFFFF, 0, 10, false, false);
    }
}

void UIAchSummaryWnd::SetShow(int show)
{
    UIWindow::SetShow(show);
    for (UITextButton* button : m_recentButtons)
        if (button)
        {
            button->m_curColor = button->m_normalColor;
            button->SetButtonState(0);
        }
}

int64_t UIAchSummaryWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                 intptr_t /*d*/)
{
    if (msg == UITextButton::kClickLinkMsg && a != -1)
        if (auto* book = dynamic_cast<UIAchievementWnd*>(m_parent))
            book->ShowAchievement(static_cast<int>(a));
    Invalidate();
    return 0;
}
