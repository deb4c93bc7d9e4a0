// The mini-party grid: its cells on a 1024 x 768 screen, the nearest cell to a point, and
// the cells a sort area keeps inside a placement rectangle.
#include "ui/CMiniPartyWndAreaMgr.h"
#include "ui/CMiniPartyWndSortArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(CMiniPartyWndAreaMgrTest, TheGridRunsDownItsColumnsFromItsCorner)
{
    CMiniPartyWndAreaMgr grid(1024, 768);
    grid.InitCells();
    // (4, 164) to (924, 708): five columns of twelve rows, every cell usable.
    EXPECT_EQ(grid.Columns(), 5);
    EXPECT_EQ(grid.Rows(), 12);
    ASSERT_EQ(grid.Cells().size(), 60u);
    EXPECT_EQ(grid.Cells().front(), 0);
    EXPECT_EQ(grid.Cells().back(), 59);
    struct Case
    {
        int index, x, y;
    } cases[] = {{0, 4, 164}, {11, 4, 637}, {12, 160, 164}, {25, 316, 207}, {59, 628, 637}};
    for (const Case& c : cases)
    {
        int x = 0, y = 0;
        grid.CellToPos(c.index, &x, &y);
        EXPECT_EQ(x, c.x) << "cell " << c.index;
        EXPECT_EQ(y, c.y) << "cell " << c.index;
    }
}

TEST(CMiniPartyWndAreaMgrTest, APointFallsToTheNearestCellAndFarPointsToTheEdge)
{
    CMiniPartyWndAreaMgr grid(1024, 768);
    grid.InitCells();
    struct Case
    {
        int x, y, cell;
    } cases[] = {
        {4, 164, 0},       // the corner
        {4 + 78, 164, 0},  // half a cell across stays
        {4 + 79, 164, 12}, // past half goes to the next column
        {4, 164 + 21, 0},  // 21 pixels down stays
        {4, 164 + 22, 1},  // 22 is past half a row
        {-500, -500, 0},   // far above and left: the corner cell
        {5000, 5000, 59},  // far below and right: the last cell
        {4 + 2 * 156, 164 + 3 * 43, 27},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(CMiniPartyWndAreaMgrTest, AScreenTooSmallForOneCellHasNone)
{
    CMiniPartyWndAreaMgr grid(200, 200);
    grid.InitCells();
    EXPECT_TRUE(grid.Cells().empty());
    EXPECT_EQ(grid.CellAt(10, 10), -1);
    EXPECT_EQ(grid.FindFreeCell({0, 0, 200, 200}, [](int) { return false; }), -1);
}

TEST(CMiniPartyWndAreaMgrTest, TheSortAreaKeepsTheGridsWholeCellsInsideThePlacement)
{
    // The grid's rows start at 164 and are 43 high: rows 2 (250) to 10 (594 to 637) of
    // each column lie inside (0, 230, 1024, 639); row 1 (207) starts above it and row 11
    // (637 to 680) ends below it.
    CMiniPartyWndAreaMgr grid(1024, 768);
    grid.InitCells();
    const CMiniPartyWndSortArea area(grid, {0, 230, 1024, 639});
    const std::vector<int> cells = area.Cells();
    ASSERT_EQ(cells.size(), 5u * 9u);
    EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 10),
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 14}));
    // Its positions are the grid's: one number, one place.
    for (int cell : {2, 14, 58})
    {
        int ax = 0, ay = 0, gx = 0, gy = 0;
        area.CellToPos(cell, &ax, &ay);
        grid.CellToPos(cell, &gx, &gy);
        EXPECT_EQ(ax, gx) << "cell " << cell;
        EXPECT_EQ(ay, gy) << "cell " << cell;
    }
    int x = 0, y = 0;
    area.CellToPos(14, &x, &y);
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 250);
}

TEST(CMiniPartyWndAreaMgrTest, TheFreeCellIsTheFirstUntakenGridCellInsideThePlacement)
{
    CMiniPartyWndAreaMgr grid(1024, 768);
    grid.InitCells();
    const CMiniPartyWndAreaMgr::Rect placement = CMiniPartyWndAreaMgr::PlacementRect(1024, 768, -1);
    EXPECT_EQ(placement.top, 230) << "30 % of the height without a menu icon window";
    EXPECT_EQ(placement.bottom, 768 - 3 * 43);
    struct Case
    {
        std::vector<int> taken;
        int free;
    } cases[] = {
        {{}, 2},
        {{2, 3}, 4},
        {{0, 1, 2}, 3},                      // cells above the placement do not count
        {{2, 3, 4, 5, 6, 7, 8, 9, 10}, 14},  // the column is full: the next one's first inside
    };
    for (const Case& c : cases)
    {
        const int found = grid.FindFreeCell(placement, [&c](int cell) {
            return std::find(c.taken.begin(), c.taken.end(), cell) != c.taken.end();
        });
        EXPECT_EQ(found, c.free);
    }
    // A menu icon window 100 high lets the placement start above the grid's first row.
    EXPECT_EQ(grid.FindFreeCell(CMiniPartyWndAreaMgr::PlacementRect(1024, 768, 100), [](int) { return false; }), 0);
    // A free cell always comes back where CellAt finds it again.
    int x = 0, y = 0;
    grid.CellToPos(14, &x, &y);
    EXPECT_EQ(grid.CellAt(x, y), 14);
}
