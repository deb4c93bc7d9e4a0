#include "3dlib/CRenderSystem.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NRasterDevice.h"
#include "tests/support/ReferenceScene.h"

#include <benchmark/benchmark.h>

namespace
{

// Draws the reference scene at 1024 x 768 through one back-end (argument 0: 1 DirectX 7,
// 2 DirectX 9) with a number of drawing threads (argument 1); frames per second are
// reported as the "fps" rate. The CPU time is the whole process's, drawing threads
// included: on a busy machine it is the figure to compare, and the wall time shows
// what the threads gain only where they have cores to themselves.
void DrawScene(benchmark::State& state, platform::NRasterDevice::Path path)
{
    const int kind = static_cast<int>(state.range(0));
    platform::NRasterDevice::SetDefaultThreads(static_cast<int>(state.range(1)));
    platform::NRasterDevice::SetDefaultPath(path);
    platform::NMemoryPresentTarget window(1024, 768);
    g_displaySettings = DisplaySettings{};
    CRenderSystem& system = CRenderSystem::GetInstance();
    system.Release();
    if (system.Init(kind, &window) != 0)
    {
        state.SkipWithError("device did not open");
        return;
    }
    CRenderer* renderer = system.CreateRenderer();
    g_renderer = renderer;
    {
        ReferenceScene scene(system);
        for (auto _ : state)
            scene.DrawFrame(*renderer);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    system.DestroyRenderer(renderer);
    g_renderer = nullptr;
    system.Shutdown();
    system.Release();
    platform::NRasterDevice::SetDefaultThreads(0);
    platform::NRasterDevice::SetDefaultPath(platform::NRasterDevice::Path::Binned);
}

void DrawReferenceScene(benchmark::State& state)
{
    DrawScene(state, platform::NRasterDevice::Path::Binned);
}

// The same scene with every pixel interpreting the whole state on one thread, the way
// the device drew before it had pipelines: the ratio of the two is what they gain.
void DrawReferenceSceneGeneric(benchmark::State& state)
{
    DrawScene(state, platform::NRasterDevice::Path::Generic);
}

} // namespace

BENCHMARK(DrawReferenceScene)
    ->ArgNames({"kind", "threads"})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(DrawReferenceSceneGeneric)
    ->ArgNames({"kind", "threads"})
    ->Args({2, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK_MAIN();
