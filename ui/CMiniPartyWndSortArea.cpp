#include "ui/CMiniPartyWndSortArea.h"

CMiniPartyWndSortArea::CMiniPartyWndSortArea(const CMiniPartyWndAreaMgr& grid,
                                             const CMiniPartyWndAreaMgr::Rect& placement)
    : m_grid(grid)
{
    constexpr int W = CMiniPartyWndAreaMgr::kCellWidth, H = CMiniPartyWndAreaMgr::kCellHeight;
    for (int index : grid.Cells())
    {
        int x = 0, y = 0;
        grid.CellToPos(index, &x, &y);
        if (x >= placement.left && y >= placement.top && x + W <= placement.right && y + H <= placement.bottom)
            m_cells.push_back(index);
    }
}
