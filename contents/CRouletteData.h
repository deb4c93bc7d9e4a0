#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The roulette board of the event game: prize slots in rows (stages), the current prize,
// the cursor and the three counters of the player's spins. The roulette packets write it
// and the roulette window draws from it; the marker on the board and its run during a
// spin are the roulette spin's (CRoulletteMgr).
class CRouletteData
{
public:
    // One prize cell of the board, as the prize list gave it.
    struct Prize
    {
        int stage = 0;
        int column = 0;
        int itemId = 0;
        int amount = 0;
    };

    // A prize key: the stage in the low 16 bits, the slot position in the high 16 bits.
    static uint32_t MakePrizeKey(int stage, int position)
    {
        return (static_cast<uint32_t>(position & 0xFFFF) << 16) | static_cast<uint32_t>(stage & 0xFFFF);
    }

    // keyAndItem: the prize key in the low 32 bits, the item id in the high 32 bits. The
    // cell goes behind the earlier ones; cells are looked up in that order.
    void AddPrize(uint64_t keyAndItem, int amount);
    // The prize with that key becomes current; -1 clears it.
    void SelectPrize(int32_t key) { m_currentPrize = key; }
    // Clears the board state, the counters and the flags; the prize table stays.
    void Reset();

    bool HasPrizes() const { return !m_prizes.empty(); }
    const std::vector<Prize>& Prizes() const { return m_prizes; }

    // The value the board state carries and the spin counters (the stage and the last
    // result are the spin's, CRoulletteMgr).
    int32_t m_value = 0;
    std::array<int32_t, 3> m_counters{};
    int32_t m_currentPrize = -1;
    // The window may ask for the next spin (it clears this when it asks; a refused spin
    // sets it again).
    int m_ready = 1;

private:
    std::vector<Prize> m_prizes;
};

// The one roulette board of the program.
extern CRouletteData* g_rouletteData;
