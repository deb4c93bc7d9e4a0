#pragma once

#include "table/ENTRY_QUEUE_INFO.h"

#include <cstdint>
#include <map>

namespace WExcel
{
class Document;
}

// The entry-queue table: records keyed by id, compared as unsigned 32-bit numbers (so a
// negative id comes after every other), filled from the binary table
// "Data\Table\EntryQueue.bex" or the spreadsheet "Data\Table\EntryQueue.xls" and written
// back into the spreadsheet. The table owns every record it holds; a record Find hands
// out is lent until the table is next emptied. Used on one thread at a time; nothing is
// locked.
class CTableMng
{
public:
    static constexpr const char* kXlsPath = "Data\\Table\\EntryQueue.xls";
    static constexpr const char* kBexPath = "Data\\Table\\EntryQueue.bex";
    // The spreadsheet's heading rows; records start on the row after them.
    static constexpr uint32_t kHeadingRows = 3;
    static constexpr uint32_t kColumns = 17;

    CTableMng() = default;
    virtual ~CTableMng();
    CTableMng(const CTableMng&) = delete;
    CTableMng& operator=(const CTableMng&) = delete;

    bool Init() { return true; }
    ENTRY_QUEUE_INFO* Find(uint32_t id) const;
    // Takes the record over when no record is filed under id (true); otherwise the table
    // is unchanged and the record stays the caller's (false). The record is not read:
    // neither its own id nor whether it is null.
    bool Add(uint32_t id, ENTRY_QUEUE_INFO* record);
    // Deletes every record and empties the table.
    void Clear();
    void Release() { Clear(); }
    // Empties the table without deleting the records, which are no longer the table's.
    void ClearMap() { entries.clear(); }

    // Empties the table and fills it from the spreadsheet; false when the file cannot be
    // read (a "Load Failed" box) or has no first sheet.
    bool LoadXls();
    bool ReadXls(WExcel::Document* document);
    // Empties the table and fills it from the binary table; false only when the file
    // cannot be opened (a "Load Failed" box).
    bool LoadBex();
    bool ReadBex();
    // Writes the table into the spreadsheet under the existing file's three heading rows.
    bool Save() { return SaveXls(); }
    bool SaveXls();

    const std::map<uint32_t, ENTRY_QUEUE_INFO*>& Entries() const { return entries; }

private:
    std::map<uint32_t, ENTRY_QUEUE_INFO*> entries;
};
