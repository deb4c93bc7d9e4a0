#include "windows/achievements/UIAchUpperWnd.h"

#include "controls/buttons/UIRadioBtn.h"
#include "data/SAchievementSummary.h"
#include "foundation/text/MsgStringTable.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchTab.h"
#include "windows/achievements/UICustomGageBar.h"

#include <cstdio>
#include <string>

namespace
{

constexpr int kAchNextGradeText = 3105;
constexpr int kAchAllText = 3106;
constexpr int kAchIncompleteText = 3107;
constexpr uint32_t kAchUpperBrown = 0x582708;

std::string AchPairText(const char* format, int a, int b)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

void UIAchUpperWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_gradeGauge = new UICustomGageBar;
    m_gradeGauge->Create(84, 10, 0, 100);
    m_gradeGauge->Move(47, 24);
    m_gradeGauge->m_label = MsgStr(kAchNextGradeText);
    AddChild(m_gradeGauge);
    m_tabGauge = new UICustomGageBar;
    m_tabGauge->Create(124, 8, 0, 100);
    m_tabGauge->Move(613, 29);
    AddChild(m_tabGauge);
    for (int i = 0; i < 2; ++i)
    {
        m_filterButtons[i] = new UIRadioBtn;
        m_filterButtons[i]->Create(12, 12);
        m_filterButtons[i]->Move(150, 10 + 15 * i);
        AddChild(m_filterButtons[i]);
        m_filterButtons[i]->SendMsg(this, UIRadioBtn::kSetStateMsg, i == m_filter ? 1 : 0);
    }
    m_label = MsgStr(AchievementBook::kOverviewText);
}

bool UIAchUpperWnd::IsOverview() const
{
    return m_label == MsgStr(AchievementBook::kOverviewText);
}

void UIAchUpperWnd::SetLabel(const std::string& label)
{
    m_label = label;
    const bool category = !IsOverview();
    for (UIRadioBtn* button : m_filterButtons)
        if (button)
            button->SetShow(category ? 1 : 0);
    if (m_tabGauge)
        m_tabGauge->SetShow(category ? 1 : 0);
    Invalidate();
}

void UIAchUpperWnd::SetScore(int points, int needed)
{
    m_gradePoints = points;
    m_gradePointsNeeded = needed;
    if (m_gradeGauge)
        m_gradeGauge->SetValues(points, needed);
    Invalidate();
}

void UIAchUpperWnd::SetTabProgress(int completed, int total)
{
    m_tabCompleted = completed;
    m_tabTotal = total;
    if (m_tabGauge)
        m_tabGauge->SetValues(completed, total);
    Invalidate();
}

void UIAchUpperWnd::OnDraw()
{
    DrawBitmap(0, 0, AchievementBook::Picture("bg_upper.bmp"), 0);
    if (!IsOverview())
    {
        DrawBitmap(575, 3, AchievementBook::Picture("upper_trophy.bmp"), 1);
        TextOutA(169, 11, MsgStr(kAchAllText), 0, 0, 12, 0, false, false);
        TextOutA(169, 26, MsgStr(kAchIncompleteText), 0, 0, 12, 0, false, false);
        TextOutA(614, 15, m_label.c_str(), 0, 0, 11, kAchUpperBrown, false, false);
        TextOutRightAligned(737, 15, AchPairText("(%d/%d)", m_tabCompleted, m_tabTotal).c_str(), 0, 0, 11,
                            kAchUpperBrown, false);
    }
    TextOutRightAligned(130, 13, AchPairText("%d/%d", m_gradePoints, m_gradePointsNeeded).c_str(), 0, 0, 11,
                        0, false);
    TextOutCentered(353, 6, std::to_string(g_achievementSummary.totalScore).c_str(), 46, 0, 12,
                    kAchUpperBrown, true);
    TextOutCentered(16, 19, std::to_string(g_achievementSummary.level).c_str(), 15, 0, 12, 0x044C58, true);
}

int64_t UIAchUpperWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                               intptr_t /*d*/)
{
    if (msg == UIRadioBtn::kNotifyMsg && a == UIRadioBtn::kDefaultId)
    {
        for (int i = 0; i < 2; ++i)
        {
            UIRadioBtn* button = m_filterButtons[i];
            if (!button)
                continue;
            button->Invalidate();
            const bool chosen = button == sender;
            button->SendMsg(this, UIRadioBtn::kSetStateMsg, chosen ? 1 : 0);
            if (chosen)
            {
                m_filter = i;
                if (m_parent)
                    m_parent->SendMsg(this, UIAchTab::kSelectMsg, -1, -1);
            }
        }
    }
    Invalidate();
    return 0;
}
