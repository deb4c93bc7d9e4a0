#pragma once

#include <array>
#include <cstdint>
#include <string>

// A quest the player has taken on, as the quest notice gives it: whether it is active, its
// end (local time; hour and minute 0 when it has none) and up to three hunting targets.
struct SOngoingQuestInfo
{
    struct Target
    {
        int64_t huntKey = 0;
        uint32_t secondValue = 0;
        uint32_t targetId = 0;
        std::array<int16_t, 3> counts{};
        std::string name; // at most 50 bytes
    };
    static constexpr int kMaxTargets = 3;

    int active = 0;
    int targetCount = 0; // 0..3
    int endYear = 0, endMonth = 0, endDay = 0, endHour = 0, endMinute = 0;
    std::array<Target, kMaxTargets> targets{};
};
