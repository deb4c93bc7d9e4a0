#pragma once

#include "platform/fs/DiskFile.h"
#include "table/excel/Sheet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace WExcel
{

// One workbook: a BIFF8 "Workbook" stream in a compound file, read into sheets of
// cells and written back. A document keeps the file it opened or saved open until it
// opens another, is saved again or is destroyed. Not shared between threads.
class Document
{
public:
    // The largest file a document reads into memory.
    static constexpr int64_t kMaxFileSize = int64_t{256} << 20;

    Document() = default;
    ~Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Reads the workbook at path (a program name, found on the disk). False when the
    // file is missing or cannot be opened for reading and writing, is not a compound
    // file, or its container is damaged or holds no "Workbook" stream; the sheets held
    // before are then kept.
    bool OpenFile(const char* path);
    // Reads a workbook held in memory, as OpenFile reads a file's bytes.
    bool OpenBytes(const std::vector<uint8_t>& file);
    // An empty workbook of sheetCount sheets (at least one), "Sheet1" first.
    void CreateBlank(int32_t sheetCount);
    // Writes the workbook over the file at path, which is created or emptied. False when
    // it cannot be created or a write fails.
    bool SaveToFile(const char* path);
    // Writes the workbook as the new content of path in one step: the old file stays
    // whole until the new one is complete on the disk. False, the old file kept, on any
    // failure.
    bool ReplaceFile(const char* path);
    // The workbook's bytes as SaveToFile writes them; false when the container fails.
    bool Serialise(std::vector<uint8_t>& file);

    // Null when index is not below the number of sheets.
    Sheet* SheetAt(uint32_t index);
    uint32_t SheetCount() const { return static_cast<uint32_t>(m_sheets.size()); }

private:
    platform::DiskFile m_file;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
};

} // namespace WExcel
