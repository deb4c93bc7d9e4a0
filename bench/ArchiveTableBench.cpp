// Opening an archive with as many entries as the client's 110 MB data archive holds:
// reading, checking and sorting its entry table, which start-up does for every archive
// before the first frame. The entries are small; only the table's size matters here.

#include "foundation/file/CDPak.h"
#include "foundation/file/DPakFormat.h"
#include "tests/support/CMemBufferFile.h"
#include "tests/support/DPakFixture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

constexpr uint32_t kEntries = 40000;

const std::vector<uint8_t>& ArchiveBytes()
{
    static const std::vector<uint8_t> bytes = []
    {
        // Names of the lengths and folders the client's data has, in both cases.
        DPakFixture fixture;
        const char* folders[] = {"data\\texture\\Ground\\", "data\\sprite\\Monster\\", "data\\wav\\effect\\",
                                 "data\\model\\Building\\Wall\\", "data\\texture\\effect\\"};
        const char* kinds[] = {".bmp", ".spr", ".act", ".wav", ".rsm", ".tga"};
        for (uint32_t i = 0; i < kEntries; ++i)
        {
            std::string name = folders[i % 5];
            name += "part_" + std::to_string(i * 7919u % 100000u) + "_" + std::to_string(i) + kinds[i % 6];
            fixture.Add(name, DPakFixture::Pattern(16, i), dpak::kFlagCompressed);
        }
        return fixture.Build();
    }();
    return bytes;
}

void BM_OpenArchiveTable(benchmark::State& state)
{
    CMemBufferFile file(ArchiveBytes());
    for (auto _ : state)
    {
        CDPak pak;
        if (!pak.Open(&file))
        {
            state.SkipWithError("archive did not open");
            return;
        }
        benchmark::DoNotOptimize(pak.GetEntryCount());
    }
    state.counters["entries"] = kEntries;
}

} // namespace

BENCHMARK(BM_OpenArchiveTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
