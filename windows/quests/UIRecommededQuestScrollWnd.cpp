#include "windows/quests/UIRecommededQuestScrollWnd.h"

#include "controls/gauges/UIRenewQuestScrollBar.h"
#include "data/quest/CRenewQuestMgr.h"
#include "ui/UITagTextViewer.h"
#include "windows/quests/QuestDetailParts.h"

void UIRecommededQuestScrollWnd::Fill(int questId)
{
    ClearChildren();
    const RECOMMENDED_QUEST_INFO& quest = g_renewQuestMgr.GetRecommendedQuestInfo(questId);
    struct Block
    {
        int x, y, w, h;
    };
    static constexpr Block kBlocks[RECOMMENDED_QUEST_INFO::kInfoLists] = {
        {18, 12, 306, 121}, {16, 157, 213, 60}, {18, 225, 199, 83}};
    for (size_t i = 0; i < RECOMMENDED_QUEST_INFO::kInfoLists; ++i)
    {
        auto* text = new UITagTextViewer;
        text->Create(kBlocks[i].w, kBlocks[i].h);
        text->Move(kBlocks[i].x, kBlocks[i].y);
        text->m_bgColor = kTransparentKey;
        if (i == 1)
        {
            text->m_textColor = 0x2A2A2A;
            text->m_fontSize = 12;
            text->m_outline = 1;
            text->m_outlineColor = 0xFFFFFF;
        }
        for (const std::string& line : quest.infoLists[i])
            text->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(line.c_str()));
        AddScrollChild(text);
    }
    if (!quest.npcSpriteName.empty())
        QuestDetailParts::AddGiver(*this, quest, 40, -10);
    QuestDetailParts::AddBars(*this, new UIRenewQuestScrollBar);
}
