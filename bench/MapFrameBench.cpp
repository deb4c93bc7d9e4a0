// The client's own frame on the sample map: the sample data written to a temporary folder,
// the local servers started in this process, and the client logged in at the keyboard
// and standing on the map, headless at 1024 x 768 with the guide, the monster and the
// berry in view. Once the map has settled the benchmarks run inside the client's loop,
// each iteration one pass of the game mode (messages, network, one 16 ms tick of the game,
// the world's processing and the drawn frame), then the client quits. The game's clock is
// run by hand, one tick a pass whatever the pass took, so that every pass draws a frame
// the game moved on for: on the wall clock a pass quicker than a tick brings no tick, and
// its frame, mostly the one before, would pass for a new one at a fraction of the cost.
//
// Arguments: the drawing threads, and 0 for the map at rest or 1 for the map with ten
// effects of different kinds running on the player (rings, a casting column, a sphere,
// sparkle particles, lightning arcs, sprite animations, a storm) and a skill's scattered
// fire bursts. The effects are asked for through the chat as a player asks for them, and
// each one that ends is asked for again, so that all of them run through the measurement;
// the "effects" counter is the average number running. The CPU time is the whole
// process's (drawing threads included; the local servers' threads wait on their sockets).
// A frame the same as the one before is dropped by the renderer for next to nothing:
// "drawn" is the share of passes that drew a new frame, and "drawn_ms" the processor time
// over those frames, the cost of a new frame.
// A last benchmark keeps the map at rest one tick a pass, for the share of a core a
// resting client takes; beside it stand the same client's figures windowed, measured
// before the headless client starts: this program again, in its child mode, on a virtual
// display at 1024 x 768 with the guide and the monster walking as the local servers walk
// them, standing still on the map for VELKARIS_BENCH_WINDOWED_SECONDS (10 by default; 0
// leaves the windowed run out): "windowed_core", its share of a core, and "windowed_rss_mb",
// its resident memory on the map. That client then shows the sample web service's page in
// a browser window ("/web") and closes the window as its close button does:
// "page_rss_mb" is its memory with the page, "page_closed_rss_mb" a few seconds after the
// window closed (the engine's processes have ended by then).
//
// The tip of the day the map opens with is picked at random by the client, and which one
// shows decides the figures at rest: the icons of the sample's tip 1 travel over its
// picture and draw the box again nearly every frame, tip 2 is text alone. Both clients
// show one tip chosen here as soon as they stand on the map: VELKARIS_BENCH_TIP names it,
// 1 (the dearer kind) by default, and "none" closes the box.

#include "tests/tools/SampleLoginPlayer.h"
#include "tools/localserver/LocalServers.h"
#include "tools/localserver/SampleWebService.h"
#include "tools/sampledata/SampleData.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CRenderSystemDX7.h"
#include "3dlib/renderer/CRenderer.h"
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
#include "game/chatcmd/ChatCommandArgs.h"
#include "game/mode/CFramePacer.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"
#include "session/CSessionMgr.h"
#include "ui/IUIWebBrowser.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MessageBoxAccess.h"
#include "tests/support/NRasterDeviceAccess.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedTempFolder.h"
#include "windows/events/UITipboxWnd.h"
#include "world/CWorld.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
// Passes on the map before the benchmarks start: the map's pictures are loaded and the
// actors the map server shows are in view.
constexpr int kSettleFrames = 60;
// Ticks the map runs before the first benchmark measures it: four seconds of the game.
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

// The windowed child: the file it writes its figures into names it.
constexpr const char* kWindowedVar = "VELKARIS_MAP_BENCH_WINDOWED";
// Seconds the windowed client stands on the map before it is measured: the map's name
// stands over it at first, as in the headless warm-up.
constexpr int kWindowedWarmUpSeconds = 4;
constexpr int kWindowedSecondsDefault = 10;
constexpr const char* kBenchName = "BM_MapAtRestTickByTick";

// What the windowed client at rest measured: its share of a core and its resident memory
// on the map; core stays negative when no windowed run was made.
struct WindowedFigures
{
    double core = -1;
    double rssMb = 0;
    // With a browser window open on the map and after it closed; negative when not shown.
    double pageMb = -1;
    double closedMb = -1;
};
WindowedFigures g_windowed;

platform::NRasterDevice* DrawingDevice()
{
    CRenderSystemBase* backEnd = CRenderSystem::GetInstance().GetBackEnd();
    if (auto* dx9 = dynamic_cast<CRenderSystemDX9*>(backEnd); dx9 && dx9->Device())
        return &dx9->Device()->Device();
    if (auto* dx7 = dynamic_cast<CRenderSystemDX7*>(backEnd); dx7 && dx7->Device())
        return &dx7->Device()->Device();
    return nullptr;
}

// The tip of the day as VELKARIS_BENCH_TIP asks (see the top of the file).
void PinTipOfTheDay()
{
    const char* asked = std::getenv("VELKARIS_BENCH_TIP");
    const std::string tip = asked && *asked ? asked : "1";
    if (tip == "none")
    {
        if (g_windowMgr.GetWindow(WID_TIPBOX))
            g_windowMgr.DeleteWindow(WID_TIPBOX);
        return;
    }
    if (auto* box = dynamic_cast<UITipboxWnd*>(g_windowMgr.GetWindow(WID_TIPBOX)))
        box->ShowTip(std::atoi(tip.c_str()));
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

// The first seconds on a map are no rest: the map's name stands over it and is drawn into
// the screen each frame. Those seconds pass before the first benchmark, once a run.
void PassTheMapsFirstSeconds(testsupport::ManualClock& clock, uint32_t tick)
{
    static bool passed = false;
    for (int pass = 0; !passed && pass < kRestWarmUpTicks; ++pass)
    {
        clock.Advance(tick);
        g_benchMode->OnUpdate();
    }
    passed = true;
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
    const uint32_t tick = g_framePacer.GetTickLength();
    testsupport::ManualClock clock(platform::Clock::Milliseconds());
    g_framePacer.ResetFrameClock();
    PassTheMapsFirstSeconds(clock, tick);
    EffectKeeper keeper;
    if (busy)
    {
        // The effects start before the measurement: the passes that bring the server's
        // answers and the effects' first frames.
        for (int pass = 0; pass < 2 * kAskAgainAfter && keeper.Keep() < kEffectCount; ++pass)
        {
            clock.Advance(tick);
            g_benchMode->OnUpdate();
        }
    }
    double effects = 0;
    const int32_t framesBefore = g_renderer ? g_renderer->frameCount : 0;
    const uint64_t repeatsBefore = g_renderer ? g_renderer->RepeatsSkipped() : 0;
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state)
    {
        if (busy)
            effects += keeper.Keep();
        clock.Advance(tick);
        g_benchMode->OnUpdate();
    }
    // A frame the same as the one before costs next to nothing: the processor time over
    // the frames drawn anew is what a new frame costs.
    const double cpuMs = ProcessCpuMs() - cpuBefore;
    const double drawn = g_renderer ? static_cast<double>(g_renderer->frameCount - framesBefore) -
                                          static_cast<double>(g_renderer->RepeatsSkipped() - repeatsBefore)
                                    : 0.0;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["effects"] = state.iterations() ? effects / static_cast<double>(state.iterations()) : 0.0;
    state.counters["drawn"] = state.iterations() ? drawn / static_cast<double>(state.iterations()) : 0.0;
    state.counters["drawn_ms"] = drawn > 0 ? cpuMs / drawn : 0.0;
    state.counters["rss_mb"] = ResidentMegabytes();
    g_framePacer.ResetFrameClock();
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
        PassTheMapsFirstSeconds(clock, tick);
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
    if (g_windowed.core >= 0)
    {
        state.counters["windowed_core"] = g_windowed.core;
        state.counters["windowed_rss_mb"] = g_windowed.rssMb;
        if (g_windowed.closedMb >= 0)
        {
            state.counters["page_rss_mb"] = g_windowed.pageMb;
            state.counters["page_closed_rss_mb"] = g_windowed.closedMb;
        }
    }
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

int WindowedSeconds()
{
    const char* text = std::getenv("VELKARIS_BENCH_WINDOWED_SECONDS");
    if (!text || !*text)
        return kWindowedSecondsDefault;
    const int seconds = std::atoi(text);
    return seconds < 0 ? 0 : seconds;
}

// Whether the benchmarks asked for include the resting map's, beside which the windowed
// figures stand (a filter starting with '-' names what is left out).
bool WindowedWanted()
{
    if (WindowedSeconds() == 0)
        return false;
    std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "all" || filter == ".")
        return true;
    const bool leftOut = filter[0] == '-';
    if (leftOut)
        filter.erase(0, 1);
    try
    {
        const std::regex wanted(filter);
        const bool matches = std::regex_search(std::string(kBenchName) + "/threads:1/", wanted) ||
                             std::regex_search(std::string(kBenchName) + "/threads:4/", wanted);
        return matches != leftOut;
    }
    catch (const std::regex_error&)
    {
        return false;
    }
}

// A virtual X server on a display number it picks itself; its process id and the display
// name, or an empty name when none started.
std::string StartVirtualDisplay(const std::string& folder, pid_t& server)
{
    server = -1;
    int fds[2];
    if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(fds) != 0)
        return {};
    const std::string log = folder + "/Xvfb.log";
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    const std::string fd = std::to_string(fds[1]);
    server = fork();
    if (server == 0)
    {
        close(fds[0]);
        const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0)
            dup2(err, 2);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server > 0 && line.find('\n') == std::string::npos)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd p{fds[0], POLLIN, 0};
        char chunk[16];
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) != 1)
            break;
        const ssize_t got = read(fds[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        line.append(chunk, static_cast<size_t>(got));
    }
    // The pipe stays open while the server runs: a late write of its meets no closed pipe.
    if (line.find('\n') == std::string::npos || line[0] < '0' || line[0] > '9')
        return {};
    return ":" + std::to_string(std::atoi(line.c_str()));
}

void StopProcess(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
}

// Runs the client windowed in a child process of this program on a virtual display, the
// local servers walking their NPCs every 100 ms as the local server program does, and
// reads what the child measured.
WindowedFigures RunWindowed(const std::string& folder, LocalServers& servers, const std::string& page)
{
    WindowedFigures figures;
    pid_t server = -1;
    const std::string display = StartVirtualDisplay(folder, server);
    if (display.empty())
    {
        std::cerr << "MapFrameBench: no virtual display started; the windowed figures are left out\n";
        StopProcess(server);
        return figures;
    }
    const std::string result = folder + "/windowed.txt";
    const std::string log = folder + "/windowed.log";
    std::vector<std::string> env;
    for (char** at = environ; *at; ++at)
    {
        const std::string entry = *at;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "VELKARIS_HEADLESS" && name != "SDL_VIDEODRIVER" && name != "DISPLAY" && name != kWindowedVar &&
            name != "VELKARIS_MAP_BENCH_PAGE")
            env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back(std::string(kWindowedVar) + "=" + result);
    if (!page.empty())
        env.push_back("VELKARIS_MAP_BENCH_PAGE=" + page);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0)
        {
            dup2(out, 1);
            dup2(out, 2);
        }
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        if (chdir(folder.c_str()) == 0)
            execve(self, argv, envp.data());
        _exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kMaxLoginTime + std::chrono::seconds(WindowedSeconds() + 60);
    bool ended = child < 0;
    while (!ended && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        servers.Tick(true);
        servers.TakeRequests();
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    if (!ended)
        StopProcess(child);
    StopProcess(server);
    std::ifstream in(result);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(in >> figures.core >> figures.rssMb >> figures.pageMb >> figures.closedMb))
    {
        std::ifstream text(log);
        std::cerr << "MapFrameBench: the windowed client did not measure the map at rest; its output:\n"
                  << text.rdbuf() << "\n";
        figures = {};
    }
    return figures;
}

void ShowBoxesOnStandardError()
{
    TestAccess<platform::MessageBox>::SetHook([](const platform::MessageBox::Shown& box) {
        std::cerr << "MapFrameBench: box " << box.title << ": " << box.text << "\n";
        return platform::IDOK;
    });
}

// VELKARIS_BENCH_SMAPS names a file for the process's memory by mapping, to see what the
// resident figures hold: on the map at rest, then with ".page" with a browser window open
// and with ".closed" after it closed.
void CopyMemoryMap(const char* suffix)
{
    if (const char* smaps = std::getenv("VELKARIS_BENCH_SMAPS"))
    {
        std::ifstream map("/proc/self/smaps");
        std::ofstream copy(std::string(smaps) + suffix, std::ios::trunc);
        copy << map.rdbuf();
    }
}

// How long the page is given to show, and the engine to end its processes once the
// window closed.
constexpr std::chrono::seconds kPageSeconds{6};
constexpr std::chrono::seconds kPageMaxSeconds{40};
constexpr std::chrono::seconds kClosedSeconds{6};

// Runs the client on the sample's client information; one still at the login past the
// deadline is told to quit, so a run that never reaches the map ends.
void RunClientUntil(std::chrono::steady_clock::time_point deadline)
{
    auto innerLogin = g_loginServices.processAsyncWork;
    g_loginServices.processAsyncWork = [innerLogin, deadline] {
        if (innerLogin)
            innerLogin();
        if (std::chrono::steady_clock::now() > deadline)
            g_modeMgr.Quit();
    };
    std::string name = "velkaris", token = "1vel1", account = "/account:sclientinfo.xml";
    char* clientArgv[] = {name.data(), token.data(), account.data(), nullptr};
    ClientMain(3, clientArgv);
}

// The child mode: the client windowed on the display it was given, logged in at the
// keyboard; once it stood on the map past its warm-up, the processor time of the whole
// process over the measured seconds of wall time is its share of a core. Then, with a web
// service named, the page of "/web" is shown in a browser window, which is closed as its
// close button closes it: the resident memory before the page, with it and after it.
int WindowedChildMain(const std::string& result)
{
    char folder[4096];
    if (!getcwd(folder, sizeof folder))
        return 1;
    SetScreenSize(folder);
    ShowBoxesOnStandardError();
    WireClientServices();
    static SampleRunPlayer* player =
        new SampleRunPlayer(*g_loginServices.windows, std::string(folder) + "/steps-windowed.txt", false);
    g_loginServices.windows = player;
    static const std::string resultFile = result;
    static const int seconds = WindowedSeconds();
    static const char* const page = std::getenv("VELKARIS_MAP_BENCH_PAGE");
    enum class Phase
    {
        kLogin,
        kWarmUp,
        kRest,
        kPage,
        kClosed,
        kDone
    };
    static Phase phase = Phase::kLogin;
    static int onMap = 0;
    static std::chrono::steady_clock::time_point since;
    static double cpuAtStart = 0;
    static double core = -1, mapMb = 0, pageMb = -1, closedMb = -1;
    static const auto deadline = std::chrono::steady_clock::now() + kMaxLoginTime;
    const auto finish = [] {
        std::ofstream out(resultFile, std::ios::trunc);
        out << core << " " << mapMb << " " << pageMb << " " << closedMb << "\n";
        phase = out.flush() ? Phase::kDone : Phase::kLogin;
        g_modeMgr.Quit();
    };
    auto inner = g_gameModeHooks.processInput;
    g_gameModeHooks.processInput = [inner, finish](CGameMode& mode) {
        if (inner)
            inner(mode);
        const auto now = std::chrono::steady_clock::now();
        switch (phase)
        {
        case Phase::kLogin:
            if (now > deadline)
                g_modeMgr.Quit();
            if (mode.GetWorld() && mode.GetWorld()->GetPlayer() && ++onMap == 2 * kSettleFrames)
            {
                PinTipOfTheDay();
                phase = Phase::kWarmUp;
                since = now;
            }
            return;
        case Phase::kWarmUp:
            if (now - since < std::chrono::seconds(kWindowedWarmUpSeconds))
                return;
            phase = Phase::kRest;
            since = now;
            cpuAtStart = ProcessCpuMs();
            return;
        case Phase::kRest: {
            if (now - since < std::chrono::seconds(seconds))
                return;
            const double wallMs = std::chrono::duration<double, std::milli>(now - since).count();
            core = (ProcessCpuMs() - cpuAtStart) / wallMs;
            mapMb = ResidentMegabytes();
            CopyMemoryMap("");
            if (!page)
                return finish();
            const ChatCommandArgs args{page, "", ""};
            CChatCommandExecutor(mode).Execute(206, &args);
            phase = Phase::kPage;
            since = now;
            return;
        }
        case Phase::kPage:
            if (now - since < kPageSeconds || (g_windowMgr.IsAnyWebBrowserBusy() && now - since < kPageMaxSeconds))
                return;
            pageMb = ResidentMegabytes();
            CopyMemoryMap(".page");
            if (IUIWebBrowser* browser = g_windowMgr.GetDedicatedWebBrowser(kScreenWidth, kScreenHeight))
                g_windowMgr.QueueWebBrowserClose(browser->Handle());
            phase = Phase::kClosed;
            since = now;
            return;
        case Phase::kClosed:
            if (now - since < kClosedSeconds)
                return;
            closedMb = ResidentMegabytes();
            CopyMemoryMap(".closed");
            return finish();
        case Phase::kDone:
            return;
        }
    };
    RunClientUntil(deadline);
    if (phase != Phase::kDone)
    {
        std::ifstream steps(std::string(folder) + "/steps-windowed.txt");
        std::cerr << "the windowed client did not reach the sample map; its login steps:\n" << steps.rdbuf();
        std::cerr.flush();
        std::_Exit(1);
    }
    // Ended without the exit handlers: the web engine's threads still run, and the leak
    // check of a sanitizer build cannot stop them (the tests check the client's leaks).
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* result = std::getenv(kWindowedVar))
        return WindowedChildMain(result);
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
    ShowBoxesOnStandardError();
    servers.Start();
    if (WindowedWanted())
    {
        // The sample pages for the browser window, as "/web" is typed (two slashes would
        // begin a comment of the chat line).
        SampleWebService web(LocalServers::kWebToken, path + "/webservice.json");
        std::string page;
        if (web.Listening())
        {
            web.Start();
            const std::string base = web.BaseAddress();
            page = base.substr(base.find("//") + 2) + "/sample/";
        }
        g_windowed = RunWindowed(path, servers, page);
    }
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
            PinTipOfTheDay();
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
    RunClientUntil(deadline);
    benchmark::Shutdown();
    if (!ran)
    {
        std::ifstream steps(path + "/steps.txt");
        std::cerr << "MapFrameBench: the client did not reach the sample map; its login steps:\n" << steps.rdbuf();
        return 1;
    }
    return 0;
}
