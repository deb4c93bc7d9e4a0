#pragma once

#include "data/ONGOING_QUEST_INFO.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The quests the player has taken on, by quest id (ascending), completed from the quest
// descriptions, and the texts of hunting objectives that are described by conditions.
class CRenewQuestMgr
{
public:
    // The quest descriptions' title of a quest id; empty when they do not know it. Filled
    // by the loader of the quest descriptions; empty: no quest has a title.
    std::function<std::string(uint32_t questId)> m_titleOf;
    // The text of each condition flag bit (bit 0 first); a bit without a text adds none.
    std::map<int, std::string> m_conditionTexts;

    // When the quest is known, it takes the flag and the answer is true.
    bool SetQuestFlag(uint32_t questId, int flag);
    // Completes the entry from the quest descriptions and keeps it, replacing an older
    // entry of the quest.
    void QueryOngoingQuestInfo(uint32_t questId, ONGOING_QUEST_INFO& entry);
    // The entry of the quest, or an empty one (empty title) for an unknown id.
    const ONGOING_QUEST_INFO& GetOngoingQuestInfo(int questId) const;
    // Inserts or replaces the quest's entry as it stands.
    void SetOngoingQuestInfo(int questId, const ONGOING_QUEST_INFO& entry) { m_quests[questId] = entry; }
    bool EraseQuest(int questId) { return m_quests.erase(questId) != 0; }
    void Clear() { m_quests.clear(); }
    const std::map<int, ONGOING_QUEST_INFO>& Quests() const { return m_quests; }

    // The texts of the set flag bits separated by blanks, then the level range: "Lv.%d~Lv.%d"
    // with both bounds above 0, "Lv.%d▲" with only the minimum, "Lv.%d▼" with only the
    // maximum (the arrows in the Korean code page).
    std::string MakeConditionText(int flags, int minLevel, int maxLevel) const;

private:
    std::map<int, ONGOING_QUEST_INFO> m_quests;
};

// The one quest manager of the program.
extern CRenewQuestMgr g_renewQuestMgr;
