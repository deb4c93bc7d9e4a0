#include "platform/fs/FileSystem.h"

#include "platform/fs/FileFind.h"
#include "platform/fs/Wildcard.h"
#include "platform/text/CodePage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform
{
namespace
{

bool LStat(const std::string& host, struct stat& st)
{
    return !host.empty() && lstat(host.c_str(), &st) == 0;
}

bool Stat(const std::string& host, struct stat& st)
{
    return !host.empty() && stat(host.c_str(), &st) == 0;
}

// Moves one host path to another and forgets what the name cache knew of both folders
// and of the old name.
bool RenameHost(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    Path::Forget(Path::HostParent(from));
    Path::Forget(Path::HostParent(to));
    Path::Forget(from);
    return true;
}

// True when the name has no component at all, i.e. it stands for the base itself.
bool NamesBase(std::string_view acpPath, const Path::Options& where, const std::string& host)
{
    std::string base = Path::ToHost("", Path::Options{where.base, false});
    return host == base || host == "/" || acpPath.empty();
}

} // namespace

bool FileSystem::Exists(std::string_view acpPath, const Path::Options& where)
{
    std::string_view folder;
    std::string_view name;
    Path::SplitLast(acpPath, folder, name);
    if (Wildcard::HasWildcards(CodePage::ToUtf16(name, CodePage::kAnsi)))
        return !FileFind::List(acpPath, where).empty();
    struct stat st;
    return LStat(Path::ToHost(acpPath, where), st);
}

bool FileSystem::IsDirectory(std::string_view acpPath, const Path::Options& where)
{
    struct stat st;
    return Stat(Path::ToHost(acpPath, where), st) && S_ISDIR(st.st_mode);
}

int64_t FileSystem::FileSize(std::string_view acpPath, const Path::Options& where)
{
    struct stat st;
    if (!Stat(Path::ToHost(acpPath, where), st) || S_ISDIR(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

bool FileSystem::MakeDirectory(std::string_view acpPath, const Path::Options& where)
{
    std::string host = Path::ToHost(acpPath, where);
    if (host.empty() || mkdir(host.c_str(), 0777) != 0)
        return false;
    Path::Forget(Path::HostParent(host));
    return true;
}

bool FileSystem::RemoveFile(std::string_view acpPath, const Path::Options& where)
{
    std::string host = Path::ToHost(acpPath, where);
    struct stat st;
    if (!LStat(host, st) || S_ISDIR(st.st_mode))
        return false;
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
        return false;
    if (unlink(host.c_str()) != 0)
        return false;
    Path::Forget(Path::HostParent(host));
    return true;
}

bool FileSystem::RemoveDirectory(std::string_view acpPath, const Path::Options& where)
{
    std::string host = Path::ToHost(acpPath, where);
    if (host.empty() || NamesBase(acpPath, where, host) || rmdir(host.c_str()) != 0)
        return false;
    Path::Forget(Path::HostParent(host));
    Path::Forget(host);
    return true;
}

bool FileSystem::Rename(std::string_view acpFrom, std::string_view acpTo, const Path::Options& where)
{
    std::string from = Path::ToHost(acpFrom, where);
    std::string to = Path::ToHost(acpTo, where);
    struct stat st;
    if (!LStat(from, st) || to.empty() || NamesBase(acpFrom, where, from))
        return false;
    // A target that differs only in letter case resolves to the source itself: that is
    // a change of case, which Windows allows.
    if (LStat(to, st) && to != from)
        return false;
    if (to == from)
    {
        std::string_view folder;
        std::string_view name;
        Path::SplitLast(acpTo, folder, name);
        to = Path::HostParent(from) + "/" + CodePage::ToUtf8(name, CodePage::kAnsi);
        while (!to.empty() && (to.back() == ' ' || to.back() == '.'))
            to.pop_back();
    }
    return RenameHost(from, to);
}

bool FileSystem::ReplaceFile(std::string_view acpFrom, std::string_view acpTo, const Path::Options& where)
{
    const std::string from = Path::ToHost(acpFrom, where);
    const std::string to = Path::ToHost(acpTo, where);
    struct stat st;
    if (from.empty() || to.empty() || !LStat(from, st) || !S_ISREG(st.st_mode) ||
        (LStat(to, st) && S_ISDIR(st.st_mode)))
        return false;
    return RenameHost(from, to);
}

bool FileSystem::SetReadOnly(std::string_view acpPath, bool readOnly, const Path::Options& where)
{
    std::string host = Path::ToHost(acpPath, where);
    struct stat st;
    if (!Stat(host, st))
        return false;
    mode_t mode = st.st_mode & 07777;
    mode = readOnly ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return chmod(host.c_str(), mode) == 0;
}

bool FileSystem::DeleteTree(std::string_view acpPath, const Path::Options& where)
{
    std::string host = Path::ToHost(acpPath, where);
    struct stat st;
    if (!LStat(host, st) || NamesBase(acpPath, where, host))
        return false;
    std::error_code error;
    // remove_all takes symbolic links themselves and never descends through them.
    std::filesystem::remove_all(host, error);
    Path::Forget(Path::HostParent(host));
    Path::ForgetAll();
    return !error;
}

} // namespace platform
