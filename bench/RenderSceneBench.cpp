#include "3dlib/CRenderSystem.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "tests/support/ReferenceScene.h"

#include <benchmark/benchmark.h>

// Draws the reference scene at 1024 x 768 through one back-end; frames per second are
// reported as the "fps" rate.
static void DrawReferenceScene(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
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
}
BENCHMARK(DrawReferenceScene)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
