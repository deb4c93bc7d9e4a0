#include "tests/support/CMemBufferFile.h"

#include <cstddef>
#include <limits>
#include <utility>

CMemBufferFile::CMemBufferFile(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

uint32_t CMemBufferFile::GetSize() const
{
    // Offsets of the format are 32-bit; a larger buffer is seen up to that limit.
    constexpr size_t kMax = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(m_bytes.size() < kMax ? m_bytes.size() : kMax);
}

const void* CMemBufferFile::Read(uint32_t offset, uint32_t length)
{
    if (uint64_t{offset} + length > GetSize())
        return nullptr;
    static const uint8_t kEmpty = 0;
    return m_bytes.empty() ? &kEmpty : m_bytes.data() + offset;
}
