#pragma once

#include "platform/fs/ReplacementFile.h"

#include <cstdint>
#include <string>
#include <vector>

// A data file read whole through the file manager, or a file of the program's own
// written to the disk. Belongs to one thread.
class CFile
{
public:
    static constexpr int kModeRead = 0;
    static constexpr int kModeWrite = 0x1001; // any mode with bit 0 set writes

    enum SeekOrigin
    {
        kBegin = 0,
        kCurrent = 1,
        kEnd = 2,
    };

    CFile();
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Mode 0 loads the whole file (inDataFolder puts "data\" in front, diskOnly skips the
    // archives). A mode with bit 0 set creates the disk file for writing, under the name
    // as given; a failure shows the path in an "Error" box. Other modes fail at once.
    // An object that is still open is closed first.
    // What is written goes to a new file beside the named one, which takes its place at
    // Close (or destruction) only when every write succeeded: a crash or a full disk never
    // leaves a cut file behind.
    bool Open(const char* name, int mode, bool inDataFolder = true, bool diskOnly = false);
    // For a file being written, false when it could not be put in place.
    bool Close();

    // Copies len bytes and advances; false (nothing copied, position kept) when fewer
    // remain. With a disk file, false on a short read.
    bool Read(void* dst, unsigned len);
    bool Peek(void* dst, unsigned len);
    // Past the end clamps to the size and reports false.
    bool Seek(unsigned offset, int origin);
    bool Write(const void* data, int len);
    // The bytes at the position, advancing by len; null when fewer than len remain.
    const char* Consume(unsigned len);
    bool IsEnd() const { return m_position >= m_size; }
    // The loaded file converted from the program's code page to UTF-8, with a zero byte
    // after it.
    std::vector<char> ReadAllUtf8() const;

    const char* GetBuffer() const { return m_buffer; }
    uint32_t GetSize() const { return m_size; }
    uint32_t GetPosition() const { return m_position; }
    const std::string& GetPath() const { return m_path; }

private:
    platform::ReplacementFile m_out;
    char* m_buffer = nullptr;
    uint32_t m_position = 0;
    uint32_t m_size = 0;
    std::string m_path;
};
