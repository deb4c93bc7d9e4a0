#pragma once

#include <cstdint>
#include <string>

// The part an ongoing and a recommended quest share: the state byte, the texts from the
// quest descriptions and the navigation target's place.
struct QUEST_INFO_TEXTS
{
    std::string title;
    // The state byte: for an ongoing quest as the server last sent it (the quest display
    // shows it at 1), for a recommended one 1 until the saved active list clears it.
    uint8_t questFlag = 0;
    std::string iconName;
    std::string typeLabel;
    std::string summary;
    std::string npcSpriteName;
    std::string naviTargetName;
    int32_t naviX = 0;
    int32_t naviY = 0;
};
