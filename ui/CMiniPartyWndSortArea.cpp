#include "ui/CMiniPartyWndSortArea.h"

CMiniPartyWndSortArea::CMiniPartyWndSortArea(const CMiniPartyWndAreaMgr::Rect& placement, int screenWidth,
                                             int screenHeight)
{
    constexpr int W = CMiniPartyWndAreaMgr::kCellWidth, H = CMiniPartyWndAreaMgr::kCellHeight;
    const int columns = screenWidth > 0 ? screenWidth / W : 0;
    m_rows = screenHeight > 0 ? screenHeight / H : 0;
    for (int index = 0; index < columns * m_rows; ++index)
    {
        int x = 0, y = 0;
        CellToPos(index, &x, &y);
        if (x >= placement.left && y >= placement.top && x + W <= placement.right && y + H <= placement.bottom)
            m_cells.push_back(index);
    }
}

void CMiniPartyWndSortArea::CellToPos(int index, int* x, int* y) const
{
    *x = m_rows > 0 ? index / m_rows * CMiniPartyWndAreaMgr::kCellWidth : 0;
    *y = m_rows > 0 ? index % m_rows * CMiniPartyWndAreaMgr::kCellHeight : 0;
}
