#include "game/mode/CShowRankingScheduler.h"

#include "data/social/CPlayerNameDictionary.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <cstring>

namespace CShowRankingBoard
{

struct Kind
{
    const char* header;
    uint32_t headerColour;
    uint32_t lineColour;
};
constexpr Kind kKinds[] = {
    {"========== BLACKSMITH RANK ============", 0x9B9B9B, 0xCDCDCD},
    {"=========== ALCHEMIST RANK =============", 0x9BCD9B, 0xCDFFCD},
    {"============ TAEKWON RANK =============", 0xCD9B9B, 0xFFCDCD},
    {"=========== KILLER RANK ==============", 0x9B9B9B, 0xCDCDCD},
};
constexpr char kRule[] = "===========================================";
constexpr Kind kUnknownKind = {kRule, 0, 0};
constexpr uint32_t kWaitColour = 0x00FFFF;

// The name the player-name dictionary knows for a character; empty while it is not known
// (the dictionary then asks the map server for it).
std::string NameOf(int32_t charId)
{
    return charId != 0 ? g_playerNameDictionary.GetPlayerName(charId) : std::string();
}

void Line(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

} // namespace CShowRankingBoard

CShowRankingScheduler::CShowRankingScheduler(int32_t startTime, int32_t interval, int32_t repeatMode)
    : CSchedule(startTime, interval, repeatMode, CSchedule::NextId(), 0)
{
    m_charIds.reserve(16);
}

void CShowRankingScheduler::SetRanking(const uint8_t* record)
{
    if (record)
        std::memcpy(m_record.data(), record, kRecordSize);
}

int32_t CShowRankingScheduler::Field(size_t at) const
{
    return static_cast<int32_t>(static_cast<uint32_t>(m_record[at]) | static_cast<uint32_t>(m_record[at + 1]) << 8 |
                                static_cast<uint32_t>(m_record[at + 2]) << 16 |
                                static_cast<uint32_t>(m_record[at + 3]) << 24);
}

void CShowRankingScheduler::PrintBoard() const
{
    using namespace CShowRankingBoard;
    const int kind = m_record[2] | m_record[3] << 8;
    const Kind& k = kind >= 0 && kind < 4 ? kKinds[kind] : kUnknownKind;
    Line(k.header, k.headerColour);
    for (int rank = 0; rank < kRanks; ++rank)
    {
        std::string name = NameOf(Field(4 + 4 * static_cast<size_t>(rank)));
        if (name.find("<NAMELESS>") != std::string::npos)
            name = MsgStr(581);
        char line[160];
        std::snprintf(line, sizeof line, "[ %2d ] %s  :  %4d POINT", rank + 1, name.c_str(),
                      Field(44 + 4 * static_cast<size_t>(rank)));
        Line(line, k.lineColour);
    }
    Line(kRule, k.headerColour);
    char own[64];
    std::snprintf(own, sizeof own, "MY POINT    :  %4d POINT ", Field(84));
    Line(own, k.lineColour);
    Line(kRule, k.headerColour);
}

void CShowRankingScheduler::OnTime(int32_t now)
{
    if (Field(0) == 0 || m_waitLimit <= 0)
    {
        m_active = 0;
        return;
    }
    if (static_cast<int64_t>(now) >= static_cast<int64_t>(m_lastTime) + m_waitLimit)
    {
        PrintBoard();
        m_active = 0;
        return;
    }
    for (int rank = 0; rank < kRanks; ++rank)
    {
        const int32_t id = Field(4 + 4 * static_cast<size_t>(rank));
        if (id != 0 && CShowRankingBoard::NameOf(id).empty())
        {
            CShowRankingBoard::Line(MsgStr(3481), CShowRankingBoard::kWaitColour);
            return;
        }
    }
    PrintBoard();
    m_active = 0;
}
