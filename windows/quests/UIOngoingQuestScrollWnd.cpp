#include "windows/quests/UIOngoingQuestScrollWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIRenewQuestScrollBar.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "data/quest/CRenewQuestMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UITagTextViewer.h"
#include "windows/quests/QuestDetailParts.h"
#include "windows/quests/QuilQuest_OnWnd.h"

#include <algorithm>

int64_t UIOngoingQuestScrollWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kCounterMsg)
        RefreshCounters();
    return UIQuestDetailPane::SendMsg(sender, msg, a, b, c, d);
}

void UIOngoingQuestScrollWnd::Fill(int questId)
{
    using namespace QuestDetailParts;
    ClearChildren();
    m_counters.clear();
    m_questId = questId;
    const ONGOING_QUEST_INFO& quest = g_renewQuestMgr.GetOngoingQuestInfo(questId);

    AddSection(*this, 9, 3401);

    auto* description = new UITagTextViewer;
    description->Create(290, kLineHeight);
    description->Move(32, 30);
    description->m_textColor = 0x38302E;
    description->m_fontSize = 12;
    for (const std::string& line : quest.descriptions)
        description->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(line.c_str()));
    const int height = quest.descriptions.empty() ? kLineHeight : std::max(description->GetContentHeight(), 1);
    description->Resize(290, height);
    AddScrollChild(description);
    int y = height + 30 + kLineHeight;

    y += AddSeparator(*this, y) + 8;
    AddSection(*this, y, 3402);
    y += 22;
    const int targets = std::clamp<int>(quest.objectiveCount, 0, ONGOING_QUEST_INFO::kObjectiveSlots);
    for (int i = 0; i < targets; ++i)
    {
        auto* counter = new UIStaticText;
        counter->Create(10, 14);
        counter->SetFont(0, 12, true, false);
        counter->Move(32, y);
        AddScrollChild(counter);
        m_counters.push_back(counter);
        y += 17;
    }
    RefreshCounters();
    y += AddSeparator(*this, y) + 8;

    if (!quest.npcSpriteName.empty())
        AddGiver(*this, quest, 30, y);

    AddSection(*this, y, 3403);
    y += 22;
    AddLabel(*this, 32, y, MsgStr(3404), kLabelColour, true);
    AddLabel(*this, 109, y, quest.detailText1.c_str(), kValueColour, false);
    y += 20;
    AddLabel(*this, 32, y, MsgStr(3405), kLabelColour, true);
    AddLabel(*this, 109, y, quest.detailText2.c_str(), kValueColour, false);
    y += 20;
    AddLabel(*this, 32, y, MsgStr(3406), kLabelColour, true);

    for (const auto& [itemId, count] : quest.rewards)
    {
        UIStaticBitmap* frame = AddPicture(*this, 109, y, UIPath("renew_questui\\img_questIocn.bmp"));
        if (itemId == 0)
            continue;
        const ITEM_DESC* desc = GetItemDesc(static_cast<int>(itemId));
        const char* resource = desc ? desc->identifiedResourceName : nullptr;
        AddPicture(*this, 116, y + 7,
                   UIPath("item\\") + (resource && *resource ? resource : platform::AcpLiteral("사과")) + ".bmp");
        AddLabel(*this, 154, y + 5, desc && desc->identifiedDisplayName ? desc->identifiedDisplayName : "", kLabelColour,
                 false);
        AddLabel(*this, 154, y + 20, FormatMsgText(MsgStr(182), {std::to_string(count)}).c_str(), kValueColour,
                 false);
        y += frame->m_height + 3;
    }
    AddBars(*this, new UIRenewQuestScrollBar);
}

void UIOngoingQuestScrollWnd::RefreshCounters()
{
    const ONGOING_QUEST_INFO& quest = g_renewQuestMgr.GetOngoingQuestInfo(m_questId);
    for (size_t i = 0; i < m_counters.size(); ++i)
    {
        UIStaticText* counter = m_counters[i];
        const std::string text = QuilQuest_OnWnd::HuntingLine(quest, static_cast<int>(i));
        counter->Resize(counter->GetTextWidth(text.c_str(), 0, 0, 12, true, false) + 4, 14);
        counter->SetText(text.c_str(), 0);
        if (m_positions.count(counter))
            UpdateScrollBars();
    }
    Invalidate();
}
