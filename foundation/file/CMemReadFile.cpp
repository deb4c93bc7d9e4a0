#include "foundation/file/CMemReadFile.h"

#include <algorithm>
#include <limits>

namespace myDPack
{

bool CMemReadFile::Open(const char* path, const platform::Path::Options& where)
{
    Close();
    if (!path)
        return false;
    m_disk.Open(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting,
                where);
    return AfterOpen();
}

bool CMemReadFile::AfterOpen()
{
    if (!m_disk.IsOpen())
        return false;
    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    m_size = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(m_disk.Size()), kMax));
    return true;
}

void CMemReadFile::Close()
{
    m_disk.Close();
    m_size = 0;
    m_buffer.clear();
}

const void* CMemReadFile::Read(uint32_t offset, uint32_t length)
{
    if (!m_disk.IsOpen() || uint64_t{offset} + length > m_size)
        return nullptr;
    m_buffer.resize(std::max<uint32_t>(length, 1));
    if (!m_disk.Seek(offset, platform::DiskFile::Origin::Begin))
        return nullptr;
    if (length > 0 && !m_disk.Read(m_buffer.data(), length))
        return nullptr;
    return m_buffer.data();
}

} // namespace myDPack
