#include "game/mode/MemorialDunState.h"

#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

namespace
{

constexpr size_t kQueuePosition = 0;
constexpr size_t kTimeA = 1;
constexpr size_t kTimeB = 2;

} // namespace

const std::string& MemorialDunState::Name()
{
    return g_sessionMgr.m_memorial.text;
}

int MemorialDunState::QueuePosition()
{
    return g_sessionMgr.m_memorial.intsB[kQueuePosition];
}

int MemorialDunState::GetPhase()
{
    return g_sessionMgr.m_memorial.state;
}

uint32_t MemorialDunState::TimeA()
{
    return static_cast<uint32_t>(g_sessionMgr.m_memorial.intsB[kTimeA]);
}

uint32_t MemorialDunState::TimeB()
{
    return static_cast<uint32_t>(g_sessionMgr.m_memorial.intsB[kTimeB]);
}

bool MemorialDunState::NoticePending()
{
    return g_memorialDunWndOpen != 0;
}

void MemorialDunState::ClearNoticePending()
{
    g_memorialDunWndOpen = 0;
}

void MemorialDunState::SetQueued(const std::string& name, int position)
{
    g_sessionMgr.m_memorial.text = name;
    SetQueuePosition(position);
}

void MemorialDunState::SetQueuePosition(int position)
{
    g_sessionMgr.m_memorial.intsB[kQueuePosition] = position;
    g_sessionMgr.m_memorial.state = WAITING;
}

void MemorialDunState::SetTimeA(uint32_t timeA)
{
    g_sessionMgr.m_memorial.intsB[kTimeA] = static_cast<int>(timeA);
}

int MemorialDunState::SetTimeB(uint32_t timeB)
{
    MemorialBlock& block = g_sessionMgr.m_memorial;
    const int before = block.state;
    block.intsB[kTimeB] = static_cast<int>(timeB);
    block.state = timeB != 0 ? TIMED : OPEN;
    return before;
}

void MemorialDunState::SetName(const std::string& name)
{
    g_sessionMgr.m_memorial.text = name;
}

void MemorialDunState::Reset()
{
    MemorialBlock& block = g_sessionMgr.m_memorial;
    block.text.clear();
    block.intsB.fill(0);
    block.state = WAITING;
}
