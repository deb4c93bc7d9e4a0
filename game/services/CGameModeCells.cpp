// The game mode's cells and world positions over the current map's altitude grid.
#include "game/mode/CGameMode.h"

#include "actor/CGameActor.h"
#include "app/CMouse.h"
#include "foundation/lua/CLuaBridge.h"
#include "maps/CPathFinder.h"
#include "maps/CPathInfo.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GameModeCells
{

constexpr int kCellSize = C3dAttr::kCellSize;
constexpr int kMsPerCell = 150;
constexpr int kBlockCheck = 15;
// The one skill whose attack range is fixed, and that range.
constexpr int kFixedRangeSkill = 10000;
constexpr int kFixedRange = 5;
// The cells tried around each point of the line, in this order.
constexpr int kAround[9][2] = {{0, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};

const C3dAttr* Attr(const CWorld* world)
{
    return world ? world->GetAttr() : nullptr;
}

bool IsFreeType(const C3dAttr& attr, int x, int y)
{
    const C3dAttr::lcCell* cell = attr.GetCell(x, y);
    return cell && cell->type != 1 && cell->type != 5;
}

} // namespace GameModeCells

int CGameMode::GetMapWidth() const
{
    const C3dAttr* attr = GameModeCells::Attr(m_world);
    return attr ? attr->GetWidth() : 0;
}

int CGameMode::GetMapHeight() const
{
    const C3dAttr* attr = GameModeCells::Attr(m_world);
    return attr ? attr->GetHeight() : 0;
}

void CGameMode::CellToWorld(int cellX, int cellY, float* x, float* z) const
{
    CellToWorldFine(cellX, cellY, 8, 8, x, z);
}

void CGameMode::CellToWorldFine(int cellX, int cellY, int subX, int subY, float* x, float* z) const
{
    const float size = static_cast<float>(GameModeCells::kCellSize);
    *x = (static_cast<float>(cellX) - static_cast<float>(GetMapWidth()) * 0.5f) * size +
         static_cast<float>(subX) * size * 0.0625f;
    *z = (static_cast<float>(cellY) - static_cast<float>(GetMapHeight()) * 0.5f) * size +
         static_cast<float>(subY) * size * 0.0625f;
}

void CGameMode::WorldToCell(float x, float z, int* cellX, int* cellY) const
{
    const float size = static_cast<float>(GameModeCells::kCellSize);
    *cellX = static_cast<int>(static_cast<float>(
        std::floor(static_cast<double>(static_cast<float>(GetMapWidth() / 2) + x / size))));
    *cellY = static_cast<int>(static_cast<float>(
        std::floor(static_cast<double>(static_cast<float>(GetMapHeight() / 2) + z / size))));
}

void CGameMode::WorldToCellFine(float x, float z, int* cellX, int* cellY, int* subX, int* subY) const
{
    WorldToCell(x, z, cellX, cellY);
    const float size = static_cast<float>(GameModeCells::kCellSize);
    const double fx = std::floor((static_cast<float>(GetMapWidth() / 2) + x / size - static_cast<float>(*cellX)) * 16);
    const double fz = std::floor((static_cast<float>(GetMapHeight() / 2) + z / size - static_cast<float>(*cellY)) * 16);
    *subX = static_cast<int>(fx) % 16;
    *subY = static_cast<int>(fz) % 16;
}

bool CGameMode::GetPlayerCell(int* cellX, int* cellY) const
{
    Vec3f at;
    if (!m_world || !m_world->GetPlayer() || !m_world->GetPlayer()->GetPosition(at))
        return false;
    WorldToCell(at.x, at.z, cellX, cellY);
    return true;
}

bool CGameMode::IsBlockedCell(int cellX, int cellY) const
{
    const C3dAttr* attr = GameModeCells::Attr(m_world);
    return !attr || !GameModeCells::IsFreeType(*attr, cellX, cellY);
}

bool CGameMode::IsCellOccupied(int cellX, int cellY) const
{
    for (const auto& [aid, cell] : m_actorCells)
    {
        if (cell.first != cellX || cell.second != cellY)
            continue;
        const CGameActor* actor = m_world ? m_world->GetActorByAID(aid) : nullptr;
        // An actor that has left the world still holds its cell until its entry goes; a
        // hidden one holds none.
        if (!actor || !CSessionMgr::HasOptionBit1(static_cast<uint32_t>(actor->GetStateFlags())))
            return true;
    }
    return false;
}

bool CGameMode::IsWithinRange(int x1, int y1, int x2, int y2, int range)
{
    return std::abs(x1 - x2) <= range && std::abs(y1 - y2) <= range;
}

bool CGameMode::CanFindPath(int startX, int startY, int subX, int subY, int goalX, int goalY)
{
    CPathInfo path;
    return m_pathFinder->FindPath(0, startX, startY, subX, subY, goalX, goalY, GameModeCells::kMsPerCell, &path,
                                  GameModeCells::kBlockCheck);
}

bool CGameMode::FindReachableCellOnLine(int* cellX, int* cellY)
{
    Vec3f at;
    const C3dAttr* attr = GameModeCells::Attr(m_world);
    if (!attr || !m_world->GetPlayer() || !m_world->GetPlayer()->GetPosition(at))
        return false;
    int px = 0, py = 0, subX = 0, subY = 0;
    WorldToCellFine(at.x, at.z, &px, &py, &subX, &subY);
    const int x = *cellX, y = *cellY;
    const int dx = px - x, dy = py - y;
    const bool alongRows = std::abs(dx) < std::abs(dy);
    const int span = alongRows ? dy : dx;
    if (span == 0)
        return false;
    const int step = span > 0 ? 1 : -1;
    for (int i = 0; i != span; i += step)
    {
        const int c = alongRows ? x + i * dx / dy : x + i;
        const int r = alongRows ? y + i : y + i * dy / dx;
        for (const auto& offset : GameModeCells::kAround)
        {
            const int cx = c + offset[0], cy = r + offset[1];
            if (!GameModeCells::IsFreeType(*attr, cx, cy) || IsCellOccupied(cx, cy))
                continue;
            if (!CanFindPath(px, py, subX, subY, cx, cy))
                return false;
            *cellX = cx;
            *cellY = cy;
            return true;
        }
    }
    return false;
}

std::string CGameMode::GetLocationText() const
{
    std::string map = m_worldName;
    if (map.size() > 4)
        map.resize(map.size() - 4);
    int x = 0, y = 0;
    GetPlayerCell(&x, &y);
    char text[120] = {};
    std::snprintf(text, sizeof text, "Location: %s ( %d , %d )", map.c_str(), x, y);
    return text;
}

bool CGameMode::PickCellUnderCursor(int* cellX, int* cellY) const
{
    return m_view && m_view->PickCellAt(g_mouse.GetX(), g_mouse.GetY(), cellX, cellY);
}

int CGameMode::GetSkillAttackRange(int skillId, int level) const
{
    if (skillId == GameModeCells::kFixedRangeSkill)
        return GameModeCells::kFixedRange;
    // The player's record of the skill, else the one an item granted for a single use.
    CSkillInfo record = g_sessionMgr.GetSkillInfo(skillId);
    int levelArg = level;
    if (record.skillId != skillId)
    {
        record = g_sessionMgr.m_playerSkills.GetAddedSkillInfo(skillId);
        if (record.skillId != skillId)
            return 1;
        levelArg = record.level;
    }
    int first = 1;
    int second = 0;
    if (CLuaBridge* lua = g_sessionMgr.m_sessionLua; lua && lua->IsOpen())
        lua->CallFunc("GetSkillAttackRange", "ddd>dd", skillId, levelArg, record.level, &first, &second);
    return first + record.range - second;
}
