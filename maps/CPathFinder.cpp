#include "maps/CPathFinder.h"

#include "foundation/text/AsciiCase.h"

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
    std::string key(name);
    ToLowerAscii(key);
    return key;
}

} // namespace

bool CPathFinder::HasDefaultMapLoader()
{
    return static_cast<bool>(DefaultLoader());
}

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
    if (map == m_map)
    {
        // The same map again (a cached one reselected): its grid is still in place.
        Reset();
        return;
    }
    m_map = std::move(map);
    BuildGrid();
}

void CPathFinder::BuildGrid()
{
    m_grid.clear();
    m_openGrid.clear();
    m_nodes.clear();
    m_stride = 0;
    m_generation = 0;
    if (m_map)
    {
        const int width = m_map->GetWidth();
        const int height = m_map->GetHeight();
        m_stride = width + 2;
        m_grid.assign(static_cast<size_t>(m_stride) * (height + 2), 0);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                m_grid[static_cast<size_t>(y + 1) * m_stride + x + 1] = m_map->IsWalkable(x, y) ? 1 : 0;
            }
        }
        m_nodes.assign(m_grid.size(), lcNode{0, 0, 0, -1});
    }
    LabelAreas();
    Reset();
}

const std::vector<uint8_t>& CPathFinder::OpenGrid()
{
    if (m_openGrid.empty() && m_map)
    {
        m_openGrid.assign(m_grid.size(), 0);
        for (int y = 0; y < m_map->GetHeight(); ++y)
        {
            std::memset(&m_openGrid[static_cast<size_t>(y + 1) * m_stride + 1], 1,
                        static_cast<size_t>(m_map->GetWidth()));
        }
    }
    return m_openGrid;
}

void CPathFinder::LabelAreas()
{
    // With corners never cut, whatever a walk can reach it can reach by straight steps,
    // so the areas are those of the four straight neighbours.
    m_area.assign(m_grid.size(), 0);
    const int32_t steps[4] = {1, -1, m_stride, -m_stride};
    std::vector<int32_t> pending;
    int32_t label = 0;
    for (size_t seed = 0; seed < m_grid.size(); ++seed)
    {
        if (!m_grid[seed] || m_area[seed] != 0)
        {
            continue;
        }
        ++label;
        m_area[seed] = label;
        pending.push_back(static_cast<int32_t>(seed));
        while (!pending.empty())
        {
            const int32_t index = pending.back();
            pending.pop_back();
            for (int32_t step : steps)
            {
                const int32_t next = index + step;
                if (m_grid[next] && m_area[next] == 0)
                {
                    m_area[next] = label;
                    pending.push_back(next);
                }
            }
        }
    }
}

bool CPathFinder::MayReach(int32_t startIndex, int32_t goalIndex) const
{
    const int32_t goalArea = m_area[goalIndex];
    if (m_grid[startIndex])
    {
        return m_area[startIndex] == goalArea;
    }
    // A blocked start cell: a walk leaves it by a straight step, or by a diagonal one
    // whose two side cells are open; those are straight neighbours in the area of the
    // diagonal's cell, so the straight neighbours decide.
    for (int32_t step : {1, -1, m_stride, -m_stride})
    {
        if (m_area[startIndex + step] == goalArea)
        {
            return true;
        }
    }
    return false;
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
        const std::string fileName = std::string(mapName) + ".gat";
        std::shared_ptr<const CPathMap> map = loader ? loader(fileName) : CPathMap::LoadGat(fileName);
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
        for (lcNode& node : m_nodes)
        {
            node.seen = 0;
            node.closed = 0;
        }
        m_generation = 1;
    }
}

bool CPathFinder::IsWalkable(int x, int y) const
{
    return m_map && m_map->IsWalkable(x, y);
}

bool CPathFinder::FindPath(uint32_t startTime, int startX, int startY, int subX, int subY, int goalX,
                           int goalY, int msPerCell, CPathInfo* out, int blockCheck)
{
    CPathInfo scratch;
    CPathInfo& path = out ? *out : scratch;
    path.Clear();
    if (!m_map || !m_map->IsInside(startX, startY) || !m_map->IsInside(goalX, goalY))
    {
        return false;
    }
    const bool checkBlocks = blockCheck != 0;
    if (checkBlocks && !m_map->IsWalkable(goalX, goalY))
    {
        return false;
    }
    Reset();

    subX = std::clamp(subX, 0, 15);
    subY = std::clamp(subY, 0, 15);
    const float startPointX = static_cast<float>(startX) + static_cast<float>(subX - kSubCellCentre) / 16.0f;
    const float startPointY = static_cast<float>(startY) + static_cast<float>(subY - kSubCellCentre) / 16.0f;

    // Heap order: lower f first; among equals the one nearer the goal, which keeps the
    // search narrow.
    const auto openAfter = [](const lcOpen& a, const lcOpen& b)
    { return a.f != b.f ? a.f > b.f : a.h > b.h; };

    const int stride = m_stride;
    int32_t offset[8];
    int stepX[8];
    int stepY[8];
    for (int dir = 0; dir < 8; ++dir)
    {
        CPathInfo::StepOf(dir, stepX[dir], stepY[dir]);
        offset[dir] = stepY[dir] * stride + stepX[dir];
    }
    const uint8_t* grid = checkBlocks ? m_grid.data() : OpenGrid().data();
    lcNode* nodes = m_nodes.data();
    const uint32_t gen = m_generation;

    const int32_t startIndex = (startY + 1) * stride + startX + 1;
    const int32_t goalIndex = (goalY + 1) * stride + goalX + 1;
    if (checkBlocks && startIndex != goalIndex && !MayReach(startIndex, goalIndex))
    {
        return false;
    }
    nodes[startIndex].seen = gen;
    nodes[startIndex].cost = 0;
    nodes[startIndex].parent = -1;
    const int32_t h0 = Estimate(startX, startY, goalX, goalY);
    m_open.push_back({h0, h0, startIndex});

    const size_t cells = static_cast<size_t>(m_map->GetWidth()) * m_map->GetHeight();
    const size_t limit = m_searchLimit > 0 ? static_cast<size_t>(m_searchLimit) : cells;
    size_t expanded = 0;
    bool reached = false;
    while (!m_open.empty())
    {
        std::pop_heap(m_open.begin(), m_open.end(), openAfter);
        const lcOpen top = m_open.back();
        m_open.pop_back();
        lcNode& node = nodes[top.index];
        if (node.closed == gen)
        {
            continue; // a stale entry of a cell reached more cheaply since
        }
        node.closed = gen;
        if (top.index == goalIndex)
        {
            reached = true;
            break;
        }
        if (++expanded > limit)
        {
            break;
        }
        const int x = top.index % stride - 1;
        const int y = top.index / stride - 1;
        for (int dir = 0; dir < 8; ++dir)
        {
            const int32_t next = top.index + offset[dir];
            if (!grid[next])
            {
                continue;
            }
            const bool diagonal = stepX[dir] != 0 && stepY[dir] != 0;
            // Both cells beside a diagonal step must be open, or the walk cuts a corner.
            if (diagonal && (!grid[top.index + stepX[dir]] || !grid[top.index + stepY[dir] * stride]))
            {
                continue;
            }
            lcNode& neighbour = nodes[next];
            if (neighbour.closed == gen)
            {
                continue;
            }
            const int32_t nextCost = node.cost + (diagonal ? kDiagonalCost : kStraightCost);
            if (neighbour.seen == gen && neighbour.cost <= nextCost)
            {
                continue;
            }
            neighbour.seen = gen;
            neighbour.cost = nextCost;
            neighbour.parent = top.index;
            const int32_t h = Estimate(x + stepX[dir], y + stepY[dir], goalX, goalY);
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

void CPathFinder::BuildPath(uint32_t startTime, int32_t startIndex, int32_t goalIndex, float startX,
                            float startY, int msPerCell, CPathInfo& out) const
{
    std::vector<CPathInfo::lcCell> cells;
    for (int32_t index = goalIndex; index != -1; index = m_nodes[index].parent)
    {
        cells.push_back({index % m_stride - 1, index / m_stride - 1, 0, 0});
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
