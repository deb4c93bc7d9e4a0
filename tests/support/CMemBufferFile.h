#pragma once

#include "foundation/file/CMemFile.h"

#include <cstdint>
#include <vector>

// An archive held in memory: what the tests, benchmarks and fuzz targets hand the archive
// reader when the bytes were built or read already.
class CMemBufferFile : public CMemFile
{
public:
    CMemBufferFile() = default;
    explicit CMemBufferFile(std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }

    uint32_t GetSize() const override;
    const void* Read(uint32_t offset, uint32_t length) override;

private:
    std::vector<uint8_t> m_bytes;
};
