#include "platform/fs/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace platform
{
namespace
{

constexpr int kNameAttempts = 8;

std::string TempNameFor(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
}

// Makes the rename itself last: the folder's entry is what a crash would otherwise lose.
// Some file systems refuse to sync a folder; the file is in place all the same.
void SyncFolder(const std::string& folder)
{
    int fd;
    do
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

ReplacementFile::~ReplacementFile()
{
    Discard();
}

bool ReplacementFile::Open(const std::string& hostPath, FileRights rights)
{
    Discard();
    if (hostPath.empty() || hostPath.back() == '/')
        return false;
    m_committed.clear();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        std::string temp = TempNameFor(hostPath);
        if (m_file.OpenHost(temp, DiskFile::kReadWrite, DiskFile::Disposition::CreateNew, rights))
        {
            m_target = hostPath;
            m_temp = std::move(temp);
            m_rights = rights;
            m_failed = false;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ReplacementFile::Write(const void* data, size_t len)
{
    if (!m_file.IsOpen())
        return false;
    if (!m_file.Write(data, len))
        m_failed = true;
    return !m_failed;
}

bool ReplacementFile::Commit()
{
    return Finish(false);
}

bool ReplacementFile::CommitNew()
{
    return Finish(true);
}

bool ReplacementFile::Finish(bool keepExisting)
{
    if (!m_file.IsOpen())
        return false;
    bool ok = !m_failed && m_file.Sync();
    ok = m_file.Close() && ok;
    // A hard link takes the name only while it is free, in one step; the temporary name
    // is then removed.
    if (keepExisting)
        ok = ok && ::link(m_temp.c_str(), m_target.c_str()) == 0;
    else
    {
        // The new content keeps the rights the user gave the old file (a settings file
        // narrowed to the owner stays so); owner-only content never widens.
        struct stat old{};
        if (ok && ::lstat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        {
            mode_t mode = old.st_mode & 07777;
            if (m_rights == FileRights::OwnerOnly)
                mode &= 0700;
            ok = ::chmod(m_temp.c_str(), mode) == 0;
        }
        ok = ok && std::rename(m_temp.c_str(), m_target.c_str()) == 0;
    }
    const std::string folder = Path::HostParent(m_target);
    if (!ok)
    {
        Discard();
        return false;
    }
    if (keepExisting)
        ::unlink(m_temp.c_str());
    SyncFolder(folder);
    Path::Forget(folder);
    m_temp.clear();
    m_committed = std::move(m_target);
    m_target.clear();
    return true;
}

bool ReplacementFile::CommitNewFirstFree(const std::function<std::string(int)>& nameFor, int tries)
{
    if (!m_file.IsOpen())
        return false;
    bool ok = !m_failed && m_file.Sync();
    ok = m_file.Close() && ok;
    for (int attempt = 0; ok && attempt < tries; ++attempt)
    {
        const std::string target = nameFor(attempt);
        if (target.empty())
            break;
        if (::link(m_temp.c_str(), target.c_str()) == 0)
        {
            ::unlink(m_temp.c_str());
            const std::string folder = Path::HostParent(target);
            SyncFolder(folder);
            Path::Forget(folder);
            m_temp.clear();
            m_target.clear();
            m_committed = target;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    Discard();
    return false;
}

void ReplacementFile::Discard()
{
    m_file.Close();
    if (!m_temp.empty())
    {
        ::unlink(m_temp.c_str());
        Path::Forget(Path::HostParent(m_temp));
    }
    m_temp.clear();
    m_target.clear();
    m_failed = false;
}

bool ReplacementFile::WriteWhole(const std::string& hostPath, std::string_view bytes, FileRights rights)
{
    ReplacementFile file;
    return file.Open(hostPath, rights) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

bool ReplacementFile::WriteWholeNew(const std::string& hostPath, std::string_view bytes, FileRights rights)
{
    ReplacementFile file;
    return file.Open(hostPath, rights) && file.Write(bytes.data(), bytes.size()) && file.CommitNew();
}

} // namespace platform
