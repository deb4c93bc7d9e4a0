// Spreadsheet workbook: read a compound file held in memory into sheets, visit every
// stored cell and the corners of each grid, then save the workbook and read it again;
// what the writer saved must always read back.
#include "fuzz/FuzzTargets.h"
#include "table/excel/Document.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// libgsf 1.14 keeps a few hundred bytes of a damaged compound file's directory entries
// when gsf_infile_msole_new refuses the file; the reader frees everything the library
// hands back, so the leak checker leaves leaks made inside that library alone. Matching a
// leak to the library needs the whole allocation stack, which the fast unwinder cannot
// follow through the system's libraries.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libgsf-1.so\n";
}
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

VELKARIS_FUZZ_TARGET(workbook)
{
    WExcel::Document doc;
    if (!doc.OpenBytes(std::vector<uint8_t>(data, data + size)))
        return 0;
    uint64_t seen = 0;
    for (uint32_t s = 0; s < doc.SheetCount(); ++s)
    {
        WExcel::Sheet* sheet = doc.SheetAt(s);
        for (const auto& [key, cell] : sheet->StoredCells())
            seen += static_cast<uint64_t>(cell.ValueKind()) + static_cast<uint32_t>(cell.IntegerValue()) +
                    static_cast<uint64_t>(cell.TextValue()[0]) + cell.WideTextValue()[0];
        const uint32_t rows = static_cast<uint32_t>(sheet->RowCount());
        const uint32_t columns = static_cast<uint32_t>(sheet->ColumnCount());
        for (uint32_t r : {0u, rows ? rows - 1 : 0u})
            for (uint32_t c : {0u, columns ? columns - 1 : 0u})
                if (WExcel::Cell* cell = sheet->CellAt(r, c))
                    seen += static_cast<uint64_t>(cell->ValueKind());
    }
    std::vector<uint8_t> saved;
    WExcel::Document again;
    if (!doc.Serialise(saved) || !again.OpenBytes(saved) || again.SheetCount() != doc.SheetCount())
        __builtin_trap();
    return seen == 0xFFFFFFFFFFFFFFFFull ? 1 : 0;
}
