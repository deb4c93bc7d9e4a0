// The client's own frame on the sample map: the sample data written to a temporary folder,
// the local servers started in this process, and the client logged in at the keyboard
// and standing on the map, headless at 1024 x 768 with the guide, the monster and the
// berry in view. Once the map has settled the benchmarks run inside the client's loop,
// each iteration one pass of the game mode (messages, network, ticks as the wall clock
// gives them, the world's processing and the drawn frame), then the client quits.
//
// Arguments: the drawing threads, and 0 for the map at rest or 1 for the map with ten
// effects of different kinds running on the player (rings, a casting column, a sphere,
// sparkle particles, lightning arcs, sprite animations, a storm) and a skill's scattered
// fire bursts. The effects are asked for through the chat as a player asks for them, and
// each one that ends is asked for again, so that all of them run through the measurement;
// the "effects" counter is the average number running. The CPU time is the whole
// process's (drawing threads included; the local servers' threads wait on their sockets).
// A last benchmark keeps the map at rest one tick a pass, for the share of a core a
// resting client takes.

#include "tests/support/ManualClock.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/tools/SampleLoginPlayer.h"
#include "tools/localserver/LocalServers.h"
#include "tools/sampledata/SampleData.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CRenderSystemDX7.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"
#include "actor/CAbleToMakeEffect.h"
#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "app/net/PacketWriter.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "entry/ClientServices.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedTempFolder.h"
#include "world/CWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
// Passes on the map before the benchmarks start: the map's pictures are loaded and the
// actors the map server shows are in view.
constexpr int kSettleFrames = 60;
// Ticks the resting map runs before it is measured tick by tick: four seconds of the game.
constexpr int kRestWarmUpTicks = 250;
// How long the client may take to reach the map at all (the sanitizer build included).
constexpr std::chrono::seconds kMaxLoginTime{300};

// The effects of the busy map, asked for four to a chat line as the map server takes them.
const std::vector<std::vector<int>> kEffectLines = {{157, 1202, 1059, 54}, {12, 546, 794, 1768}, {1829, 89}};
constexpr int kEffectCount = 10;
constexpr const char* kSkillLine = "skill 5458 10";
constexpr int kSkillRepeat = 240;
// Passes after an effect was asked for before it is asked for again: the server's answer
// comes back over the loopback within a few passes.
constexpr int kAskAgainAfter = 20;

CGameMode* g_benchMode = nullptr;
bool g_inBenchmark = false;

platform::NRasterDevice* DrawingDevice()
{
    CRenderSystemBase* backEnd = CRenderSystem::GetInstance().GetBackEnd();
    if (auto* dx9 = dynamic_cast<CRenderSystemDX9*>(backEnd); dx9 && dx9->Device())
        return &dx9->Device()->Device();
    if (auto* dx7 = dynamic_cast<CRenderSystemDX7*>(backEnd); dx7 && dx7->Device())
        return &dx7->Device()->Device();
    return nullptr;
}

void SayOnMap(const std::string& line)
{
    const std::string text = std::string(g_sessionMgr.GetCharName()) + " : " + line;
    PacketWriter packet(0x00F3);
    packet.LengthField().Text(text, text.size() + 1);
    CChatCommandExecutor::Send(packet.Done());
}

// Whether an effect of the id runs on the player, as a launcher it holds or as an effect
// the effect manager keeps for it.
bool Running(int id)
{
    CWorld* world = g_benchMode ? g_benchMode->GetWorld() : nullptr;
    if (const auto* self = dynamic_cast<const CAbleToMakeEffect*>(world ? world->GetPlayer() : nullptr))
        if (self->FindEffect(id))
            return true;
    if (const auto* owned = g_effectMgr ? g_effectMgr->GetOwnerList(g_sessionMgr.m_accountId) : nullptr)
        for (const CEffect* effect : *owned)
            if (effect && effect->m_effectId == id)
                return true;
    return false;
}

// Keeps the busy map's effects running: every effect that ended is asked for again, at
// most once in kAskAgainAfter passes, and the skill every kSkillRepeat passes. Answers
// the number of effects running.
class EffectKeeper
{
public:
    int Keep()
    {
        int running = 0;
        for (size_t line = 0; line < kEffectLines.size(); ++line)
        {
            std::string ask;
            for (const int id : kEffectLines[line])
            {
                if (Running(id))
                    ++running;
                else
                    ask += " " + std::to_string(id);
            }
            if (!ask.empty() && m_pass - m_askedAt[line] >= kAskAgainAfter)
            {
                SayOnMap("effect" + ask);
                m_askedAt[line] = m_pass;
            }
        }
        if (m_pass % kSkillRepeat == 0)
            SayOnMap(kSkillLine);
        ++m_pass;
        return running;
    }

private:
    int m_pass = 0;
    std::vector<int> m_askedAt = std::vector<int>(kEffectLines.size(), -kAskAgainAfter);
};

// The process's resident memory (the client headless, with the local servers beside it).
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

// The processor time of the whole process so far, in milliseconds.
double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

void BM_MapFrame(benchmark::State& state)
{
    platform::NRasterDevice* device = DrawingDevice();
    if (!g_benchMode || !device)
    {
        state.SkipWithError("the client is not on the map");
        return;
    }
    TestAccess<platform::NRasterDevice>::SetThreads(*device, static_cast<int>(state.range(0)));
    const bool busy = state.range(1) != 0;
    EffectKeeper keeper;
    if (busy)
    {
        // The effects start before the measurement: the passes that bring the server's
        // answers and the effects' first frames.
        for (int pass = 0; pass < 2 * kAskAgainAfter && keeper.Keep() < kEffectCount; ++pass)
            g_benchMode->OnUpdate();
    }
    double effects = 0;
    for (auto _ : state)
    {
        if (busy)
            effects += keeper.Keep();
        g_benchMode->OnUpdate();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["effects"] = state.iterations() ? effects / static_cast<double>(state.iterations()) : 0.0;
    state.counters["rss_mb"] = ResidentMegabytes();
    TestAccess<platform::NRasterDevice>::SetThreads(*device, 0);
}

BENCHMARK(BM_MapFrame)
    ->ArgNames({"threads", "effects"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The map at rest as a client with a display keeps it: one 16 ms tick a pass, as the pacer
// gives them on a display of 60 frames a second (the clock is run by hand, one tick a
// pass, whatever the pass took). The "core" counter is the processor time of one pass
// times the ticks in a second: the share of a core a resting client takes (goal: at most
// 0.25). Headless every pass is shown, where a client with a display leaves a repeated
// frame out, so this is the upper bound.
void BM_MapAtRestTickByTick(benchmark::State& state)
{
    platform::NRasterDevice* device = DrawingDevice();
    if (!g_benchMode || !device)
    {
        state.SkipWithError("the client is not on the map");
        return;
    }
    TestAccess<platform::NRasterDevice>::SetThreads(*device, static_cast<int>(state.range(0)));
    const uint32_t tick = g_framePacer.GetTickLength();
    double cpuMs = 0;
    {
        testsupport::ManualClock clock(platform::Clock::Milliseconds());
        g_framePacer.ResetFrameClock();
        // The first seconds on a map are no rest: the map's name stands over it and is
        // drawn into the screen each frame. Those seconds pass first, once a run.
        static bool rested = false;
        for (int pass = 0; !rested && pass < kRestWarmUpTicks; ++pass)
        {
            clock.Advance(tick);
            g_benchMode->OnUpdate();
        }
        rested = true;
        const double before = ProcessCpuMs();
        for (auto _ : state)
        {
            clock.Advance(tick);
            g_benchMode->OnUpdate();
        }
        cpuMs = ProcessCpuMs() - before;
    }
    g_framePacer.ResetFrameClock();
    const double perPass = state.iterations() ? cpuMs / static_cast<double>(state.iterations()) : 0.0;
    state.counters["cpu_ms"] = perPass;
    state.counters["core"] = perPass / static_cast<double>(tick);
    state.counters["rss_mb"] = ResidentMegabytes();
    TestAccess<platform::NRasterDevice>::SetThreads(*device, 0);
}

BENCHMARK(BM_MapAtRestTickByTick)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void SetScreenSize(const std::string& folder)
{
    auto& registry = platform::Registry::Instance();
    TestAccess<platform::Registry>::Load(registry, folder + "/registry.json");
    const char* key = "Software\\Orbanet Soft\\Velkaris Quil";
    registry.CreateKey(platform::kHiveLocalMachine, key);
    for (const auto& [name, value] : {std::pair{"WIDTH", kScreenWidth}, std::pair{"HEIGHT", kScreenHeight}})
    {
        const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                  static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
        registry.SetValue(platform::kHiveLocalMachine, key, name, platform::kRegDword, bytes, sizeof bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ScopedTempFolder folder;
    std::ostringstream err;
    if (!SampleData::Write(folder.Path(), err))
    {
        std::cerr << err.str();
        return 1;
    }
    LocalServers servers;
    if (!servers.Listening() || !folder.Write("sclientinfo.xml", servers.ClientInfo()))
    {
        std::cerr << "MapFrameBench: the local servers did not start\n";
        return 1;
    }
    const std::string path = folder.Path();
    if (chdir(path.c_str()) != 0)
        return 1;
    setenv("VELKARIS_HEADLESS", "1", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VELKARIS_NPCS_STAND", "1", 1);
    setenv("VELKARIS_AGENCY", servers.SignInAddress().c_str(), 1);
    setenv("VELKARIS_REGISTRY_FILE", (path + "/registry.json").c_str(), 1);
    SetScreenSize(path);
    TestAccess<platform::MessageBox>::SetHook([](const platform::MessageBox::Shown& box) {
        std::cerr << "MapFrameBench: box " << box.title << ": " << box.text << "\n";
        return platform::IDOK;
    });
    servers.Start();
    WireClientServices();
    static SampleRunPlayer* player = new SampleRunPlayer(*g_loginServices.windows, path + "/steps.txt", false);
    g_loginServices.windows = player;
    static int onMap = 0;
    static bool ran = false;
    static const auto deadline = std::chrono::steady_clock::now() + kMaxLoginTime;
    auto inner = g_gameModeHooks.processInput;
    g_gameModeHooks.processInput = [inner](CGameMode& mode) {
        if (inner)
            inner(mode);
        if (g_inBenchmark || ran)
            return;
        if (std::chrono::steady_clock::now() > deadline)
            g_modeMgr.Quit();
        // Two input calls a pass.
        if (mode.GetWorld() && mode.GetWorld()->GetPlayer() && ++onMap == 2 * kSettleFrames)
        {
            g_benchMode = &mode;
            g_inBenchmark = true;
            benchmark::RunSpecifiedBenchmarks();
            g_inBenchmark = false;
            g_benchMode = nullptr;
            ran = true;
            g_modeMgr.Quit();
        }
    };
    // A client that has not reached the map in its time ends the run with an error.
    auto innerLogin = g_loginServices.processAsyncWork;
    g_loginServices.processAsyncWork = [innerLogin] {
        if (innerLogin)
            innerLogin();
        if (std::chrono::steady_clock::now() > deadline)
            g_modeMgr.Quit();
    };
    std::string name = "velkaris", token = "1vel1", account = "/account:sclientinfo.xml";
    char* clientArgv[] = {name.data(), token.data(), account.data(), nullptr};
    ClientMain(3, clientArgv);
    benchmark::Shutdown();
    if (!ran)
    {
        std::ifstream steps(path + "/steps.txt");
        std::cerr << "MapFrameBench: the client did not reach the sample map; its login steps:\n" << steps.rdbuf();
        return 1;
    }
    return 0;
}
