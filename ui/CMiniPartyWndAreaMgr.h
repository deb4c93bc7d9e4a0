#pragma once

#include <functional>
#include <vector>

// The screen grid the mini-party windows sit on. Cells are 156 x 43 (a 153 x 40 window
// and a 3-pixel gap), numbered down the columns: index = column * rows + row. The grid
// and its usable cells are fixed when the manager is made, with the screen size of that
// moment. Every cell number in the client (the windows' cells, the session's entries, the
// free cell and the sort) counts on this one grid.
class CMiniPartyWndAreaMgr
{
public:
    static constexpr int kCellWidth = 156;
    static constexpr int kCellHeight = 43;
    static constexpr int kCardWidth = 153;
    static constexpr int kCardHeight = 40;

    struct Rect
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    CMiniPartyWndAreaMgr(int screenWidth, int screenHeight);

    // Where new windows may go and where the sort lays them out: the full width, from the
    // menu icon window's height (30 % of the screen height without one, menuHeight < 0)
    // down to three rows above the bottom edge.
    static Rect PlacementRect(int screenWidth, int screenHeight, int menuHeight);

    // Every cell of the grid that overlaps none of the excluded areas, ascending.
    void InitCells();
    void CellToPos(int index, int* x, int* y) const;
    // The cell nearest to a window's top-left corner (capped at the grid's edges); -1 when
    // that cell is not usable.
    int CellAt(int x, int y) const;
    // The first usable cell that also lies wholly inside the placement rectangle and for
    // which occupied() answers false; -1 when none.
    int FindFreeCell(const Rect& placement, const std::function<bool(int)>& occupied) const;

    const Rect& Grid() const { return m_grid; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    const std::vector<int>& Cells() const { return m_cells; }

private:
    Rect m_grid;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Rect> m_excluded;
    std::vector<int> m_cells;
};
