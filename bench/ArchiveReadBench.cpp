// Reading every entry of a generated ~100 MB archive through the file manager, against
// plain zlib uncompress of the same streams held in memory.

#include "foundation/file/CDPak.h"
#include "foundation/file/CFileMgr.h"
#include "foundation/file/CMemMapFile.h"
#include "foundation/file/DPakFormat.h"
#include "tests/support/CFileMgrAccess.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr size_t kTargetArchiveBytes = 100u << 20;

struct Corpus
{
    ScopedTempFolder dir;
    std::vector<std::string> names;
    std::vector<std::vector<uint8_t>> streams; // the plain zlib stream of each entry
    std::vector<uint32_t> realSizes;
    uint64_t totalReal = 0;
    uint64_t archiveBytes = 0;

    Corpus()
    {
        // Entries of 16 KiB to 1 MiB, mostly plain zlib, some enciphered as the client's
        // archives hold them (maps and actions in header mode, others in mixed mode).
        DPakFixture fixture;
        size_t stored = 0;
        for (uint32_t i = 0; stored < kTargetArchiveBytes; ++i)
        {
            const size_t size = (16u << 10) + (i * 7919u % 64u) * (16u << 10);
            uint8_t flags = dpak::kFlagCompressed;
            std::string name = "data\\bench\\entry" + std::to_string(i);
            if (i % 10 == 3)
            {
                flags |= dpak::kFlagMixedCipher;
                name += ".spr";
            }
            else if (i % 10 == 7)
            {
                flags |= dpak::kFlagHeaderCipher;
                name += ".gnd";
            }
            else
            {
                name += ".bmp";
            }
            std::vector<uint8_t> data = DPakFixture::Pattern(size, i);
            stored += size * 10 / 23; // the pattern compresses about 2.3:1; steers the count
            fixture.Add(name, std::move(data), flags);
            names.push_back(name);
        }
        const std::vector<uint8_t> bytes = fixture.Build();
        archiveBytes = bytes.size();
        WriteHostFile(dir / "bench.dpk", bytes);

        // The same streams, deciphered, for the plain-zlib side.
        CMemMapFile file;
        CDPak pak;
        file.OpenHost(dir / "bench.dpk");
        pak.Open(&file);
        for (const std::string& name : names)
        {
            DPakEntry e;
            pak.Find(CHashName(name.c_str()), &e);
            std::vector<uint8_t> stream(e.compressedSize);
            realSizes.push_back(e.realSize);
            totalReal += e.realSize;
            pak.ReadRaw(e, stream.data());
            streams.push_back(std::move(stream));
        }
    }
};

Corpus& GetCorpus()
{
    static Corpus corpus;
    return corpus;
}

void BM_ArchiveReadAllThroughFileManager(benchmark::State& state)
{
    Corpus& corpus = GetCorpus();
    g_fileMgr.RemoveAllPaks();
    TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, corpus.dir.Path());
    g_fileMgr.AddPak("bench.dpk");
    for (auto _ : state)
    {
        for (const std::string& name : corpus.names)
        {
            int size = 0;
            void* block = g_fileMgr.LoadFromPak(name.c_str(), &size);
            if (!block)
            {
                state.SkipWithError("entry failed to load");
                return;
            }
            benchmark::DoNotOptimize(block);
            g_fileMgr.FreeBuffer(block);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.totalReal));
    state.counters["archive_MB"] = static_cast<double>(corpus.archiveBytes) / (1 << 20);
    g_fileMgr.RemoveAllPaks();
    TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {});
}

void BM_PlainZlibUncompress(benchmark::State& state)
{
    Corpus& corpus = GetCorpus();
    std::vector<uint8_t> out(1u << 20);
    for (auto _ : state)
    {
        for (size_t i = 0; i < corpus.streams.size(); ++i)
        {
            uLongf length = corpus.realSizes[i];
            if (out.size() < length)
                out.resize(length);
            if (uncompress(out.data(), &length, corpus.streams[i].data(), corpus.streams[i].size()) != Z_OK)
            {
                state.SkipWithError("uncompress failed");
                return;
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.totalReal));
}

} // namespace

BENCHMARK(BM_ArchiveReadAllThroughFileManager)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainZlibUncompress)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
