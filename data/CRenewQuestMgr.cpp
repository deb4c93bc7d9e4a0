#include "data/CRenewQuestMgr.h"

#include "foundation/lua/CLuaBridge.h"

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

bool CRenewQuestMgr::LoadQuestData(CLuaBridge* lua)
{
    m_lua = nullptr;
    if (!lua || !lua->IsOpen())
        return false;
    const bool described = lua->LoadScript(kDescriptionScript, true, false);
    lua->LoadScript(kQuestListScript, false, true);
    // Without the descriptions there is nothing to ask: every quest stays untitled,
    // rather than a failed call reported for each quest the server names.
    if (described)
        m_lua = lua;
    return described;
}

std::string CRenewQuestMgr::DescribedTitle(uint32_t questId) const
{
    if (!m_lua || !m_lua->IsOpen())
        return {};
    // Shown in the quest display, the seven texts (title first) and three numbers; only
    // the title is kept.
    bool shown = true;
    const char* texts[7] = {};
    int numbers[3] = {};
    if (!m_lua->CallFunc("GetOngoingQuestInfoByID", "d>bsssssssddd", static_cast<long long>(questId), &shown,
                         &texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5], &texts[6], &numbers[0],
                         &numbers[1], &numbers[2]))
        return {};
    return texts[0] ? texts[0] : "";
}

void CRenewQuestMgr::QueryOngoingQuestInfo(uint32_t questId, ONGOING_QUEST_INFO& entry)
{
    entry.title = DescribedTitle(questId);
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
