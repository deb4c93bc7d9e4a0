// Binary entry-queue table: the input is "Data\Table\EntryQueue.bex" in the target's
// own working folder, loaded by the table manager. Whatever it holds the load succeeds,
// ends without running out a large count, and files no more records than the file has
// room for, plus the one blank record past its end.
#include "fuzz/WorkFolder.h"
#include "table/CTableMng.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string work = []
    {
        const std::string folder = FuzzWorkFolder("entry_queue_bex");
        std::error_code error;
        if (folder.empty() || (!std::filesystem::create_directories(folder + "/Data/Table", error) && error))
            return std::string();
        std::filesystem::current_path(folder, error);
        return error ? std::string() : folder;
    }();
    if (work.empty())
        return 0;
    FuzzWriteFile(work + "/Data/Table/EntryQueue.bex", data, size);
    CTableMng table;
    if (!table.LoadBex())
        __builtin_trap();
    const size_t room = size < 4 ? 0 : (size - 4 + ENTRY_QUEUE_INFO::kBexRecordSize - 1) / ENTRY_QUEUE_INFO::kBexRecordSize;
    if (table.Entries().size() > room + 1)
        __builtin_trap();
    return 0;
}
