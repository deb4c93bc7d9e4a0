#pragma once

#include "data/quest/QUEST_INFO_TEXTS.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One quest the player has taken on: its texts from the quest descriptions (an empty title
// for a quest they do not know), its state flag, its end and up to three hunting
// objectives.
struct ONGOING_QUEST_INFO : QUEST_INFO_TEXTS
{
    static constexpr int kObjectiveSlots = 3;
    // An objective described by its conditions rather than a named target.
    static constexpr int kConditionTarget = 31999;
    static constexpr size_t kTargetNameLength = 50;

    struct Objective
    {
        // The objective id's low and high 32 bits: the two keys the hunt counts name.
        int32_t key1 = 0;
        int32_t key2 = 0;
        int32_t conditionFlags = 0;
        int32_t targetId = kConditionTarget;
        std::string targetName; // at most kTargetNameLength bytes
        int16_t minLevel = -1;
        int16_t maxLevel = -1;
        int16_t currentCount = 0;
        int16_t requiredCount = 0;

        int64_t ObjectiveId() const
        {
            return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(key2)) << 32) |
                                        static_cast<uint32_t>(key1));
        }
        void SetObjectiveId(int64_t id)
        {
            key1 = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id)));
            key2 = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id) >> 32));
        }
    };

    // A quest is active until the server says otherwise.
    ONGOING_QUEST_INFO() { questFlag = 1; }

    // 1 while the quest shows in the quest display; 0 once the player took it off.
    uint8_t simpleView = 1;
    std::vector<std::string> descriptions;
    std::string detailText1;
    std::string detailText2;
    // (item id, count) in the order the descriptions delivered them.
    std::vector<std::pair<uint32_t, uint32_t>> rewards;
    int64_t viewOption = 0;
    int16_t endYear = 0, endMonth = 0, endDay = 0, endHour = 0, endMinute = 0;
    int8_t objectiveCount = 0;
    std::array<Objective, kObjectiveSlots> objectives{};
};
