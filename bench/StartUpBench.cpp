// Start-up of the client to its first login frame: the time from starting the client's
// process on the sample data, headless at 1024 x 768, to the end of the first frame the
// login draws, and the processor time the process took until then. Each iteration starts
// a fresh process (this program again, in its child mode), which ends itself once that
// frame is drawn.
//
// Argument: the data archive, 0 the sample data's own (a few hundred entries) or 1 the
// same entries among as many as the client's 110 MB data archive holds (40,000, 110 MB in
// all), so that the two give what the archive's size costs the start.

#include "tests/support/MessageBoxAccess.h"
#include "tests/tools/SampleLoginPlayer.h"
#include "tools/sampledata/SampleData.h"

#include "app/ClientMain.h"
#include "app/login/CLoginMode.h"
#include "entry/ClientServices.h"
#include "foundation/file/DPakFormat.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr const char* kChildFolderVar = "VELKARIS_START_UP_BENCH_FOLDER";
constexpr uint32_t kLargeEntries = 40000;
constexpr size_t kLargeBytes = 110u * 1000u * 1000u;

// The login windows of the client, ending the process once the first frame is drawn.
class FirstFrameExit : public SampleRunPlayer
{
public:
    using SampleRunPlayer::SampleRunPlayer;
    void Frame() override
    {
        SampleRunPlayer::Frame();
        std::fflush(nullptr);
        _exit(0);
    }
};

[[noreturn]] void RunChild(const std::string& folder)
{
    if (chdir(folder.c_str()) != 0)
        _exit(100);
    setenv("VELKARIS_HEADLESS", "1", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VELKARIS_REGISTRY_FILE", (folder + "/registry.json").c_str(), 1);
    TestAccess<platform::MessageBox>::SetHook([](const platform::MessageBox::Shown& box) {
        std::cerr << "StartUpBench: box " << box.title << ": " << box.text << "\n";
        return platform::IDOK;
    });
    WireClientServices();
    static FirstFrameExit* firstFrame = new FirstFrameExit(*g_loginServices.windows, folder + "/steps.txt", false);
    g_loginServices.windows = firstFrame;
    std::string name = "velkaris", token = "1vel1", account = "/account:sclientinfo.xml";
    char* argv[] = {name.data(), token.data(), account.data(), nullptr};
    ClientMain(3, argv);
    // The client ended before it drew a login frame.
    std::fflush(nullptr);
    _exit(2);
}

// The sample data in a folder of its own, with its archive alone or among the filler
// entries of the large archive. Made once per kind for the program's run.
const std::string& DataFolder(bool large)
{
    static std::unique_ptr<ScopedTempFolder> folders[2];
    std::unique_ptr<ScopedTempFolder>& folder = folders[large ? 1 : 0];
    if (!folder)
    {
        folder = std::make_unique<ScopedTempFolder>();
        DPakFixture archive;
        size_t bytes = 0;
        std::vector<SampleData::File> files = SampleData::ArchiveFiles();
        for (SampleData::File& file : files)
        {
            bytes += file.bytes.size();
            archive.Add(file.name, std::move(file.bytes), dpak::kFlagCompressed);
        }
        if (large)
        {
            // Stored entries of the sizes that fill the archive to 110 MB, under names of
            // the folders and lengths the client's data has.
            const char* dirs[] = {"data\\texture\\Ground\\", "data\\sprite\\Monster\\", "data\\wav\\effect\\",
                                     "data\\model\\Building\\Wall\\", "data\\texture\\effect\\"};
            const char* kinds[] = {".bmp", ".spr", ".act", ".wav", ".rsm", ".tga"};
            const size_t each = (kLargeBytes > bytes ? kLargeBytes - bytes : 0) / kLargeEntries;
            const std::vector<uint8_t> filler = DPakFixture::Pattern(2 * each, 1);
            for (uint32_t i = 0; i < kLargeEntries; ++i)
            {
                const size_t size = each / 2 + (i * 7919u) % (each + 1);
                archive.Add(std::string(dirs[i % 5]) + "filler_" + std::to_string(i) + kinds[i % 6],
                            std::vector<uint8_t>(filler.begin(), filler.begin() + static_cast<long>(size)), 0);
            }
        }
        bool written = archive.WriteTo(*folder / "data.dpk");
        for (const SampleData::File& file : SampleData::LooseFiles())
            written = written && folder->Write(file.name, file.bytes);
        if (!written)
            folder.reset();
    }
    static const std::string none;
    return folder ? folder->Path() : none;
}

void BM_StartUpToLoginFrame(benchmark::State& state)
{
    const std::string& folder = DataFolder(state.range(0) != 0);
    if (folder.empty())
    {
        state.SkipWithError("the data folder could not be written");
        return;
    }
    double cpuMs = 0;
    for (auto _ : state)
    {
        std::fflush(nullptr);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0)
        {
            setenv(kChildFolderVar, folder.c_str(), 1);
            std::string self = "/proc/self/exe";
            char* argv[] = {self.data(), nullptr};
            execv(self.c_str(), argv);
            _exit(101);
        }
        int status = 0;
        rusage usage{};
        const bool waited = child > 0 && wait4(child, &status, 0, &usage) == child;
        const auto end = std::chrono::steady_clock::now();
        if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        {
            state.SkipWithError("the client did not draw a login frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        cpuMs += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    }
    state.counters["cpu_ms"] = state.iterations() ? cpuMs / static_cast<double>(state.iterations()) : 0.0;
}

BENCHMARK(BM_StartUpToLoginFrame)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (const char* folder = std::getenv(kChildFolderVar))
        RunChild(folder);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
