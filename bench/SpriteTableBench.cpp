#include "data/sprite/CSpriteDataInfoMgr.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// The start-up cost of both tables: 432 keys turned into code-page bytes twice, one row
// built and inserted per key and table. Meant to stay well under a millisecond.
void BM_SpriteTablesInit(benchmark::State& state)
{
    for (auto _ : state)
    {
        CSpriteDataInfoMgr::CreateInstance();
        g_spriteDataInfoMgr->Init();
        benchmark::DoNotOptimize(g_spriteDataInfoMgr->FrameDelayTable().size());
        CSpriteDataInfoMgr::DestroyInstance();
    }
}
BENCHMARK(BM_SpriteTablesInit)->Unit(benchmark::kMicrosecond);

// One action change: the delay asked by a bare name that is a key, and one that is not.
void BM_SpriteTableLookup(benchmark::State& state)
{
    CSpriteDataInfoMgr::CreateInstance();
    g_spriteDataInfoMgr->Init();
    const std::string held = "ruroze.act";
    const std::string other = "no_such_sprite.act";
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(g_spriteDataInfoMgr->GetFrameDelay(held, 64));
        benchmark::DoNotOptimize(g_spriteDataInfoMgr->GetFrameDelay(other, 64));
    }
    CSpriteDataInfoMgr::DestroyInstance();
}
BENCHMARK(BM_SpriteTableLookup);

} // namespace

BENCHMARK_MAIN();
