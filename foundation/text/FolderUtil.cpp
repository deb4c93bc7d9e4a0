#include "foundation/text/FolderUtil.h"

#include "foundation/file/CFileMgr.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileFind.h"
#include "platform/fs/FileSystem.h"

#include <string_view>

namespace
{

const platform::Path::Options& Where()
{
    return g_fileMgr.GetDiskOptions();
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

void ListFilesToVector(std::vector<std::string>& out, const char* folder, const char* pattern)
{
    const std::string search = std::string(folder ? folder : "") + (pattern ? pattern : "");
    for (const platform::FileFind::Entry& entry : platform::FileFind::List(search, Where()))
        out.push_back(entry.name);
}

void ListFiles(std::list<std::string>& out, const char* folder, const char* pattern)
{
    std::vector<std::string> names;
    ListFilesToVector(names, folder, pattern);
    out.insert(out.end(), names.begin(), names.end());
}

void DeleteFolderTree(const char* folder)
{
    if (!folder || !*folder)
        return;
    platform::FileSystem::DeleteTree(folder, Where());
}

bool CreateDirectories(std::string path)
{
    if (path.empty())
        return false;
    for (size_t i = 1; i <= path.size(); ++i)
    {
        if (i < path.size() && !IsSeparator(path[i]))
            continue;
        if (IsSeparator(path[i - 1]))
            continue; // a run of separators or a trailing one adds no folder
        const std::string_view prefix(path.data(), i);
        if (platform::FileSystem::Exists(prefix, Where()))
            continue;
        if (!platform::FileSystem::MakeDirectory(prefix, Where()))
            return false;
    }
    return true;
}

std::string* MakeUniqueFileName(std::string* out, const std::string& path)
{
    if (!out)
        return out;
    // Drive, folder (up to its last separator), name, extension (from the last '.').
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':')
        start = 2;
    size_t nameStart = start;
    for (size_t i = start; i < path.size(); ++i)
    {
        if (IsSeparator(path[i]))
            nameStart = i + 1;
    }
    const std::string folder = path.substr(0, nameStart);
    const std::string file = path.substr(nameStart);
    const size_t dot = file.rfind('.');
    const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : file.substr(dot);

    if (nameStart > start)
        CreateDirectories(folder.substr(0, folder.size() - 1));
    *out = path;
    for (int n = 1; platform::FileSystem::Exists(*out, Where()); ++n)
        *out = folder + name + "(" + std::to_string(n) + ")" + extension;
    platform::DiskFile taken;
    taken.Open(*out, platform::DiskFile::kWrite, platform::DiskFile::Disposition::CreateNew, Where());
    return out;
}
