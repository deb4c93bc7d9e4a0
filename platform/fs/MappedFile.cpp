#include "platform/fs/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

MappedFile::~MappedFile()
{
    Close();
}

bool MappedFile::Open(std::string_view acpPath, const Path::Options& where)
{
    Close();
    std::string host = Path::ToHost(acpPath, where);
    return !host.empty() && OpenHost(host);
}

bool MappedFile::OpenHost(const std::string& hostPath)
{
    Close();
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
    {
        ::close(fd);
        return false;
    }
    void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file
    if (data == MAP_FAILED)
        return false;
    m_data = static_cast<const uint8_t*>(data);
    m_size = static_cast<uint64_t>(st.st_size);
    return true;
}

void MappedFile::Close()
{
    if (m_data)
        munmap(const_cast<uint8_t*>(m_data), static_cast<size_t>(m_size));
    m_data = nullptr;
    m_size = 0;
}

const uint8_t* MappedFile::View(uint64_t offset, uint64_t length) const
{
    if (!m_data || offset > m_size || length > m_size - offset)
        return nullptr;
    return m_data + offset;
}

} // namespace platform
