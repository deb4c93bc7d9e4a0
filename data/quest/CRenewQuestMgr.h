#pragma once

#include "data/quest/ONGOING_QUEST_INFO.h"
#include "data/quest/RECOMMENDED_QUEST_INFO.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CLuaBridge;

// The quests the player has taken on and the quests the game recommends, by quest id
// (ascending), completed from the quest descriptions that run in the session's Lua state;
// the texts of hunting objectives described by conditions; the two saved lists of the
// player's choices and the quests' snapshot of a replay.
class CRenewQuestMgr
{
public:
    // The quest descriptions' files, run in the Lua state the manager asks from then on:
    // the data folder's description script, the two saved lists and the system folder's
    // quest lists from the disk. A missing file is skipped.
    static constexpr const char* kDescriptionScript = "Lua Files\\DataInfo\\QuestInfo_f";
    static constexpr const char* kSimpleViewListScript = "savedata\\OngoingSimpleViewList";
    static constexpr const char* kActiveListScript = "savedata\\RecommendedActiveList";
    static constexpr const char* kQuestListScript = "system\\OngoingQuestInfoList_Zivrak";
    static constexpr const char* kRecommendedListScript = "system\\RecommendedQuestInfoList_Zivrak";
    // The saved lists as they are written.
    static constexpr const char* kSimpleViewListFile = "SaveData\\OngoingSimpleViewList.lua";
    static constexpr const char* kActiveListFile = "SaveData\\RecommendedActiveList.lua";

    // The replay value that chooses the hunting record's name width.
    static constexpr int kHuntNameLengthValue = 3502;
    static constexpr int kLongHuntName = 51;
    static constexpr int kShortHuntName = 24;
    static constexpr size_t kSnapshotQuestSize = 24;
    static constexpr size_t kSnapshotHuntSize = 71;
    static constexpr size_t kSnapshotShortHuntSize = 44;

    // Registers the five quest functions in lua's state and runs the quest files there,
    // each on its own, then asks the descriptions for the recommended quests and the
    // saved active marks. The answer is whether the active marks were asked and answered.
    // A description function that no file defines is never called.
    bool LoadQuestData(CLuaBridge* lua);
    // The Lua state whose quest descriptions are asked (null: none, every title is empty).
    void SetLua(CLuaBridge* lua) { m_lua = lua; }

    // The ongoing quest's state flag; false, nothing changed, for an unknown quest.
    bool SetQuestFlag(uint32_t questId, int flag);
    // Whether the quest shows in the quest display; false for an unknown quest.
    bool SetSimpleViewFlag(uint32_t questId, int flag);
    // Completes the entry from the quest descriptions and keeps it, replacing an older
    // entry of the quest, then lets the descriptions add its lines and rewards. A failed
    // description keeps the caller's values. The answer is the last description call's.
    bool QueryOngoingQuestInfo(uint32_t questId, ONGOING_QUEST_INFO& entry);
    // The entry of the quest, or one shared entry with every default for an unknown id.
    const ONGOING_QUEST_INFO& GetOngoingQuestInfo(uint32_t questId) const;
    const RECOMMENDED_QUEST_INFO& GetRecommendedQuestInfo(uint32_t questId) const;
    // The ongoing (or recommended) entry itself; null for an unknown id.
    ONGOING_QUEST_INFO* FindOngoingQuest(uint32_t questId);
    RECOMMENDED_QUEST_INFO* FindRecommendedQuest(uint32_t questId);
    // Inserts or replaces the quest's entry as it stands.
    void SetOngoingQuestInfo(uint32_t questId, const ONGOING_QUEST_INFO& entry) { m_quests[questId] = entry; }
    void StoreOngoingQuestInfo(uint32_t questId, const ONGOING_QUEST_INFO& entry)
    {
        SetOngoingQuestInfo(questId, entry);
    }
    void RemoveOngoingQuest(uint32_t questId) { m_quests.erase(questId); }
    void ClearOngoingQuests() { m_quests.clear(); }
    // By ascending quest id, the id taken unsigned.
    const std::map<uint32_t, ONGOING_QUEST_INFO>& Quests() const { return m_quests; }

    // Replaces the recommended quest's entry.
    void StoreRecommendedQuestInfo(uint32_t questId, const RECOMMENDED_QUEST_INFO& entry);
    bool SetRecommendedActiveFlag(uint32_t questId, int flag);
    const std::map<uint32_t, RECOMMENDED_QUEST_INFO>& RecommendedQuests() const { return m_recommended; }

    // 3502 sets the hunting name width the snapshot is read with; other kinds are ignored.
    void SetValue(int kind, int value);
    int HuntNameLength() const { return m_huntNameLength; }

    // The label of a quest-type icon name: the first key it holds decides.
    static const char* GetQuestTypeLabel(const std::string& iconName);
    // The texts of the set condition bits in their fixed order, each followed by a blank,
    // then the level range: " Lv.<max>▼" with only a maximum, " Lv.<min>▲" with only a
    // minimum, " Lv.<min>~Lv.<max>" for an ascending range (the arrows in the Korean code
    // page).
    std::string MakeConditionText(int flags, int minLevel, int maxLevel) const;

    // The player's choices as Lua tables: the ongoing quests taken off the quest display,
    // the recommended quests marked inactive. Each file is replaced whole only once it is
    // written; false when it could not be.
    bool SaveOngoingSimpleViewList() const;
    bool SaveRecommendedActiveList() const;
    // The bytes of the first file.
    std::string SimpleViewListText() const;

    // The ongoing quests in the replay form: a count, then each quest's 24-byte record and
    // its 71-byte hunting records.
    size_t GetOngoingQuestSnapshotSize() const;
    std::vector<uint8_t> WriteOngoingQuestSnapshot() const;
    // Reads a snapshot within length bytes: a quest already held only takes its state
    // flag, a new one is described and kept. A record cut short by the length ends the
    // reading; at most three hunting records are kept per quest. False when the block was
    // cut short or its count was negative.
    bool ReadOngoingQuestSnapshot(const uint8_t* data, size_t length);

private:
    // The texts and numbers the descriptions give the quest; false when they do not know it.
    bool Describe(uint32_t questId, ONGOING_QUEST_INFO& entry) const;

    std::map<uint32_t, ONGOING_QUEST_INFO> m_quests;
    std::map<uint32_t, RECOMMENDED_QUEST_INFO> m_recommended;
    int m_huntNameLength = kShortHuntName;
    CLuaBridge* m_lua = nullptr;
};

// The one quest manager of the program.
extern CRenewQuestMgr g_renewQuestMgr;
