#include "platform/fs/DiskFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform
{

DiskFile::~DiskFile()
{
    Close();
}

DiskFile::DiskFile(DiskFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_hostPath(std::move(other.m_hostPath))
{
}

DiskFile& DiskFile::operator=(DiskFile&& other) noexcept
{
    if (this != &other)
    {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_hostPath = std::move(other.m_hostPath);
    }
    return *this;
}

bool DiskFile::Open(std::string_view acpPath, unsigned access, Disposition disposition,
                    const Path::Options& where)
{
    Close();
    std::string host = Path::ToHost(acpPath, where);
    if (host.empty())
        return false;
    return OpenHost(host, access, disposition);
}

bool DiskFile::OpenHost(const std::string& hostPath, unsigned access, Disposition disposition, FileRights rights)
{
    Close();
    if ((access & kReadWrite) == 0 || hostPath.empty())
        return false;
    int flags = O_CLOEXEC;
    if ((access & kReadWrite) == kReadWrite)
        flags |= O_RDWR;
    else if (access & kWrite)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    switch (disposition)
    {
    case Disposition::OpenExisting:
        break;
    case Disposition::CreateAlways:
        flags |= O_CREAT | O_TRUNC;
        break;
    case Disposition::OpenAlways:
        flags |= O_CREAT;
        break;
    case Disposition::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    }
    // Truncating needs write access, as on Windows.
    if ((flags & O_TRUNC) && !(access & kWrite))
        return false;
    int fd;
    do
        fd = ::open(hostPath.c_str(), flags, rights == FileRights::OwnerOnly ? 0600 : 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        ::close(fd);
        return false;
    }
    if (flags & O_CREAT)
        Path::Forget(Path::HostParent(hostPath));
    m_fd = fd;
    m_hostPath = hostPath;
    return true;
}

bool DiskFile::Close()
{
    if (m_fd < 0)
        return false;
    bool ok = ::close(m_fd) == 0;
    m_fd = -1;
    return ok;
}

bool DiskFile::Read(void* dst, size_t len, size_t* got)
{
    size_t done = 0;
    bool ok = m_fd >= 0 && (dst || len == 0);
    while (ok && done < len)
    {
        ssize_t n = ::read(m_fd, static_cast<char*>(dst) + done, len - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ok = false;
        }
        else if (n == 0)
        {
            break;
        }
        else
        {
            done += static_cast<size_t>(n);
        }
    }
    if (got)
        *got = done;
    return ok && done == len;
}

bool DiskFile::Write(const void* data, size_t len)
{
    if (m_fd < 0 || (!data && len != 0))
        return false;
    size_t done = 0;
    while (done < len)
    {
        ssize_t n = ::write(m_fd, static_cast<const char*>(data) + done, len - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool DiskFile::Seek(int64_t offset, Origin origin, uint64_t* position)
{
    if (m_fd < 0)
        return false;
    int whence = origin == Origin::Begin ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
    off_t result = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (result < 0)
        return false;
    if (position)
        *position = static_cast<uint64_t>(result);
    return true;
}

bool DiskFile::Sync()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

bool DiskFile::LockExclusive()
{
    if (m_fd < 0)
        return false;
    int result;
    do
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

int64_t DiskFile::Size() const
{
    struct stat st;
    if (m_fd < 0 || fstat(m_fd, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

} // namespace platform
