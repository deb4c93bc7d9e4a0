#pragma once

#include "ui/CMiniPartyWndAreaMgr.h"

#include <vector>

// The usable cells of the mini-party grid that lie wholly inside a placement rectangle,
// ascending: the order in which the windows are sorted and the cells a new window may
// take. Its cells and positions are the grid's own, so a number it hands out means the
// same cell everywhere.
class CMiniPartyWndSortArea
{
public:
    CMiniPartyWndSortArea(const CMiniPartyWndAreaMgr& grid, const CMiniPartyWndAreaMgr::Rect& placement);

    std::vector<int> Cells() const { return m_cells; }
    void CellToPos(int index, int* x, int* y) const { m_grid.CellToPos(index, x, y); }

private:
    const CMiniPartyWndAreaMgr& m_grid;
    std::vector<int> m_cells;
};
