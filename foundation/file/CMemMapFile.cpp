#include "foundation/file/CMemMapFile.h"

#include <algorithm>
#include <limits>

CMemMapFile::~CMemMapFile()
{
    Close();
}

bool CMemMapFile::Open(const char* path, const platform::Path::Options& where)
{
    Close();
    if (!path)
        return false;
    if (!m_map.Open(path, where))
        m_disk.Open(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting,
                    where);
    return AfterOpen();
}

bool CMemMapFile::OpenHost(const std::string& hostPath)
{
    Close();
    if (!m_map.OpenHost(hostPath))
        m_disk.OpenHost(hostPath, platform::DiskFile::kRead,
                        platform::DiskFile::Disposition::OpenExisting);
    return AfterOpen();
}

bool CMemMapFile::AfterOpen()
{
    // Offsets of the format are 32-bit: a larger file is seen up to that limit.
    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    if (m_map.IsOpen())
        m_size = static_cast<uint32_t>(std::min(m_map.Size(), kMax));
    else if (m_disk.IsOpen())
        m_size = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(m_disk.Size()), kMax));
    return m_map.IsOpen() || m_disk.IsOpen();
}

void CMemMapFile::Close()
{
    m_map.Close();
    m_disk.Close();
    m_size = 0;
    m_fallback.clear();
    m_fallback.shrink_to_fit();
}

const void* CMemMapFile::Read(uint32_t offset, uint32_t length)
{
    if (uint64_t{offset} + length > m_size)
        return nullptr;
    if (m_map.IsOpen())
        return m_map.View(offset, length);
    if (!m_disk.IsOpen())
        return nullptr;
    if (m_fallback.size() < std::max<uint32_t>(length, 1))
        m_fallback.resize(std::max<uint32_t>(length, 1));
    if (!m_disk.Seek(offset, platform::DiskFile::Origin::Begin))
        return nullptr;
    if (length > 0 && !m_disk.Read(m_fallback.data(), length))
        return nullptr;
    return m_fallback.data();
}
