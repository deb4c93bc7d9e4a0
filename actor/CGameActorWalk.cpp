// Placing the actor on the cell grid and walking it along found walks.
#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "maps/CPathFinder.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

// Entry speeds are 16-bit values; a slower walk is taken as this slow.
constexpr int kMaxMsPerCell = 0x7FFF;
// Cells lie within 10 bits in the packets; records from elsewhere are held far inside the
// range where a float still counts whole cells.
constexpr int kMaxCell = 1 << 20;

int ClampCell(int cell)
{
    return std::clamp(cell, -kMaxCell, kMaxCell);
}

} // namespace

int CGameActor::RoundCell(float cell)
{
    if (!std::isfinite(cell))
        return 0;
    return ClampCell(static_cast<int>(std::floor(std::clamp(cell, -static_cast<float>(kMaxCell),
                                                            static_cast<float>(kMaxCell)) +
                                                 0.5f)));
}

float CGameActor::DirectionToAngle(int dir)
{
    return static_cast<float>(((dir & 7) + 4) * 45);
}

uint32_t CGameActor::LocalTimeOfServerTick(int32_t serverTick)
{
    const uint32_t now = platform::Clock::Milliseconds();
    // Ticks compare by their difference: they wrap like the system tick.
    const int32_t lag =
        static_cast<int32_t>(static_cast<uint32_t>(g_sessionMgr.GetServerTick()) - static_cast<uint32_t>(serverTick));
    if (lag <= 0)
        return now;
    return now - std::min(static_cast<uint32_t>(lag), kMaxTickLagMs);
}

int32_t CGameActor::GetMoveStartServerTick() const
{
    // The server's tick now, less the time the walk has run: the inverse of
    // LocalTimeOfServerTick for a start within its lag bound.
    const uint32_t ran = platform::Clock::Milliseconds() - m_moveStartTime;
    return static_cast<int32_t>(static_cast<uint32_t>(g_sessionMgr.GetServerTick()) - ran);
}

void CGameActor::CellToWorldPos(float cellX, float cellY, float& x, float& z) const
{
    if (const CWorld* world = ActorWorld())
    {
        world->CellCentreToWorld(cellX, cellY, &x, &z);
        return;
    }
    // No map: cells counted from the origin.
    x = cellX * CWorld::kCellSize + CWorld::kCellSize * 0.5f;
    z = cellY * CWorld::kCellSize + CWorld::kCellSize * 0.5f;
}

void CGameActor::WorldPosToCell(float x, float z, float& cellX, float& cellY) const
{
    // The inverse of CellToWorldPos.
    float x0 = 0, z0 = 0;
    CellToWorldPos(0.0f, 0.0f, x0, z0);
    cellX = (x - x0) / CWorld::kCellSize;
    cellY = (z - z0) / CWorld::kCellSize;
}

void CGameActor::SetCellPosition(float cellX, float cellY)
{
    m_cellX = cellX;
    m_cellY = cellY;
    CellToWorldPos(cellX, cellY, position.x, position.z);
    const CWorld* world = ActorWorld();
    position.y = world ? world->GetGroundHeight(position.x, position.z) : 0.0f;
}

void CGameActor::PlaceAtCell(int cellX, int cellY)
{
    cellX = ClampCell(cellX);
    cellY = ClampCell(cellY);
    StopWalk();
    SetCellPosition(static_cast<float>(cellX), static_cast<float>(cellY));
    m_destX = cellX;
    m_destY = cellY;
    if (m_actionState == STATE_MOVE)
        ChangeState(STATE_STAND, 0);
}

void CGameActor::StartWalk(int srcX, int srcY, int subX, int subY, int dstX, int dstY, uint32_t startTime)
{
    StopWalk();
    m_moveStartTime = startTime;
    const int msPerCell = m_moveSpeed > 0 ? std::min(m_moveSpeed, kMaxMsPerCell) : kDefaultMsPerCell;
    CPathFinder* finder = g_actorHooks.pathFinder ? g_actorHooks.pathFinder() : nullptr;
    if (!finder || !finder->FindPath(startTime, srcX, srcY, std::clamp(subX, 0, 15), std::clamp(subY, 0, 15), dstX,
                                     dstY, msPerCell, &m_path, kBlockCheck))
    {
        // The server says where the actor ends; without a walk there it goes at once.
        PlaceAtCell(dstX, dstY);
        return;
    }
    m_destX = dstX;
    m_destY = dstY;
    m_walking = true;
    ChangeState(STATE_MOVE, 0);
    StepWalk(platform::Clock::Milliseconds());
}

void CGameActor::StopWalk()
{
    if (!m_walking)
        return;
    m_walking = false;
    m_path.Clear();
    m_destX = RoundCell(m_cellX);
    m_destY = RoundCell(m_cellY);
}

void CGameActor::StepWalk(uint32_t now)
{
    if (!m_walking)
        return;
    float cellX = 0, cellY = 0;
    int dir = 0;
    if (!m_path.GetPositionAt(now, cellX, cellY, dir))
    {
        StopWalk();
        return;
    }
    SetCellPosition(cellX, cellY);
    angle = DirectionToAngle(dir);
    if (static_cast<int32_t>(now - m_path.GetCells().back().time) >= 0)
    {
        StopWalk();
        ChangeState(STATE_STAND, 0);
    }
}

void CGameActor::SetScreenPoint(float x, float y)
{
    CAbleToMakeEffect::SetScreenPoint(x, y);
    m_overlays.Follow(screenX, screenY, zoom);
}

void CGameActor::UpdateMotion()
{
    if (frameFreeze)
        return;
    CAbleToMakeEffect::UpdateMotion();
}

bool CGameActor::OnProcess()
{
    if (m_leftView)
        return false;
    const uint32_t now = platform::Clock::Milliseconds();
    if (holdFlag && static_cast<int32_t>(now - holdEndTime) > 0)
    {
        holdFlag = 0;
        holdEndTime = 0;
    }
    StepWalk(now);
    RunDueHits(now);
    if (m_actionEnds && static_cast<int32_t>(now - m_actionEndTime) >= 0)
        PlayStateMotion();
    if (g_actorHooks.championApplyEffects)
        g_actorHooks.championApplyEffects(m_job, *this, aid);
    UpdateDrawSizeBonus();
    UpdateCart();
    direction = GetDirection(angle);
    m_overlays.Follow(screenX, screenY, zoom);
    for (CMercenaryAI* ai : {GetHomunAI(), GetMercAI()})
        if (ai)
            ai->Process();
    return CAbleToMakeEffect::OnProcess();
}
