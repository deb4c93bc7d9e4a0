// The mini-party grid: its cells on a 1024 x 768 screen, the nearest cell to a point, and
// the cells a sort area keeps inside a placement rectangle.
#include "ui/CMiniPartyWndAreaMgr.h"
#include "ui/CMiniPartyWndSortArea.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(grid.FindFreeCell({0, 0, 200, 200}, 200, 200, [](int) { return false; }), -1);
}

TEST(CMiniPartyWndAreaMgrTest, TheSortAreaKeepsTheWholeCellsInsideThePlacement)
{
    // Over the screen's own grid of 43-pixel rows (17 on 768 pixels): rows 6 to 13 of each
    // column lie inside (0, 230, 1024, 639).
    const CMiniPartyWndSortArea area({0, 230, 1024, 639}, 1024, 768);
    const std::vector<int> cells = area.Cells();
    ASSERT_EQ(cells.size(), 6u * 8u);
    EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 9), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 23}));
    int x = 0, y = 0;
    area.CellToPos(23, &x, &y);
    EXPECT_EQ(x, 156);
    EXPECT_EQ(y, 6 * 43);
}
