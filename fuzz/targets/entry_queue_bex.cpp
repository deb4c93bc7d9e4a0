// Binary entry-queue table: the input is "Data\Table\EntryQueue.bex" in the target's
// own folder, loaded by the table manager, which finds the file from the working folder.
// Whatever it holds the load succeeds, ends without running out a large count, and
// files no more records than the file has room for, plus the one blank record past its
// end.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "table/CTableMng.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

VELKARIS_FUZZ_TARGET(entry_queue_bex)
{
    static const std::string work = []
    {
        const std::string folder = FuzzWorkFolder("entry_queue_bex");
        std::error_code error;
        if (folder.empty() || (!std::filesystem::create_directories(folder + "/Data/Table", error) && error))
            return std::string();
        return folder;
    }();
    if (work.empty())
        return 0;
    FuzzWriteFile(work + "/Data/Table/EntryQueue.bex", data, size);
    // The working folder is the target's only while the table loads, so that the
    // fuzzer's own relative paths keep their meaning.
    std::error_code error;
    const std::filesystem::path previous = std::filesystem::current_path(error);
    if (error)
        return 0;
    std::filesystem::current_path(work, error);
    if (error)
        __builtin_trap();
    CTableMng table;
    const bool loaded = table.LoadBex();
    std::filesystem::current_path(previous, error);
    if (!loaded || error)
        __builtin_trap();
    const size_t room = size < 4 ? 0 : (size - 4 + ENTRY_QUEUE_INFO::kBexRecordSize - 1) / ENTRY_QUEUE_INFO::kBexRecordSize;
    if (table.Entries().size() > room + 1)
        __builtin_trap();
    return 0;
}
