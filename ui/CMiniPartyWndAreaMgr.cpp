#include "ui/CMiniPartyWndAreaMgr.h"

#include "ui/CMiniPartyWndSortArea.h"

#include <algorithm>

namespace
{

bool Overlap(const CMiniPartyWndAreaMgr::Rect& a, const CMiniPartyWndAreaMgr::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

CMiniPartyWndAreaMgr::CMiniPartyWndAreaMgr(int screenWidth, int screenHeight)
    : m_grid{4, 164, screenWidth - 100, screenHeight - 60}
{
    m_columns = std::max(0, (m_grid.right - m_grid.left) / kCellWidth);
    m_rows = std::max(0, (m_grid.bottom - m_grid.top) / kCellHeight);
    // The screen around the grid; the last one, a strip beside the minimap, is empty.
    m_excluded = {
        {0, 0, screenWidth, 164},
        {0, 164, 4, screenHeight - 60},
        {0, screenHeight - 60, screenWidth, screenHeight},
        {screenWidth - 100, 164, screenWidth, screenHeight - 60},
        {screenWidth - 148, 164, screenWidth - 100, 156},
    };
}

CMiniPartyWndAreaMgr::Rect CMiniPartyWndAreaMgr::PlacementRect(int screenWidth, int screenHeight, int menuHeight)
{
    const int top = menuHeight >= 0 ? menuHeight : screenHeight * 30 / 100;
    return {0, top, screenWidth, screenHeight - 3 * kCellHeight};
}

void CMiniPartyWndAreaMgr::InitCells()
{
    m_cells.clear();
    for (int index = 0; index < m_columns * m_rows; ++index)
    {
        Rect cell;
        CellToPos(index, &cell.left, &cell.top);
        cell.right = cell.left + kCellWidth;
        cell.bottom = cell.top + kCellHeight;
        if (std::none_of(m_excluded.begin(), m_excluded.end(), [&](const Rect& r) { return Overlap(cell, r); }))
            m_cells.push_back(index);
    }
}

void CMiniPartyWndAreaMgr::CellToPos(int index, int* x, int* y) const
{
    // A grid without rows has no cells; its corner stands in for any position.
    const int column = m_rows > 0 ? index / m_rows : 0;
    const int row = m_rows > 0 ? index % m_rows : 0;
    *x = m_grid.left + column * kCellWidth;
    *y = m_grid.top + row * kCellHeight;
}

int CMiniPartyWndAreaMgr::CellAt(int x, int y) const
{
    if (m_columns <= 0 || m_rows <= 0)
        return -1;
    // To the nearest cell: past half a cell counts as the next one.
    int column = (x - m_grid.left) / kCellWidth;
    if ((x - m_grid.left) % kCellWidth > kCellWidth / 2)
        ++column;
    int row = (y - m_grid.top) / kCellHeight;
    if (2 * ((y - m_grid.top) % kCellHeight) > kCellHeight)
        ++row;
    column = std::clamp(column, 0, m_columns - 1);
    row = std::clamp(row, 0, m_rows - 1);
    const int index = row + column * m_rows;
    return std::binary_search(m_cells.begin(), m_cells.end(), index) ? index : -1;
}

int CMiniPartyWndAreaMgr::FindFreeCell(const Rect& placement, const std::function<bool(int)>& occupied) const
{
    const std::vector<int> inside = CMiniPartyWndSortArea(*this, placement).Cells();
    for (int index : m_cells)
        if (std::binary_search(inside.begin(), inside.end(), index) && !occupied(index))
            return index;
    return -1;
}
