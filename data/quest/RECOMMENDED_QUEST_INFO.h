#pragma once

#include "data/quest/QUEST_INFO_TEXTS.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One quest the game recommends, from the quest descriptions: its texts, its navigation
// target, and three lists of information lines.
struct RECOMMENDED_QUEST_INFO : QUEST_INFO_TEXTS
{
    static constexpr int kInfoLists = 3;

    RECOMMENDED_QUEST_INFO() { questFlag = 1; }

    std::string extraText;
    std::array<std::vector<std::string>, kInfoLists> infoLists{};
};
