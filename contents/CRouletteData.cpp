#include "contents/CRouletteData.h"

namespace CRouletteDataGlobal
{
CRouletteData g_rouletteBoard;
}

CRouletteData* g_rouletteData = &CRouletteDataGlobal::g_rouletteBoard;

void CRouletteData::AddPrize(uint64_t keyAndItem, int amount)
{
    Prize& prize = m_prizes[static_cast<uint32_t>(keyAndItem)];
    prize.itemId = static_cast<int>(static_cast<uint32_t>(keyAndItem >> 32));
    prize.amount = amount;
}

void CRouletteData::SetCursor(int position, int spinning, int value)
{
    m_cursorPosition = position;
    m_spinning = spinning;
    m_cursorValue = value;
}

void CRouletteData::Reset()
{
    m_value = 0;
    m_stage = 0;
    m_counters = {};
    m_currentPrize = -1;
    m_cursorPosition = 0;
    m_spinning = 0;
    m_cursorValue = 0;
    m_ready = 1;
}
