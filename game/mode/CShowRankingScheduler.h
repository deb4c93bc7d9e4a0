#pragma once

#include "game/mode/CSchedule.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A ranking board the server sent: it waits up to its limit for the names of the ranked
// characters and then prints the board in the chat.
class CShowRankingScheduler : public CSchedule
{
public:
    static constexpr size_t kRecordSize = 88;
    static constexpr int kRanks = 10;
    CShowRankingScheduler(int32_t startTime, int32_t interval, int32_t repeatMode);
    void SetRanking(const uint8_t* record);
    void OnTime(int32_t now) override;

    std::array<uint8_t, kRecordSize> m_record{};
    int32_t m_waitLimit = 0;
    std::vector<int32_t> m_charIds;

private:
    void PrintBoard() const;
    int32_t Field(size_t at) const;
};
