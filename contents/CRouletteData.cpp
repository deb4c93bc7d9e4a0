#include "contents/CRouletteData.h"

namespace CRouletteDataGlobal
{
CRouletteData g_rouletteBoard;
}

CRouletteData* g_rouletteData = &CRouletteDataGlobal::g_rouletteBoard;

void CRouletteData::AddPrize(uint64_t keyAndItem, int amount)
{
    Prize prize;
    prize.stage = static_cast<int16_t>(keyAndItem & 0xFFFF);
    prize.column = static_cast<int16_t>((keyAndItem >> 16) & 0xFFFF);
    prize.itemId = static_cast<int>(static_cast<uint32_t>(keyAndItem >> 32));
    prize.amount = amount;
    m_prizes.push_back(prize);
}

void CRouletteData::Reset()
{
    m_value = 0;
    m_counters = {};
    m_currentPrize = -1;
    m_ready = 1;
}
