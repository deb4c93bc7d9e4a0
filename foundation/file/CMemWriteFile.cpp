#include "foundation/file/CMemWriteFile.h"

#include <cstdint>

namespace myDPack
{

namespace
{

platform::DiskFile::Disposition DispositionFor(bool truncate)
{
    return truncate ? platform::DiskFile::Disposition::CreateAlways
                    : platform::DiskFile::Disposition::OpenExisting;
}

} // namespace

bool CMemWriteFile::Open(const char* path, bool truncate, const platform::Path::Options& where)
{
    Close();
    if (!path)
        return false;
    m_disk.Open(path, platform::DiskFile::kReadWrite, DispositionFor(truncate), where);
    return AfterOpen();
}

bool CMemWriteFile::OpenHost(const std::string& hostPath, bool truncate)
{
    Close();
    m_disk.OpenHost(hostPath, platform::DiskFile::kReadWrite, DispositionFor(truncate));
    return AfterOpen();
}

bool CMemWriteFile::Write(uint32_t offset, const void* data, uint32_t length)
{
    if (!m_disk.IsOpen() || uint64_t{offset} + length > UINT32_MAX)
        return false;
    if (!m_disk.Seek(offset, platform::DiskFile::Origin::Begin))
        return false;
    if (length > 0 && !m_disk.Write(data, length))
        return false;
    if (offset + length > m_size)
        m_size = offset + length;
    return true;
}

} // namespace myDPack
