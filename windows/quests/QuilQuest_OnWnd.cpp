#include "windows/quests/QuilQuest_OnWnd.h"

#include "controls/buttons/UINaviBtnWnd.h"
#include "controls/common/ControlBitmaps.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UITagTextViewer.h"
#include "windows/quests/UIQuestDisplay.h"
#include "windows/quests/UIQuilQuest_RewarditemWnd.h"

#include <algorithm>
#include <cstdio>

namespace
{

// Slate grey, red 2E, green 30, blue 38, as the text service takes it.
constexpr uint32_t kOngoingTextColour = UIWindow::TextColour(0x2E3038);
constexpr int kOngoingNpcWidth = 75, kOngoingNpcHeight = 145;

void FillDescription(UITagTextViewer& view, const std::vector<std::string>& lines)
{
    view.Clear();
    for (const std::string& line : lines)
        view.SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(line.c_str()));
}

} // namespace

void QuilQuest_OnWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_description = new UITagTextViewer;
    m_description->Create(220, 43);
    m_description->Move(28, 28);
    m_description->m_textColor = kOngoingTextColour;
    m_description->m_fontSize = 12;
    m_description->m_style = 0;
    AddChild(m_description);
    m_npcButton = new UINaviBtnWnd;
    m_npcButton->Create(kOngoingNpcWidth, kOngoingNpcHeight);
    m_npcButton->SetShow(0);
    AddChild(m_npcButton);
}

std::string QuilQuest_OnWnd::HuntingLine(const ONGOING_QUEST_INFO& quest, int slot)
{
    if (slot < 0 || slot >= ONGOING_QUEST_INFO::kObjectiveSlots)
        return {};
    const ONGOING_QUEST_INFO::Objective& o = quest.objectives[static_cast<size_t>(slot)];
    const std::string label = UIQuestDisplay::ObjectiveLabel(o);
    if (o.requiredCount <= 0)
        return label;
    char buffer[256];
    if (o.currentCount == o.requiredCount)
        std::snprintf(buffer, sizeof buffer, "%s ( %s )", label.c_str(), MsgStr(kCompleteMsg));
    else
        std::snprintf(buffer, sizeof buffer, "%s ( %d / %d )", label.c_str(), o.currentCount, o.requiredCount);
    return buffer;
}

void QuilQuest_OnWnd::SetQuest(int questId)
{
    const ONGOING_QUEST_INFO& e = g_renewQuestMgr.GetOngoingQuestInfo(questId);
    FillDescription(*m_description, e.descriptions);
    if (m_description->FitHeight(0))
        FillDescription(*m_description, e.descriptions);

    // The data may claim more objectives than the three slots hold.
    const int objectives = std::clamp<int>(e.objectiveCount, 0, ONGOING_QUEST_INFO::kObjectiveSlots);
    const int rewards = static_cast<int>(e.rewards.size());
    m_monsterY = m_description->m_y + m_description->m_height + 6;
    m_rewardY = m_monsterY + 18 * objectives + 41;
    m_pageHeight = m_rewardY + 82 + 40 * rewards;

    m_npcButton->SetShow(0);
    if (!e.npcSpriteName.empty() && m_npcButton->DrawNpcSprite(e.npcSpriteName))
    {
        m_npcButton->SetShow(1);
        m_npcButton->Move(m_width - m_npcButton->m_width - 10, m_rewardY + 9);
        m_npcButton->Invalidate();
        if (!e.naviTargetName.empty())
            m_npcButton->SetTarget(e.naviTargetName, e.naviX, e.naviY);
    }

    m_huntingLines.clear();
    for (int i = 0; i < objectives; ++i)
        m_huntingLines.push_back(HuntingLine(e, i));
    m_expText = e.detailText1;
    m_jobExpText = e.detailText2;

    // Reward lines are made once and kept for the next quest.
    while (m_rewardLines.size() < e.rewards.size())
    {
        auto* line = new UIQuilQuest_RewarditemWnd;
        line->Create(UIQuilQuest_RewarditemWnd::kWidth, UIQuilQuest_RewarditemWnd::kHeight);
        AddChild(line);
        m_rewardLines.push_back(line);
    }
    for (size_t i = 0; i < m_rewardLines.size(); ++i)
    {
        m_rewardLines[i]->Move(30, m_rewardY + 84 + 40 * static_cast<int>(i));
        m_rewardLines[i]->SetShow(0);
    }
    for (size_t i = 0; i < e.rewards.size(); ++i)
    {
        const auto& [itemId, count] = e.rewards[i];
        m_rewardLines[i]->SetItem(static_cast<int>(itemId), FormatMsgText(MsgStr(kCountMsg), {std::to_string(count)}));
        m_rewardLines[i]->SetShow(1);
    }

    m_pageHeight = std::max(m_pageHeight, kMinHeight);
    if (m_height != m_pageHeight)
        Resize(m_width, m_pageHeight);
    Invalidate();
}

void QuilQuest_OnWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const CBitmapRes* rule = GetUIBitmap(UIPath("UIRenewal\\questui\\img_quest_line.bmp"));
    DrawBitmap(0, m_monsterY, rule, 1);
    DrawBitmap(0, m_rewardY, rule, 1);
    const CBitmapRes* bullet = GetUIBitmap(UIPath("UIRenewal\\questui\\img_ruroze.bmp"));
    for (const int y : {14, m_monsterY + 15, m_rewardY + 15})
        DrawBitmap(10, y, bullet, 1);
    const auto text = [this](int x, int y, const char* s) { TextOutA(x, y, s, 0, 0, 12, 0x000000, false, false); };
    text(27, 11, MsgStr(3401));
    text(27, m_monsterY + 14, MsgStr(3402));
    text(27, m_rewardY + 14, MsgStr(3403));
    for (size_t i = 0; i < m_huntingLines.size(); ++i)
        text(31, m_monsterY + 35 + 18 * static_cast<int>(i), m_huntingLines[i].c_str());
    text(31, m_rewardY + 33, MsgStr(3404));
    text(31, m_rewardY + 51, MsgStr(3405));
    text(31, m_rewardY + 69, MsgStr(3406));
    text(76, m_rewardY + 33, m_expText.c_str());
    text(76, m_rewardY + 53, m_jobExpText.c_str());
}

void QuilQuest_OnWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}
