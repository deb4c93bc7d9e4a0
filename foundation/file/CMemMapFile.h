#pragma once

#include "foundation/file/CMemFile.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/MappedFile.h"

#include <cstdint>
#include <string>
#include <vector>

// An archive file read through a read-only memory view of the whole file. When the
// file cannot be mapped it is read piece by piece into a buffer instead.
class CMemMapFile : public CMemFile
{
public:
    CMemMapFile() = default;
    ~CMemMapFile() override;

    // True when the file can be read, mapped or not.
    bool Open(const char* path, const platform::Path::Options& where = {});
    bool OpenHost(const std::string& hostPath);
    void Close();
    bool IsMapped() const { return m_map.IsOpen(); }

    uint32_t GetSize() const override { return m_size; }
    const void* Read(uint32_t offset, uint32_t length) override;

private:
    bool AfterOpen();

    platform::MappedFile m_map;
    platform::DiskFile m_disk;
    uint32_t m_size = 0;
    std::vector<uint8_t> m_fallback;
};
