#pragma once

#include "ui/CMiniPartyWndAreaMgr.h"

#include <vector>

// A grid of mini-party cells over the whole screen that keeps, ascending, the indexes of
// the cells lying wholly inside a placement rectangle: the order in which the windows are
// sorted and the cells a new window may take. Its indexes are plain numbers that the area
// manager's grid reads as its own.
class CMiniPartyWndSortArea
{
public:
    CMiniPartyWndSortArea(const CMiniPartyWndAreaMgr::Rect& placement, int screenWidth, int screenHeight);

    std::vector<int> Cells() const { return m_cells; }
    void CellToPos(int index, int* x, int* y) const;

private:
    int m_rows = 0;
    std::vector<int> m_cells;
};
