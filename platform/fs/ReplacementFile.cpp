#include "platform/fs/ReplacementFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pwd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace platform
{
namespace
{

constexpr int kNameAttempts = 8;

enum class Placement
{
    Placed,
    Taken,
    Failed
};

// Why the last whole write of this thread failed (ReplacementFile::LastError).
thread_local int t_lastReplacementError = 0;

// A step fails with refusal (not 0) in place of running.
int LinkStep(const char* from, const char* to, int refusal)
{
    if (refusal != 0)
    {
        errno = refusal;
        return -1;
    }
    return ::link(from, to);
}

int RenameNoReplaceStep(const char* from, const char* to, int refusal)
{
    if (refusal != 0)
    {
        errno = refusal;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// The errors of a file system or kernel that lacks the step (vfat and exFAT have no hard
// links, some network mounts refuse them, older kernels or file systems lack the
// no-replace rename); any other error is the step's real answer.
bool LinkUnsupported(int err)
{
    return err == EPERM || err == ENOSYS || err == EOPNOTSUPP;
}

bool RenameUnsupported(int err)
{
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

bool WriteAllTo(int fd, const char* data, size_t len)
{
    while (len > 0)
    {
        const ssize_t n = ::write(fd, data, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// The last way to take a free name: create it exclusively and copy the finished file
// into it. A failed copy removes the cut file it made.
Placement CopyToNewName(const std::string& from, const std::string& to, FileRights rights)
{
    int in;
    do
        in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    while (in < 0 && errno == EINTR);
    if (in < 0)
        return Placement::Failed;
    int out;
    do
        out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     rights == FileRights::OwnerOnly ? 0600 : 0666);
    while (out < 0 && errno == EINTR);
    if (out < 0)
    {
        const int err = errno;
        ::close(in);
        errno = err;
        return err == EEXIST ? Placement::Taken : Placement::Failed;
    }
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;)
    {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        if (!WriteAllTo(out, buffer.data(), static_cast<size_t>(n)))
        {
            ok = false;
            break;
        }
    }
    ok = ok && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
    {
        ::unlink(to.c_str());
        return Placement::Failed;
    }
    ::unlink(from.c_str());
    return Placement::Placed;
}

std::string TempNameFor(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
}

// The path as a real path without a link; empty when it does not resolve.
std::string RealPathOf(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string real(resolved);
    std::free(resolved);
    return real;
}

// The user's folders, as real paths without a link: the home folder and the settings
// folder the environment names.
std::vector<std::string> UserFolders()
{
    std::vector<std::string> named;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        named.emplace_back(home);
    else if (const struct passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir == '/')
        named.emplace_back(entry->pw_dir);
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        named.emplace_back(config);
    std::vector<std::string> real;
    for (const std::string& folder : named)
        if (std::string resolved = RealPathOf(folder); !resolved.empty())
            real.push_back(std::move(resolved));
    return real;
}

// The client's own settings folder (where its settings store lies): "velkaris" in
// $XDG_CONFIG_HOME, else in ~/.config; as a real path, empty when it is not there.
std::string SettingsFolder()
{
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::string(home) + "/.config";
    else if (const struct passwd* entry = ::getpwuid(::getuid());
             entry && entry->pw_dir && *entry->pw_dir == '/')
        base = std::string(entry->pw_dir) + "/.config";
    return base.empty() ? std::string() : RealPathOf(base + "/velkaris");
}

// True when path lies below folder (both real paths).
bool IsBelow(const std::string& path, const std::string& folder)
{
    return !folder.empty() && folder != "/" && path.size() > folder.size() + 1 &&
           path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Where a save of hostPath writes. A symbolic link the user put in the place of a file of
// the client's own settings folder (settings kept in a dotfiles folder) is followed when
// it ends at a regular file of this user inside the user's folders, so the link stays and
// its file gets the new content. Any other link is replaced by the file: a link in the
// data folder (which may come from an unpacked archive or a shared install) could
// otherwise make a save write over a file of the user's that the client never owned,
// one leading out of the user's folders over a system file or another user's, and a
// dangling one names no file to keep.
std::string SaveTargetOf(const std::string& hostPath)
{
    struct stat link{};
    if (::lstat(hostPath.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return hostPath;
    const size_t slash = hostPath.find_last_of('/');
    const std::string linkFolder = RealPathOf(slash == std::string::npos ? std::string(".")
                                              : slash == 0               ? std::string("/")
                                                                         : hostPath.substr(0, slash));
    const std::string settings = SettingsFolder();
    if (linkFolder.empty() || settings.empty() || linkFolder != settings)
        return hostPath;
    const std::string real = RealPathOf(hostPath);
    if (real.empty())
        return hostPath;
    struct stat file{};
    if (::stat(real.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid())
        return hostPath;
    for (const std::string& folder : UserFolders())
        if (IsBelow(real, folder))
            return real;
    return hostPath;
}

// The whole of text as a decimal number of at most nine digits, or -1.
long DecimalOf(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return -1;
    long value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Splits a temporary's file name as TempNameFor makes it into its target's file name and
// the process id; false for any other name.
bool SplitTemporaryName(std::string_view name, std::string_view& target, long& pid)
{
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix)
        return false;
    std::string_view rest = name.substr(0, name.size() - kSuffix.size());
    const size_t numberDot = rest.rfind('.');
    if (numberDot == std::string_view::npos || DecimalOf(rest.substr(numberDot + 1)) < 0)
        return false;
    rest = rest.substr(0, numberDot);
    const size_t pidDot = rest.rfind('.');
    if (pidDot == std::string_view::npos || pidDot == 0)
        return false;
    pid = DecimalOf(rest.substr(pidDot + 1));
    target = rest.substr(0, pidDot);
    return pid > 0;
}

// True while a process of that id runs (or may: one of another user answers EPERM).
bool ProcessRuns(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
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

// Gives the complete file from the name to, only while that name is free: a hard link,
// where the file system has none a rename that never replaces, and where that is missing
// too an exclusive create and a copy. The name from is gone once Placed. A step refused
// (not 0) fails with that error without running.
Placement PlaceUnderFreeName(const std::string& from, const std::string& to, FileRights rights,
                             int linkRefusal, int renameRefusal)
{
    // A hard link takes the name only while it is free, in one step; the first name is
    // then removed.
    if (LinkStep(from.c_str(), to.c_str(), linkRefusal) == 0)
    {
        ::unlink(from.c_str());
        return Placement::Placed;
    }
    if (errno == EEXIST)
        return Placement::Taken;
    if (!LinkUnsupported(errno))
        return Placement::Failed;
    if (RenameNoReplaceStep(from.c_str(), to.c_str(), renameRefusal) == 0)
        return Placement::Placed;
    if (errno == EEXIST)
        return Placement::Taken;
    if (!RenameUnsupported(errno))
        return Placement::Failed;
    return CopyToNewName(from, to, rights);
}

} // namespace

int ReplacementFile::s_linkRefusal = 0;
int ReplacementFile::s_renameRefusal = 0;
int ReplacementFile::s_writeRefusal = 0;

ReplacementFile::~ReplacementFile()
{
    Discard();
}

bool ReplacementFile::Open(const std::string& hostPath, FileRights rights)
{
    Discard();
    m_error = 0;
    if (hostPath.empty() || hostPath.back() == '/')
    {
        m_error = EISDIR;
        return false;
    }
    m_committed.clear();
    const std::string target = SaveTargetOf(hostPath);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        std::string temp = TempNameFor(target);
        if (m_file.OpenHost(temp, DiskFile::kReadWrite, DiskFile::Disposition::CreateNew, rights))
        {
            m_target = target;
            m_temp = std::move(temp);
            m_rights = rights;
            m_failed = false;
            return true;
        }
        if (errno != EEXIST)
        {
            m_error = errno;
            return false;
        }
    }
    m_error = EEXIST;
    return false;
}

bool ReplacementFile::Write(const void* data, size_t len)
{
    if (!m_file.IsOpen())
        return false;
    if (!m_failed && s_writeRefusal != 0)
    {
        m_error = s_writeRefusal;
        m_failed = true;
    }
    if (!m_failed && !m_file.Write(data, len))
    {
        m_error = errno;
        m_failed = true;
    }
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
    bool ok = !m_failed && (!m_sync || m_file.Sync());
    ok = m_file.Close() && ok;
    if (!ok && m_error == 0)
        m_error = errno;
    if (keepExisting)
        ok = ok && PlaceUnderFreeName(m_temp, m_target, m_rights, s_linkRefusal, s_renameRefusal) ==
                       Placement::Placed;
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
        if (m_error == 0)
            m_error = errno;
        Discard();
        return false;
    }
    if (m_sync)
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
    if (!ok && m_error == 0)
        m_error = errno;
    for (int attempt = 0; ok && attempt < tries; ++attempt)
    {
        const std::string target = nameFor(attempt);
        if (target.empty())
            break;
        const Placement placed = PlaceUnderFreeName(m_temp, target, m_rights, s_linkRefusal, s_renameRefusal);
        if (placed == Placement::Placed)
        {
            const std::string folder = Path::HostParent(target);
            SyncFolder(folder);
            Path::Forget(folder);
            m_temp.clear();
            m_target.clear();
            m_committed = target;
            return true;
        }
        m_error = errno;
        if (placed != Placement::Taken)
            break;
    }
    Discard();
    return false;
}

int ReplacementFile::RemoveStaleTemporaries(const std::string& folderHost,
                                            const std::function<bool(std::string_view)>& ours,
                                            int64_t minAgeSeconds)
{
    if (folderHost.empty() || !ours)
        return 0;
    DIR* folder = ::opendir(folderHost.c_str());
    if (!folder)
        return 0;
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder))
    {
        std::string_view target;
        long pid = 0;
        if (!SplitTemporaryName(entry->d_name, target, pid) || !ours(target))
            continue;
        const std::string path = folderHost + "/" + entry->d_name;
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (now - static_cast<int64_t>(st.st_mtime) < minAgeSeconds || pid == ::getpid() || ProcessRuns(pid))
            continue;
        stale.push_back(path);
    }
    ::closedir(folder);
    int removed = 0;
    for (const std::string& path : stale)
        if (::unlink(path.c_str()) == 0)
            ++removed;
    if (removed > 0)
        Path::Forget(folderHost);
    return removed;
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
    const bool ok = file.Open(hostPath, rights) && file.Write(bytes.data(), bytes.size()) && file.Commit();
    t_lastReplacementError = ok ? 0 : (file.m_error != 0 ? file.m_error : EIO);
    return ok;
}

bool ReplacementFile::WriteWholeUnsynced(const std::string& hostPath, std::string_view bytes,
                                         FileRights rights)
{
    ReplacementFile file;
    file.m_sync = false;
    const bool ok = file.Open(hostPath, rights) && file.Write(bytes.data(), bytes.size()) && file.Commit();
    t_lastReplacementError = ok ? 0 : (file.m_error != 0 ? file.m_error : EIO);
    return ok;
}

bool ReplacementFile::WriteWholeNew(const std::string& hostPath, std::string_view bytes, FileRights rights)
{
    ReplacementFile file;
    const bool ok = file.Open(hostPath, rights) && file.Write(bytes.data(), bytes.size()) && file.CommitNew();
    t_lastReplacementError = ok ? 0 : (file.m_error != 0 ? file.m_error : EIO);
    return ok;
}

int ReplacementFile::LastError()
{
    return t_lastReplacementError;
}

} // namespace platform
