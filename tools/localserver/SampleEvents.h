#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The sample server's event games. The roulette: "roulette 1" (or the roulette icon)
// opens the board with points for a few spins; its prize table, spins that climb a stage
// after every hit (every third spin misses), the prize collected and the board closed.
// The attendance event: "attend N" opens the window with N days attended and today
// open, the attendance icon with the days attended so far; a check-in adds the day.
class SampleEvents
{
public:
    static constexpr int kStages = 7;

    // 0x0A1A: the board state (stage, the last column or 255, the counters).
    std::vector<uint8_t> RouletteOpen() const;
    // 0x0A1C: the 42 prize cells.
    static std::vector<uint8_t> RoulettePrizes();
    // 0x0A1F: 0x0A20 with the cell the spin stops on, or result 2 without points.
    std::vector<uint8_t> RouletteSpin();
    // 0x0A21: 0x0A22 with the prize; the board starts again from the first stage.
    std::vector<uint8_t> RouletteCollect();
    // 0x0A1D: 0x0A1E.
    static std::vector<uint8_t> RouletteClose();
    // The item on the cell (stage, column).
    static uint32_t PrizeItem(int stage, int column);

    // 0x0AE2 window kind 7 with days x 10 (today open).
    std::vector<uint8_t> AttendanceOpen(int days);
    // A window request (0x0A68): the attendance icon's (kind 5) is answered with 0x0AE2
    // window kind 7 and the days attended x 10, plus 1 once today is checked in; other
    // kinds and a request cut short get no answer (empty).
    std::vector<uint8_t> WindowRequest(const std::vector<uint8_t>& request) const;
    static constexpr uint8_t kAttendanceRequest = 5;
    // 0x0AEF: 0x0AF0 with the days attended after today's.
    std::vector<uint8_t> CheckIn();

private:
    int m_stage = 0;
    int m_column = 255;
    bool m_finished = false;
    int m_spins = 0;
    std::array<int32_t, 3> m_counters{30, 20, 1};
    int m_attended = 0;
    bool m_checkedToday = false;
};
