#pragma once

#include "foundation/file/CMemFile.h"

#include "platform/fs/DiskFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace myDPack
{

// An archive file read with plain reads into a buffer, for the updater.
class CMemReadFile : public CMemFile
{
public:
    CMemReadFile() = default;
    ~CMemReadFile() override = default;

    // An existing file, read access.
    bool Open(const char* path, const platform::Path::Options& where = {});
    void Close();
    bool IsOpen() const { return m_disk.IsOpen(); }
    const std::string& HostPath() const { return m_disk.HostPath(); }

    uint32_t GetSize() const override { return m_size; }
    const void* Read(uint32_t offset, uint32_t length) override;

protected:
    bool AfterOpen();

    platform::DiskFile m_disk;
    uint32_t m_size = 0;
    std::vector<uint8_t> m_buffer;
};

} // namespace myDPack
