#include "data/CRenewQuestMgr.h"

#include <cstdio>

CRenewQuestMgr g_renewQuestMgr;

namespace CRenewQuestMgrTexts
{
// "▲" and "▼" in the Korean code page.
constexpr const char* kUpArrow = "\xA1\xE3";
constexpr const char* kDownArrow = "\xA1\xE5";

std::string LevelRange(int minLevel, int maxLevel)
{
    char text[64];
    if (minLevel > 0 && maxLevel > 0)
        std::snprintf(text, sizeof(text), "Lv.%d~Lv.%d", minLevel, maxLevel);
    else if (minLevel > 0 && maxLevel == 0)
        std::snprintf(text, sizeof(text), "Lv.%d%s", minLevel, kUpArrow);
    else if (minLevel == 0 && maxLevel > 0)
        std::snprintf(text, sizeof(text), "Lv.%d%s", maxLevel, kDownArrow);
    else
        return {};
    return text;
}
} // namespace CRenewQuestMgrTexts

bool CRenewQuestMgr::SetQuestFlag(uint32_t questId, int flag)
{
    const auto it = m_quests.find(static_cast<int>(questId));
    if (it == m_quests.end())
        return false;
    it->second.questFlag = static_cast<uint8_t>(flag);
    return true;
}

void CRenewQuestMgr::QueryOngoingQuestInfo(uint32_t questId, ONGOING_QUEST_INFO& entry)
{
    entry.title = m_titleOf ? m_titleOf(questId) : std::string();
    m_quests[static_cast<int>(questId)] = entry;
}

const ONGOING_QUEST_INFO& CRenewQuestMgr::GetOngoingQuestInfo(int questId) const
{
    static const ONGOING_QUEST_INFO kUnknown;
    const auto it = m_quests.find(questId);
    return it == m_quests.end() ? kUnknown : it->second;
}

std::string CRenewQuestMgr::MakeConditionText(int flags, int minLevel, int maxLevel) const
{
    std::string text;
    const auto bits = static_cast<uint32_t>(flags);
    for (int bit = 0; bit < 32; ++bit)
    {
        if (!(bits & (1u << bit)))
            continue;
        const auto it = m_conditionTexts.find(bit);
        if (it == m_conditionTexts.end() || it->second.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += it->second;
    }
    const std::string range = CRenewQuestMgrTexts::LevelRange(minLevel, maxLevel);
    if (!range.empty())
    {
        if (!text.empty())
            text += ' ';
        text += range;
    }
    return text;
}
