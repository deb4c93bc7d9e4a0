#pragma once

#include "platform/fs/Path.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform
{

// A read-only view of a whole file in memory. Every access goes through View, which
// refuses ranges outside the file, so a length or offset read from the file itself can
// never reach past its end. An empty file cannot be mapped (Open fails), as on Windows.
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // An open view is closed first.
    bool Open(std::string_view acpPath, const Path::Options& where = {});
    bool OpenHost(const std::string& hostPath);
    void Close();
    bool IsOpen() const { return m_data != nullptr; }

    uint64_t Size() const { return m_size; }
    // length bytes from offset, or null when the range is not wholly inside the file.
    const uint8_t* View(uint64_t offset, uint64_t length) const;

private:
    const uint8_t* m_data = nullptr;
    uint64_t m_size = 0;
};

} // namespace platform
