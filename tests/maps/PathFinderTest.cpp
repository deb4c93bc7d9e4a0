#include "maps/CPathFinder.h"

#include "tests/support/WorldFixtures.h"
#include "tests/world/DataFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <vector>

namespace
{

constexpr int kMs = 150;

// Checks everything a walk must hold: it starts and ends where asked, each step goes to
// a walkable neighbour, no diagonal cuts past a blocked cell, directions match the steps
// and each arrival comes one step's time after the last.
void ExpectSoundWalk(const CPathMap& map, const CPathInfo& path, int sx, int sy, int gx, int gy,
                     uint32_t startTime)
{
    ASSERT_TRUE(path.IsFound());
    ASSERT_GE(path.GetCount(), 1);
    const auto& cells = path.GetCells();
    EXPECT_EQ(cells.front().x, sx);
    EXPECT_EQ(cells.front().y, sy);
    EXPECT_EQ(cells.front().time, startTime);
    EXPECT_EQ(cells.back().x, gx);
    EXPECT_EQ(cells.back().y, gy);
    for (size_t i = 1; i < cells.size(); ++i)
    {
        const int dx = cells[i].x - cells[i - 1].x;
        const int dy = cells[i].y - cells[i - 1].y;
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx | dy) != 0) << "step " << i;
        ASSERT_TRUE(map.IsWalkable(cells[i].x, cells[i].y)) << "step " << i;
        const bool diagonal = dx != 0 && dy != 0;
        if (diagonal)
        {
            ASSERT_TRUE(map.IsWalkable(cells[i - 1].x + dx, cells[i - 1].y)) << "corner cut at " << i;
            ASSERT_TRUE(map.IsWalkable(cells[i - 1].x, cells[i - 1].y + dy)) << "corner cut at " << i;
        }
        int sdx = 0;
        int sdy = 0;
        CPathInfo::StepOf(cells[i].dir, sdx, sdy);
        EXPECT_EQ(sdx, dx);
        EXPECT_EQ(sdy, dy);
        EXPECT_EQ(cells[i].time - cells[i - 1].time, diagonal ? uint32_t{kMs * 14 / 10} : uint32_t{kMs})
            << "step " << i;
    }
}

// Reachability by straight steps: with corners never cut, a diagonal step is possible only
// where two straight ones are, so this is exactly what the finder can reach.
bool Reachable(const CPathMap& map, int sx, int sy, int gx, int gy)
{
    if (!map.IsWalkable(gx, gy))
    {
        return false;
    }
    std::vector<uint8_t> seen(static_cast<size_t>(map.GetWidth()) * map.GetHeight(), 0);
    std::queue<std::pair<int, int>> queue;
    queue.push({sx, sy});
    seen[static_cast<size_t>(sy) * map.GetWidth() + sx] = 1;
    while (!queue.empty())
    {
        auto [x, y] = queue.front();
        queue.pop();
        if (x == gx && y == gy)
        {
            return true;
        }
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps)
        {
            const int nx = x + s[0];
            const int ny = y + s[1];
            if (map.IsWalkable(nx, ny) && !seen[static_cast<size_t>(ny) * map.GetWidth() + nx])
            {
                seen[static_cast<size_t>(ny) * map.GetWidth() + nx] = 1;
                queue.push({nx, ny});
            }
        }
    }
    return false;
}

// The cheapest walk's cost by plain Dijkstra (10 a straight step, 14 a diagonal one, no
// corner cutting); -1 when the goal cannot be reached.
int CheapestWalk(const CPathMap& map, int sx, int sy, int gx, int gy)
{
    const int w = map.GetWidth();
    std::vector<int> best(static_cast<size_t>(w) * map.GetHeight(), -1);
    using Entry = std::pair<int, int>; // cost, index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0, sy * w + sx});
    while (!open.empty())
    {
        auto [cost, index] = open.top();
        open.pop();
        if (best[index] != -1)
        {
            continue;
        }
        best[index] = cost;
        const int x = index % w;
        const int y = index / w;
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                if ((dx | dy) == 0 || !map.IsWalkable(x + dx, y + dy))
                {
                    continue;
                }
                if (dx != 0 && dy != 0 && (!map.IsWalkable(x + dx, y) || !map.IsWalkable(x, y + dy)))
                {
                    continue;
                }
                open.push({cost + (dx != 0 && dy != 0 ? 14 : 10), (y + dy) * w + x + dx});
            }
        }
    }
    return map.IsWalkable(gx, gy) ? best[static_cast<size_t>(gy) * w + gx] : -1;
}

int WalkCost(const CPathInfo& path)
{
    int cost = 0;
    for (int i = 1; i < path.GetCount(); ++i)
    {
        const bool diagonal = path.GetCells()[i].x != path.GetCells()[i - 1].x &&
                              path.GetCells()[i].y != path.GetCells()[i - 1].y;
        cost += diagonal ? 14 : 10;
    }
    return cost;
}

TEST(PathFinder, WalksAroundAWallWithoutCuttingItsCorners)
{
    auto map = fixtures::PathMapFromRows({
        ".......",
        ".......",
        "...#...",
        "...#...",
        "...#...",
        ".......",
    });
    CPathFinder finder;
    finder.SetMap(map);
    CPathInfo path;
    ASSERT_TRUE(finder.FindPath(1000, 1, 3, 8, 8, 5, 3, kMs, &path, 15));
    ExpectSoundWalk(*map, path, 1, 3, 5, 3, 1000);
    // Around the wall's end: 2 diagonals could not pass the corner, so 6 steps at least.
    EXPECT_GE(path.GetCount(), 6);
}

TEST(PathFinder, BlockedCellsStopOnlyAWalkWithTheBlockCheck)
{
    auto map = fixtures::PathMapFromRows({
        ".#.",
        ".#.",
        ".#.",
    });
    CPathFinder finder;
    finder.SetMap(map);
    struct Case
    {
        int blockCheck, gx, gy;
        bool found;
        int cells;
    };
    // Across a wall that closes the map, and onto one of its cells.
    const Case cases[] = {{15, 2, 1, false, 0}, {1, 2, 1, false, 0}, {0, 2, 1, true, 3},
                          {15, 1, 0, false, 0}, {0, 1, 0, true, 2},  {0, 3, 1, false, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "block check " << c.blockCheck << " to " << c.gx << "," << c.gy);
        CPathInfo path;
        EXPECT_EQ(finder.FindPath(0, 0, 1, 8, 8, c.gx, c.gy, kMs, &path, c.blockCheck), c.found);
        EXPECT_EQ(path.GetCount(), c.cells);
    }
    // The blocked cells still stop the next checked walk.
    EXPECT_FALSE(finder.FindPath(0, 0, 1, 8, 8, 2, 1, kMs, nullptr, 15));
}

TEST(PathFinder, PassesADiagonalGapOnlyWhenBothSidesAreOpen)
{
    // The only way from the left half to the right half is a diagonal between two
    // blocked cells, which would cut both corners: no walk.
    auto closed = fixtures::PathMapFromRows({
        "..#..",
        "..#..",
        ".#...",
        ".#...",
    });
    CPathFinder finder;
    finder.SetMap(closed);
    CPathInfo path;
    EXPECT_FALSE(finder.FindPath(0, 0, 0, 8, 8, 4, 0, kMs, &path, 15));
    EXPECT_FALSE(path.IsFound());
    EXPECT_EQ(path.GetCount(), 0);
}

TEST(PathFinder, FindsTheShortestWalkExactlyWhenTheGoalIsReachable)
{
    int found = 0;
    int refused = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        auto map = fixtures::RandomPathMap(24, 18, 0.33, seed);
        CPathFinder finder;
        finder.SetMap(map);
        for (int trial = 0; trial < 10; ++trial)
        {
            const int sx = static_cast<int>((seed * 7 + trial * 5) % 24);
            const int sy = static_cast<int>((seed * 3 + trial * 11) % 18);
            const int gx = static_cast<int>((seed * 13 + trial * 3) % 24);
            const int gy = static_cast<int>((seed * 5 + trial * 7) % 18);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " from " << sx << "," << sy << " to " << gx << "," << gy);
            CPathInfo path;
            const bool expect = Reachable(*map, sx, sy, gx, gy);
            ASSERT_EQ(finder.FindPath(500, sx, sy, 8, 8, gx, gy, kMs, &path, 15), expect);
            if (expect)
            {
                ExpectSoundWalk(*map, path, sx, sy, gx, gy, 500);
                EXPECT_EQ(WalkCost(path), CheapestWalk(*map, sx, sy, gx, gy)) << "not the shortest walk";
                ++found;
            }
            else
            {
                EXPECT_EQ(path.GetCount(), 0);
                ++refused;
            }
        }
    }
    // The maps must exercise both answers for the comparison to mean anything.
    EXPECT_GT(found, 50);
    EXPECT_GT(refused, 50);
}

TEST(PathFinder, TakesTheShortestWalk)
{
    // Open ground: 4 diagonals then 3 straight steps.
    auto map = fixtures::PathMapFromRows(std::vector<std::string>(10, std::string(10, '.')));
    CPathFinder finder;
    finder.SetMap(map);
    CPathInfo path;
    ASSERT_TRUE(finder.FindPath(0, 1, 1, 8, 8, 8, 5, kMs, &path, 15));
    EXPECT_EQ(path.GetCount(), 8);
    EXPECT_EQ(path.GetCells().back().time, uint32_t{4 * 210 + 3 * 150});
}

TEST(PathFinder, RefusesGoalsOffTheMapOrBlocked)
{
    auto map = fixtures::PathMapFromRows({
        "....",
        ".#~.",
        "....",
    });
    CPathFinder finder;
    CPathInfo path;
    EXPECT_FALSE(finder.FindPath(0, 0, 0, 8, 8, 3, 2, kMs, &path, 15)); // no map yet
    finder.SetMap(map);
    struct Case
    {
        int sx, sy, gx, gy;
    };
    const Case cases[] = {{0, 0, 1, 1},  {0, 0, 2, 1},  {0, 0, 4, 0},
                          {0, 0, 0, -1}, {-1, 0, 3, 2}, {0, 3, 3, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " -> " << c.gx << "," << c.gy);
        path.Assign({{9, 9, 0, 0}}, 0, 0); // stale content must go
        EXPECT_FALSE(finder.FindPath(0, c.sx, c.sy, 8, 8, c.gx, c.gy, kMs, &path, 15));
        EXPECT_EQ(path.GetCount(), 0);
    }
}

TEST(PathFinder, WalksOffABlockedStartCell)
{
    auto map = fixtures::PathMapFromRows({"#..", "..."});
    CPathFinder finder;
    finder.SetMap(map);
    CPathInfo path;
    ASSERT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 2, 0, kMs, &path, 15));
    EXPECT_EQ(path.GetCount(), 3);
}

TEST(PathFinder, StartOnTheGoalIsAOneCellWalk)
{
    auto map = fixtures::PathMapFromRows({"..."});
    CPathFinder finder;
    finder.SetMap(map);
    CPathInfo path;
    ASSERT_TRUE(finder.FindPath(77, 1, 0, 8, 8, 1, 0, kMs, &path, 15));
    EXPECT_EQ(path.GetCount(), 1);
    EXPECT_EQ(path.GetCells()[0].time, 77u);
    EXPECT_TRUE(finder.FindPath(77, 1, 0, 8, 8, 2, 0, kMs, nullptr, 15)); // no path wanted
}

TEST(PathFinder, ScalesTheFirstStepFromTheSubCellPoint)
{
    auto map = fixtures::PathMapFromRows({"...."});
    CPathFinder finder;
    finder.SetMap(map);
    struct Case
    {
        int subX;
        uint32_t firstStep;
    };
    // Sub-cell 0 is half a cell behind the centre, 15 is 7/16 past it.
    const Case cases[] = {{8, 150}, {0, 225}, {12, 113}, {15, 84}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.subX);
        CPathInfo path;
        ASSERT_TRUE(finder.FindPath(1000, 0, 0, c.subX, 8, 2, 0, kMs, &path, 15));
        ASSERT_EQ(path.GetCount(), 3);
        EXPECT_EQ(path.GetCells()[1].time - 1000, c.firstStep);
        EXPECT_EQ(path.GetCells()[2].time - path.GetCells()[1].time, 150u);
    }
}

TEST(PathFinder, GivesUpPastTheSearchLimit)
{
    auto map = fixtures::PathMapFromRows(std::vector<std::string>(30, std::string(30, '.')));
    CPathFinder finder;
    finder.SetMap(map);
    finder.SetSearchLimit(5);
    EXPECT_FALSE(finder.FindPath(0, 0, 0, 8, 8, 29, 0, kMs, nullptr, 15));
    finder.SetSearchLimit(0);
    EXPECT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 29, 0, kMs, nullptr, 15));
}

TEST(PathFinder, SearchesAgainAfterResetAndMapChange)
{
    auto open = fixtures::PathMapFromRows({"....", "...."});
    auto walled = fixtures::PathMapFromRows({".#..", ".#.."});
    CPathFinder finder;
    finder.SetMap(open);
    EXPECT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 3, 1, kMs, nullptr, 15));
    finder.Reset();
    EXPECT_TRUE(finder.FindPath(0, 0, 0, 8, 8, 3, 1, kMs, nullptr, 15));
    finder.SetMap(walled);
    EXPECT_FALSE(finder.FindPath(0, 0, 0, 8, 8, 3, 1, kMs, nullptr, 15));
    EXPECT_FALSE(finder.IsWalkable(1, 0));
    EXPECT_TRUE(finder.IsWalkable(2, 0));
    EXPECT_FALSE(finder.IsWalkable(4, 0));
}

TEST(PathFinder, LoadMapRefusesNamesThatLeaveTheDataFolder)
{
    std::vector<std::string> asked;
    CPathFinder finder;
    finder.SetMapLoader(
        [&](const std::string& file)
        {
            asked.push_back(file);
            return std::shared_ptr<const CPathMap>(fixtures::PathMapFromRows({"..."}));
        });
    const char* refused[] = {"", "../varnholt", "..", "data\\varnholt", "a/b", "c:varnholt", "varn..holt"};
    for (const char* name : refused)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(finder.LoadMap(name));
    }
    EXPECT_FALSE(finder.LoadMap(nullptr));
    EXPECT_TRUE(asked.empty());

    EXPECT_TRUE(finder.LoadMap("varnholt"));
    EXPECT_EQ(asked, (std::vector<std::string>{"varnholt.gat"}));
    EXPECT_TRUE(finder.IsWalkable(2, 0));
}

TEST(PathFinder, LoadMapKeepsEachMapAfterItsFirstLoad)
{
    int loads = 0;
    CPathFinder finder;
    finder.SetMapLoader(
        [&](const std::string& file) -> std::shared_ptr<const CPathMap>
        {
            ++loads;
            if (file == "missing.gat")
            {
                return nullptr;
            }
            return fixtures::PathMapFromRows({file == "a.gat" ? ".#" : "#."});
        });
    EXPECT_TRUE(finder.LoadMap("a"));
    EXPECT_TRUE(finder.LoadMap("b"));
    EXPECT_TRUE(finder.LoadMap("A"));
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(finder.IsWalkable(0, 0)); // map a again
    EXPECT_FALSE(finder.LoadMap("missing"));
    EXPECT_FALSE(finder.LoadMap("missing"));
    EXPECT_EQ(loads, 4);                  // a failed load is not remembered
    EXPECT_TRUE(finder.IsWalkable(0, 0)); // the selected map stays
}

TEST(PathMap, ReadsCellTypesOneAndFiveAsBlocked)
{
    const int32_t types[] = {0, 1, 2, 3, 4, 5, 6, static_cast<int32_t>(0x80000001u)};
    auto map = CPathMap::FromCellTypes(4, 2, types, 8);
    ASSERT_NE(map, nullptr);
    const bool walkable[] = {true, false, true, true, true, false, true, true};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(map->IsWalkable(i % 4, i / 4), walkable[i]) << i;
    }
    EXPECT_EQ(CPathMap::FromCellTypes(4, 2, types, 7), nullptr);
    EXPECT_EQ(CPathMap::FromCellTypes(0, 2, types, 8), nullptr);
    EXPECT_EQ(CPathMap::FromCellTypes(-4, -2, types, 8), nullptr);
    EXPECT_EQ(CPathMap::FromCellTypes(1 << 16, 1 << 16, types, 8), nullptr);
}

TEST(PathInfo, InterpolatesBetweenCellsAndClampsAtBothEnds)
{
    CPathInfo path;
    // From sub-cell (12, 8) of cell (2, 2): a quarter cell right of the centre.
    path.Assign({{2, 2, 6, 1000}, {3, 2, 6, 1113}, {4, 3, 7, 1323}}, 2.25f, 2.0f);
    struct Case
    {
        uint32_t ms;
        float x, y;
        int dir;
    };
    const Case cases[] = {
        {0, 2.25f, 2.0f, 6},     // long before the start
        {1000, 2.25f, 2.0f, 6},  // at the start: the sub-cell point
        {1113, 3.0f, 2.0f, 7},   // arrived in the second cell, now heading diagonally
        {1218, 3.5f, 2.5f, 7},   // half way along the diagonal
        {1323, 4.0f, 3.0f, 7},   // arrived
        {999999, 4.0f, 3.0f, 7}, // long after
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ms);
        float x = -1;
        float y = -1;
        int dir = -1;
        ASSERT_TRUE(path.GetPositionAt(c.ms, x, y, dir));
        EXPECT_NEAR(x, c.x, 1e-4);
        EXPECT_NEAR(y, c.y, 1e-4);
        EXPECT_EQ(dir, c.dir);
    }
    float x = 0;
    float y = 0;
    int dir = 0;
    path.GetPositionAt(1000 + 113 / 2, x, y, dir);
    EXPECT_NEAR(x, 2.25f + 0.75f * (56.0f / 113.0f), 1e-4);
}

TEST(PathInfo, FollowsAWalkAcrossTheTickWrap)
{
    CPathInfo path;
    path.Assign({{0, 0, 6, 0xFFFFFF00u}, {1, 0, 6, 0xFFFFFF00u + 512}}, 0.0f, 0.0f);
    float x = 0;
    float y = 0;
    int dir = 0;
    ASSERT_TRUE(path.GetPositionAt(0xFFFFFF00u + 256, x, y, dir)); // 0x00000000
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST(PathInfo, EmptyPathGivesNoPosition)
{
    CPathInfo path;
    float x = 7;
    float y = 7;
    int dir = 7;
    EXPECT_FALSE(path.GetPositionAt(100, x, y, dir));
    EXPECT_EQ(x, 7.0f);
    path.Assign({{1, 1, 0, 5}}, 1.0f, 1.0f);
    EXPECT_TRUE(path.IsFound());
    path.Clear();
    EXPECT_FALSE(path.IsFound());
    EXPECT_EQ(path.GetCount(), 0);
    EXPECT_TRUE(path.GetCells().empty());
}

TEST(PathInfo, DirectionsAndStepsAgree)
{
    for (int d = 0; d < 8; ++d)
    {
        int dx = 0;
        int dy = 0;
        CPathInfo::StepOf(d, dx, dy);
        EXPECT_EQ(CPathInfo::DirectionOf(dx, dy), d);
    }
    int dx = 0;
    int dy = 0;
    CPathInfo::StepOf(0, dx, dy);
    EXPECT_EQ(dy, 1);
    CPathInfo::StepOf(-2, dx, dy); // same as 6
    EXPECT_EQ(dx, 1);
    EXPECT_EQ(dy, 0);
}

} // namespace

namespace
{

TEST(PathMap, ReadsTheWalkGridOfAnAltitudeFile)
{
    const std::vector<int32_t> types = {
        0, 1, 5, 3, static_cast<int32_t>(0x80000001u), static_cast<int32_t>(0x80000000u)};
    struct Case
    {
        const char* what;
        uint8_t minor;
        std::vector<bool> walkable;
    };
    const Case cases[] = {
        // Before 1.3 the top bit is part of the type, so 0x80000001 is not type 1.
        {"version 1.2", 2, {true, false, false, true, true, true}},
        {"version 1.3", 3, {true, false, false, true, false, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes = fixtures::GatBytes(3, 2, types, 1, c.minor);
        auto map = CPathMap::FromGatBytes(bytes.data(), bytes.size());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetWidth(), 3);
        EXPECT_EQ(map->GetHeight(), 2);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(map->IsWalkable(i % 3, i / 3), c.walkable[static_cast<size_t>(i)]) << i;
        }
    }
}

TEST(PathMap, RefusesBrokenAltitudeFiles)
{
    const std::vector<int32_t> four(4, 0);
    std::vector<uint8_t> badMagic = fixtures::GatBytes(2, 2, four);
    badMagic[0] = 'X';
    std::vector<uint8_t> shortCells = fixtures::GatBytes(2, 2, four);
    shortCells.pop_back();
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"wrong magic", badMagic},
        {"version 1.4", fixtures::GatBytes(2, 2, four, 1, 4)},
        {"version 2.0", fixtures::GatBytes(2, 2, four, 2, 0)},
        {"last cell one byte short", shortCells},
        {"negative width", fixtures::GatBytes(-2, 2, four)},
        {"no rows", fixtures::GatBytes(2, 0, {})},
        {"more cells announced than present", fixtures::GatBytes(0x10000, 0x100, four)},
        {"size past every limit", fixtures::GatBytes(0x7FFFFFFF, 0x7FFFFFFF, four)},
        {"header only", std::vector<uint8_t>{'O', 'R', 'A', 'T', 1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CPathMap::FromGatBytes(c.bytes.data(), c.bytes.size()), nullptr);
    }
    EXPECT_EQ(CPathMap::FromGatBytes(nullptr, 100), nullptr);

    // Every cut of a good file is refused, never read past its end.
    const std::vector<uint8_t> good = fixtures::GatBytes(3, 2, std::vector<int32_t>(6, 0));
    for (size_t cut = 0; cut < good.size(); ++cut)
    {
        const std::vector<uint8_t> head(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(CPathMap::FromGatBytes(head.data(), head.size()), nullptr) << cut;
    }
    EXPECT_NE(CPathMap::FromGatBytes(good.data(), good.size()), nullptr);
}

using PathFinderFiles = DataFolderTest;

TEST_F(PathFinderFiles, LoadMapReadsTheAltitudeFileFromTheDataFolder)
{
    ASSERT_TRUE(
        dir.Write("data/field01.gat", fixtures::GatBytes(3, 1, fixtures::CellTypesFromRows({".#."}))));
    CPathFinder finder;
    ASSERT_TRUE(finder.LoadMap("field01"));
    EXPECT_TRUE(finder.IsWalkable(0, 0));
    EXPECT_FALSE(finder.IsWalkable(1, 0));
    EXPECT_FALSE(finder.LoadMap("field02"));
}

} // namespace
