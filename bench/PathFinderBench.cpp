#include "maps/CPathFinder.h"

#include "tests/support/CPathMapAccess.h"
#include "tests/support/WorldFixtures.h"

#include <benchmark/benchmark.h>

namespace
{

void SearchRepeatedly(benchmark::State& state, std::shared_ptr<const CPathMap> map, int sx, int sy, int gx,
                      int gy)
{
    CPathFinder finder;
    finder.SetMap(std::move(map));
    CPathInfo path;
    for (auto _ : state)
    {
        const bool found = finder.FindPath(0, sx, sy, 8, 8, gx, gy, 150, &path, 15);
        benchmark::DoNotOptimize(found);
    }
    state.counters["cells"] = path.GetCount();
}

// Corner to corner across a 512 x 512 map with a fifth of the cells blocked at random and
// the corners themselves cleared.
void BM_FindPath512(benchmark::State& state)
{
    auto map = fixtures::RandomPathMap(512, 512, 0.2, 12345);
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            TestAccess<CPathMap>::SetWalkable(*map, x, y, true);
            TestAccess<CPathMap>::SetWalkable(*map, 511 - x, 511 - y, true);
        }
    }
    SearchRepeatedly(state, map, 0, 0, 511, 511);
}
BENCHMARK(BM_FindPath512)->Unit(benchmark::kMillisecond);

// An open 512 x 512 map with a long wall the walk must go around.
void BM_FindPath512AroundWall(benchmark::State& state)
{
    auto map = std::make_shared<CPathMap>(512, 512);
    for (int y = 0; y < 500; ++y)
    {
        TestAccess<CPathMap>::SetWalkable(*map, 256, y, false);
    }
    SearchRepeatedly(state, map, 10, 10, 500, 10);
}
BENCHMARK(BM_FindPath512AroundWall)->Unit(benchmark::kMillisecond);

// A goal walled in on its own: refused without a search.
void BM_FindPath512WalledInGoal(benchmark::State& state)
{
    auto map = std::make_shared<CPathMap>(512, 512);
    for (int i = 400; i <= 420; ++i)
    {
        TestAccess<CPathMap>::SetWalkable(*map, i, 400, false);
        TestAccess<CPathMap>::SetWalkable(*map, i, 420, false);
        TestAccess<CPathMap>::SetWalkable(*map, 400, i, false);
        TestAccess<CPathMap>::SetWalkable(*map, 420, i, false);
    }
    SearchRepeatedly(state, map, 10, 10, 410, 410);
}
BENCHMARK(BM_FindPath512WalledInGoal)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
