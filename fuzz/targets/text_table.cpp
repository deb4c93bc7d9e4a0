// The '#' text-table reader: the input is written as a file in the data folder of a
// private disk base and read back in each of the three modes.
#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFileMgr.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

const std::string& DataFolder()
{
    // Kept for the whole run: the exit handler removes the folder after statics are gone.
    static const std::string* folder = new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkaris-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        std::string path = made ? std::string(made) : std::string();
        std::error_code error;
        if (!path.empty() && !std::filesystem::create_directory(path + "/data", error))
            path.clear();
        g_fileMgr.RemoveAllPaks();
        g_fileMgr.SetDiskBase(path);
        g_readFolder = false;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(DataFolder(), ignored);
        });
        return path;
    }());
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = DataFolder();
    // An empty file does not open, as with every file the client reads.
    if (folder.empty() || size == 0)
        return 0;
    {
        std::ofstream out(folder + "/data/table.txt", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            __builtin_trap();
    }
    CCommonObject object;
    std::vector<char*> fields;
    for (int mode = 0; mode < 3; ++mode)
    {
        // The file is there: a table that cannot be opened means the harness reads nothing.
        if (!object.ReadTextTable(fields, "table.txt", mode))
            __builtin_trap();
        size_t total = 0;
        for (const char* field : fields)
            if (field)
                total += std::string(field).size();
        (void)total;
    }
    return 0;
}
