// The '#' text-table reader: the input is written as a file in the data folder of a
// private disk base and read back in each of the three modes.
#include "foundation/file/CCommonObject.h"
#include "foundation/file/CFileMgr.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(text_table)
{
    static const std::string folder = FuzzDataDiskBase("text_table");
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
