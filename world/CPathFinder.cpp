#include "world/CPathFinder.h"

#include "world/detail/LowerAscii.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int32_t kStraightCost = 10;
constexpr int32_t kDiagonalCost = 14;
constexpr double kDiagonalFactor = 1.4;

CPathFinder::MapLoader& DefaultLoader()
{
    static CPathFinder::MapLoader loader;
    return loader;
}

// The octile distance in step costs: never more than the cheapest walk.
int32_t Estimate(int x, int y, int gx, int gy)
{
    const int32_t dx = std::abs(gx - x);
    const int32_t dy = std::abs(gy - y);
    return kStraightCost * (dx + dy) + (kDiagonalCost - 2 * kStraightCost) * std::min(dx, dy);
}

std::string CacheKey(const char* name)
{
    return world_detail::LowerAscii(name);
}

} // namespace

void CPathFinder::SetDefaultMapLoader(MapLoader loader)
{
    DefaultLoader() = std::move(loader);
}

bool CPathFinder::IsSafeMapName(const char* mapName)
{
    if (!mapName || !*mapName)
    {
        return false;
    }
    if (std::strpbrk(mapName, "/\\:") != nullptr)
    {
        return false;
    }
    return std::strstr(mapName, "..") == nullptr;
}

void CPathFinder::SetMap(std::shared_ptr<const CPathMap> map)
{
    if (map && map->IsEmpty())
    {
        map = nullptr;
    }
    m_map = std::move(map);
    Reset();
}

bool CPathFinder::LoadMap(const char* mapName)
{
    if (!IsSafeMapName(mapName))
    {
        return false;
    }
    const std::string key = CacheKey(mapName);
    auto it = m_cache.find(key);
    if (it == m_cache.end())
    {
        const MapLoader& loader = m_loader ? m_loader : DefaultLoader();
        if (!loader)
        {
            return false;
        }
        std::shared_ptr<const CPathMap> map = loader(std::string(mapName) + ".gat");
        if (!map || map->IsEmpty())
        {
            return false;
        }
        it = m_cache.emplace(key, std::move(map)).first;
    }
    SetMap(it->second);
    return true;
}

void CPathFinder::Reset()
{
    m_open.clear();
    ++m_generation;
    if (m_generation == 0)
    {
        // The stamps wrapped: old stamps could match again, so forget them all.
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        std::fill(m_closed.begin(), m_closed.end(), 0u);
        m_generation = 1;
    }
}

bool CPathFinder::IsWalkable(int x, int y) const
{
    return m_map && m_map->IsWalkable(x, y);
}

void CPathFinder::PrepareWorkingMemory(size_t cells)
{
    if (m_seen.size() != cells)
    {
        m_cost.assign(cells, 0);
        m_parent.assign(cells, -1);
        m_seen.assign(cells, 0u);
        m_closed.assign(cells, 0u);
        m_generation = 0;
    }
    Reset();
}

bool CPathFinder::FindPath(uint32_t startTime, int startX, int startY, int subX, int subY, int goalX,
                           int goalY, int msPerCell, CPathInfo* out, int /*blockCheck*/)
{
    CPathInfo scratch;
    CPathInfo& path = out ? *out : scratch;
    path.Clear();
    if (!m_map || !m_map->IsInside(startX, startY) || !m_map->IsWalkable(goalX, goalY))
    {
        return false;
    }
    const CPathMap& map = *m_map;
    const int width = map.GetWidth();
    const size_t cells = static_cast<size_t>(width) * map.GetHeight();
    PrepareWorkingMemory(cells);

    subX = std::clamp(subX, 0, 15);
    subY = std::clamp(subY, 0, 15);
    const float startPointX = static_cast<float>(startX) + static_cast<float>(subX - kSubCellCentre) / 16.0f;
    const float startPointY = static_cast<float>(startY) + static_cast<float>(subY - kSubCellCentre) / 16.0f;

    // Heap order: lower f first; among equals the one nearer the goal, which keeps the
    // search narrow.
    const auto openAfter = [](const lcOpen& a, const lcOpen& b) { return a.f != b.f ? a.f > b.f : a.h > b.h; };

    const int32_t startIndex = startY * width + startX;
    const int32_t goalIndex = goalY * width + goalX;
    const uint32_t gen = m_generation;

    m_cost[startIndex] = 0;
    m_parent[startIndex] = -1;
    m_seen[startIndex] = gen;
    const int32_t h0 = Estimate(startX, startY, goalX, goalY);
    m_open.push_back({h0, h0, startIndex});

    const size_t limit = m_searchLimit > 0 ? static_cast<size_t>(m_searchLimit) : cells;
    size_t expanded = 0;
    bool reached = false;
    while (!m_open.empty())
    {
        std::pop_heap(m_open.begin(), m_open.end(), openAfter);
        const lcOpen node = m_open.back();
        m_open.pop_back();
        if (m_closed[node.index] == gen)
        {
            continue; // a stale entry of a cell reached more cheaply since
        }
        m_closed[node.index] = gen;
        if (node.index == goalIndex)
        {
            reached = true;
            break;
        }
        if (++expanded > limit)
        {
            break;
        }
        const int x = node.index % width;
        const int y = node.index / width;
        const int32_t cost = m_cost[node.index];
        for (int dir = 0; dir < 8; ++dir)
        {
            int dx = 0;
            int dy = 0;
            CPathInfo::StepOf(dir, dx, dy);
            const int nx = x + dx;
            const int ny = y + dy;
            if (!map.IsWalkable(nx, ny))
            {
                continue;
            }
            const bool diagonal = dx != 0 && dy != 0;
            if (diagonal && (!map.IsWalkable(x + dx, y) || !map.IsWalkable(x, y + dy)))
            {
                continue;
            }
            const int32_t next = ny * width + nx;
            if (m_closed[next] == gen)
            {
                continue;
            }
            const int32_t nextCost = cost + (diagonal ? kDiagonalCost : kStraightCost);
            if (m_seen[next] == gen && m_cost[next] <= nextCost)
            {
                continue;
            }
            m_seen[next] = gen;
            m_cost[next] = nextCost;
            m_parent[next] = node.index;
            const int32_t h = Estimate(nx, ny, goalX, goalY);
            m_open.push_back({nextCost + h, h, next});
            std::push_heap(m_open.begin(), m_open.end(), openAfter);
        }
    }
    m_open.clear();
    if (!reached)
    {
        return false;
    }
    BuildPath(startTime, startIndex, goalIndex, startPointX, startPointY, msPerCell, path);
    return true;
}

void CPathFinder::BuildPath(uint32_t startTime, int startIndex, int goalIndex, float startX, float startY,
                            int msPerCell, CPathInfo& out) const
{
    const int width = m_map->GetWidth();
    std::vector<CPathInfo::lcCell> cells;
    for (int32_t index = goalIndex; index != -1; index = m_parent[index])
    {
        cells.push_back({index % width, index / width, 0, 0});
        if (index == startIndex)
        {
            break;
        }
    }
    std::reverse(cells.begin(), cells.end());

    const double perCell = msPerCell > 0 ? static_cast<double>(msPerCell) : 0.0;
    double elapsed = 0.0;
    cells[0].time = startTime;
    for (size_t i = 1; i < cells.size(); ++i)
    {
        const int dx = cells[i].x - cells[i - 1].x;
        const int dy = cells[i].y - cells[i - 1].y;
        const bool diagonal = dx != 0 && dy != 0;
        double leg = diagonal ? perCell * kDiagonalFactor : perCell;
        if (i == 1)
        {
            // The walk starts from the sub-cell point, not the cell's centre.
            const double fx = static_cast<double>(cells[1].x) - startX;
            const double fy = static_cast<double>(cells[1].y) - startY;
            const double nominal = diagonal ? std::sqrt(2.0) : 1.0;
            leg *= std::sqrt(fx * fx + fy * fy) / nominal;
        }
        elapsed += leg;
        cells[i].dir = CPathInfo::DirectionOf(dx, dy);
        cells[i].time = startTime + static_cast<uint32_t>(std::llround(elapsed));
    }
    cells[0].dir = cells.size() > 1 ? cells[1].dir : 0;
    out.Assign(std::move(cells), startX, startY);
}
