// What a flood of 6,000 new guilds' emblems (0x0152 with empty pictures) costs the frame
// thread: each picture packed and stored in the bounded cache, the disk steps on a worker
// of the asynchronous-work manager (argument 1) or at once on the same thread (0, as the
// tests and tools run). The folder holds what the cache bounds keep ("files").
#include "data/social/CGuildEmblemStore.h"
#include "data/social/CGuildMgr.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

void StoreEmblemFlood(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const bool onWorker = state.range(0) != 0;
    std::string pattern = (fs::temp_directory_path() / "velkaris-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    g_sessionMgr.m_emblemFolder = pattern + "/_tmpEmblem";
    g_sessionMgr.m_serverName = "Rivet";
    if (onWorker)
    {
        static const bool registered = []
        {
            CGuildEmblemStore::RegisterWorkClasses();
            return true;
        }();
        (void)registered;
        if (!NMessageMgr::CreateInstance() || !CAsyncWorkMgr::CreateInstance(2) || !g_asyncWorkMgr->Start())
        {
            state.SkipWithError("no asynchronous-work manager");
            return;
        }
    }
    int32_t version = 0;
    for (auto _ : state)
    {
        ++version;
        CGuildMgr guilds;
        for (uint32_t guild = 1; guild <= 6000; ++guild)
            guilds.SaveEmblem(nullptr, 0, guild, version);
        state.PauseTiming();
        while (guilds.EmblemStore().IsWriting())
            g_asyncWorkMgr->ProcessResponses(1000);
        state.ResumeTiming();
    }
    size_t files = 0;
    std::error_code ec;
    for (fs::directory_iterator it(g_sessionMgr.m_emblemFolder, ec), end; !ec && it != end; it.increment(ec))
        ++files;
    state.counters["files"] = static_cast<double>(files);
    if (onWorker)
    {
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
    }
    fs::remove_all(pattern, ec);
    g_sessionMgr.m_emblemFolder.clear();
}

} // namespace

BENCHMARK(StoreEmblemFlood)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
