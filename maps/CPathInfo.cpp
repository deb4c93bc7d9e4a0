#include "maps/CPathInfo.h"

#include <algorithm>

namespace
{
constexpr int kStepX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kStepY[8] = {1, 1, 0, -1, -1, -1, 0, 1};
} // namespace

void CPathInfo::Clear()
{
    m_cells.clear();
    m_startX = 0.0f;
    m_startY = 0.0f;
    m_found = false;
}

void CPathInfo::Assign(std::vector<lcCell> cells, float startX, float startY)
{
    m_cells = std::move(cells);
    m_startX = startX;
    m_startY = startY;
    m_found = !m_cells.empty();
}

bool CPathInfo::GetPositionAt(uint32_t ms, float& x, float& y, int& dir) const
{
    if (m_cells.empty())
    {
        return false;
    }
    // Times are 32-bit ticks that may wrap: work with offsets from the start.
    const uint32_t t0 = m_cells.front().time;
    const int32_t elapsed = static_cast<int32_t>(ms - t0);
    if (elapsed <= 0 || m_cells.size() == 1)
    {
        // Not started yet, or a walk that never leaves its cell.
        x = m_startX;
        y = m_startY;
        dir = m_cells.front().dir;
        return true;
    }
    const uint32_t offset = static_cast<uint32_t>(elapsed);
    // The first cell whose arrival lies after the time asked for.
    auto it = std::upper_bound(m_cells.begin() + 1, m_cells.end(), offset,
                               [t0](uint32_t value, const lcCell& cell) { return value < cell.time - t0; });
    if (it == m_cells.end())
    {
        const lcCell& last = m_cells.back();
        x = static_cast<float>(last.x);
        y = static_cast<float>(last.y);
        dir = last.dir;
        return true;
    }
    const lcCell& to = *it;
    const lcCell& from = *(it - 1);
    const bool fromStart = (it - 1) == m_cells.begin();
    const float fx = fromStart ? m_startX : static_cast<float>(from.x);
    const float fy = fromStart ? m_startY : static_cast<float>(from.y);
    const uint32_t legStart = from.time - t0;
    const uint32_t legLength = to.time - from.time;
    // upper_bound guarantees legStart <= offset < to.time - t0, so legLength > 0.
    const float t = static_cast<float>(offset - legStart) / static_cast<float>(legLength);
    x = fx + (static_cast<float>(to.x) - fx) * t;
    y = fy + (static_cast<float>(to.y) - fy) * t;
    dir = to.dir;
    return true;
}

int CPathInfo::DirectionOf(int dx, int dy)
{
    for (int d = 0; d < 8; ++d)
    {
        if (kStepX[d] == dx && kStepY[d] == dy)
        {
            return d;
        }
    }
    return 0;
}

void CPathInfo::StepOf(int dir, int& dx, int& dy)
{
    const int d = ((dir % 8) + 8) % 8;
    dx = kStepX[d];
    dy = kStepY[d];
}
