// Runs fuzz targets over saved inputs without libFuzzer: every regular file in the given
// folders (missing folders are skipped) is handed to the named target once, and the empty
// input too. A finding aborts through the sanitizers, which fails the test.
//   fuzz_replay <target> <folder>...
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: fuzz_replay <target> <folder>...\n");
        return 2;
    }
    const FuzzTarget* target = FindFuzzTarget(argv[1]);
    if (!target)
    {
        std::fprintf(stderr, "fuzz_replay: no target named %s\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i)
    {
        std::error_code error;
        if (!std::filesystem::is_directory(argv[i], error))
            continue;
        for (const auto& item : std::filesystem::directory_iterator(argv[i], error))
            if (item.is_regular_file())
                files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    target->run(nullptr, 0);
    for (const auto& path : files)
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s: %s (%zu bytes)\n", argv[1], path.filename().c_str(), bytes.size());
        std::fflush(stdout);
        target->run(bytes.data(), bytes.size());
    }
    std::printf("%s: %zu inputs replayed\n", argv[1], files.size() + 1);
    return 0;
}
