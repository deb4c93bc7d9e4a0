// The '#' text-table reader: the input is written as a file in a private data folder and
// read back in each of the three modes.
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
    if (folder.empty())
        return 0;
    {
        std::ofstream out(folder + "/table.txt", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CCommonObject object;
    std::vector<char*> fields;
    for (int mode = 0; mode < 3; ++mode)
    {
        if (!object.ReadTextTable(fields, "table.txt", mode))
            continue;
        size_t total = 0;
        for (const char* field : fields)
            if (field)
                total += std::string(field).size();
        (void)total;
    }
    return 0;
}
