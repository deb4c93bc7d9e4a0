// The '#' text-table reader: the input is written as a file in the data folder of a
// private disk base and read back in each of the three modes.
#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFileMgr.h"
#include "fuzz/WorkFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// The disk base of the file layer, with the data folder the reader looks in.
std::string DiskBase()
{
    const std::string base = FuzzWorkFolder("text_table");
    std::error_code error;
    if (base.empty() || (!std::filesystem::create_directories(base + "/data", error) && error))
        return std::string();
    g_fileMgr.RemoveAllPaks();
    g_fileMgr.SetDiskBase(base);
    g_readFolder = false;
    return base;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = DiskBase();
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
