#include "foundation/file/MakeUniqueFilePath.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"

#include <string>

bool MakeFolders(std::string_view folder, const platform::PathOptions& where)
{
    if (folder.empty())
        return true;
    std::string_view parent;
    std::string_view last;
    platform::Path::SplitLast(folder, parent, last);
    if (platform::FileSystem::IsDirectory(folder, where))
        return true;
    if (!parent.empty() && !MakeFolders(parent, where))
        return false;
    return platform::FileSystem::MakeDirectory(folder, where) || platform::FileSystem::IsDirectory(folder, where);
}

std::string MakeUniqueFilePath(std::string_view path, const platform::PathOptions& where)
{
    std::string_view folder;
    std::string_view name;
    platform::Path::SplitLast(path, folder, name);
    if (name.empty() || !MakeFolders(folder, where))
        return {};
    const size_t dot = name.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    const std::string head = folder.empty() ? std::string() : std::string(folder) + "\\";
    for (int n = 0; n < kMaxUniqueFileTries; ++n)
    {
        std::string candidate = head;
        candidate += stem;
        if (n > 0)
            candidate += "(" + std::to_string(n) + ")";
        candidate += extension;
        // Creating only a file that is not there yet leaves no window between the test and
        // the creation in which another writer could take the name.
        platform::DiskFile file;
        if (file.Open(candidate, platform::DiskFile::kWrite, platform::DiskFile::Disposition::CreateNew, where))
            return candidate;
        if (!platform::FileSystem::Exists(candidate, where))
            return {};
    }
    return {};
}
