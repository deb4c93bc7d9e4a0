#pragma once

#include "data/ONGOING_QUEST_INFO.h"

#include <cstdint>
#include <map>
#include <string>

class CLuaBridge;

// The quests the player has taken on, by quest id (ascending), completed from the quest
// descriptions, and the texts of hunting objectives that are described by conditions.
class CRenewQuestMgr
{
public:
    // The quest descriptions' files, run in the Lua state the manager asks from then on:
    // the data folder's description script, then the system folder's quest list from the
    // disk. A missing file is skipped; the answer is whether the first one ran (without it
    // no quest has a title).
    static constexpr const char* kDescriptionScript = "Lua Files\\DataInfo\\QuestInfo_f";
    static constexpr const char* kQuestListScript = "system\\OngoingQuestInfoList_Zivrak";
    bool LoadQuestData(CLuaBridge* lua);
    // The Lua state whose quest descriptions are asked (null: none, every title is empty).
    void SetLua(CLuaBridge* lua) { m_lua = lua; }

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
    // The title the quest descriptions give the quest; empty when they do not know it.
    std::string DescribedTitle(uint32_t questId) const;

    std::map<int, ONGOING_QUEST_INFO> m_quests;
    CLuaBridge* m_lua = nullptr;
};

// The one quest manager of the program.
extern CRenewQuestMgr g_renewQuestMgr;
