#include "3dlib/CRenderSystem.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/gfx/NDrawCapture.h"
#include "platform/gfx/NGlReplay.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/gfx/NRasterDevice.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/ReferenceScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr int kWidth = 1024, kHeight = 768;
// Two backgrounds taken in turn: every tile's work differs from the frame before, so
// the device draws each frame whole as it does while the view moves.
constexpr uint32_t kBackgrounds[2] = {ReferenceScene::kBackground, 0xFF6181A1};

// The render system open on an in-memory window at 1024 x 768 with a back-end
// (1 DirectX 7, 2 DirectX 9), a number of drawing threads and a device path.
class SceneRig
{
public:
    SceneRig(int kind, int threads, platform::NRasterDevice::Path path) : m_window(kWidth, kHeight)
    {
        TestAccess<platform::NRasterDevice>::SetDefaultThreads(threads);
        TestAccess<platform::NRasterDevice>::SetDefaultPath(path);
        g_displaySettings = DisplaySettings{};
        CRenderSystem& system = CRenderSystem::GetInstance();
        system.Release();
        if (system.Init(kind, &m_window) != 0)
            return;
        m_renderer = system.CreateRenderer();
        g_renderer = m_renderer;
        m_scene = std::make_unique<ReferenceScene>(system);
    }
    ~SceneRig()
    {
        CRenderSystem& system = CRenderSystem::GetInstance();
        m_scene.reset();
        if (m_renderer)
            system.DestroyRenderer(m_renderer);
        g_renderer = nullptr;
        system.Shutdown();
        system.Release();
        TestAccess<platform::NRasterDevice>::SetDefaultThreads(0);
        TestAccess<platform::NRasterDevice>::SetDefaultPath(platform::NRasterDevice::Path::Binned);
    }
    SceneRig(const SceneRig&) = delete;
    SceneRig& operator=(const SceneRig&) = delete;

    bool IsOpen() const { return m_renderer != nullptr; }
    void DrawFrame(uint32_t background) { m_scene->DrawFrame(*m_renderer, background); }
    const platform::NMemoryPresentTarget& Window() const { return m_window; }

private:
    platform::NMemoryPresentTarget m_window;
    CRenderer* m_renderer = nullptr;
    std::unique_ptr<ReferenceScene> m_scene;
};

// Draws the reference scene at 1024 x 768 through one back-end (argument 0: 1 DirectX 7,
// 2 DirectX 9) with a number of drawing threads (argument 1); frames per second are
// reported as the "fps" rate. The CPU time is the whole process's, drawing threads
// included: on a busy machine it is the figure to compare, and the wall time shows
// what the threads gain only where they have cores to themselves.
void DrawScene(benchmark::State& state, platform::NRasterDevice::Path path)
{
    SceneRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), path);
    if (!rig.IsOpen())
    {
        state.SkipWithError("device did not open");
        return;
    }
    // A frame before the timing: the textures' first conversions are not the frame's.
    rig.DrawFrame(kBackgrounds[1]);
    size_t frame = 0;
    for (auto _ : state)
        rig.DrawFrame(kBackgrounds[frame++ % 2]);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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

// The DirectX 9 back-end's frame of the reference scene as the device received it, and
// the picture the device drew of it.
struct CapturedScene
{
    platform::NDrawCapture capture;
    std::vector<uint32_t> picture;
};

const CapturedScene& Captured()
{
    static const CapturedScene* scene = [] {
        auto* s = new CapturedScene;
        SceneRig rig(2, 1, platform::NRasterDevice::Path::Binned);
        if (!rig.IsOpen())
            return s;
        TestAccess<platform::NRasterDevice>::SetCapture(&s->capture);
        s->capture.Begin();
        rig.DrawFrame(kBackgrounds[0]);
        s->capture.End();
        TestAccess<platform::NRasterDevice>::SetCapture(nullptr);
        s->picture = rig.Window().Frame();
        return s;
    }();
    return *scene;
}

// The captured frame of the reference scene replayed through OpenGL on Mesa's llvmpipe
// (no window: a surfaceless EGL context) with LP_NUM_THREADS set to argument 0, each
// frame waited for. The same counters as DrawReferenceScene; "differ" is the share of
// pixels where a channel is more than 16 away from the device's picture (the two
// renderers round and sample differently, the scene must still be the same). With
// VELKARIS_BENCH_FRAMES set to a folder both pictures are written there.
void DrawReferenceSceneLlvmpipe(benchmark::State& state)
{
    const CapturedScene& scene = Captured();
    if (scene.capture.Draws().empty())
    {
        state.SkipWithError("no frame was captured");
        return;
    }
    platform::NGlReplay replay;
    if (!replay.Open(static_cast<int>(state.range(0))) || !replay.Load(scene.capture))
    {
        state.SkipWithError(("OpenGL replay: " + replay.Error()).c_str());
        return;
    }
    state.SetLabel(replay.Renderer());
    // A frame before the timing: the driver compiles its shaders when they first draw.
    replay.DrawFrame();
    for (auto _ : state)
        replay.DrawFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);

    const std::vector<uint32_t> picture = replay.ReadFrame();
    size_t differ = 0;
    for (size_t i = 0; i < picture.size() && i < scene.picture.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((picture[i] >> shift) & 0xFF) -
                         static_cast<int>((scene.picture[i] >> shift) & 0xFF)) > 16)
            {
                ++differ;
                break;
            }
    state.counters["differ"] = picture.empty() ? 1.0 : static_cast<double>(differ) / static_cast<double>(picture.size());
    state.counters["draws"] = static_cast<double>(scene.capture.Draws().size());
    state.counters["skipped"] = static_cast<double>(replay.Skipped() + scene.capture.Skipped());
    if (const char* folder = std::getenv("VELKARIS_BENCH_FRAMES"))
    {
        platform::NPngFile::Save(std::string(folder) + "/reference-device.png", scene.picture, kWidth, kHeight);
        platform::NPngFile::Save(std::string(folder) + "/reference-llvmpipe.png", picture, kWidth, kHeight);
    }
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
BENCHMARK(DrawReferenceSceneLlvmpipe)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(4)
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
