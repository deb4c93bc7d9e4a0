#include "platform/fs/FileFind.h"

#include "platform/fs/Wildcard.h"
#include "platform/text/CodePage.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform
{

std::vector<FileFind::Entry> FileFind::List(std::string_view acpPattern, const Path::Options& where)
{
    std::vector<Entry> entries;
    std::string_view folderPart;
    std::string_view patternPart;
    Path::SplitLast(acpPattern, folderPart, patternPart);
    // Windows ignores blanks after the last name.
    while (!patternPart.empty() && patternPart.back() == ' ')
        patternPart.remove_suffix(1);
    if (patternPart.empty())
        return entries;
    std::string folder = Path::ToHost(folderPart, where);
    if (folder.empty())
        return entries;
    std::u16string pattern = CodePage::ToUtf16(patternPart, CodePage::kAnsi);

    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return entries;
    while (struct dirent* item = readdir(dir))
    {
        std::string hostName = item->d_name;
        if (hostName == "." || hostName == "..")
            continue;
        bool usedDefault = false;
        std::string acpName = CodePage::FromUtf8(hostName, CodePage::kAnsi, &usedDefault);
        if (usedDefault || CodePage::ToUtf8(acpName, CodePage::kAnsi) != hostName)
            continue;
        if (!Wildcard::Match(pattern, CodePage::Utf8ToUtf16(hostName)))
            continue;
        std::string hostPath = folder;
        if (hostPath.back() != '/')
            hostPath += '/';
        hostPath += hostName;
        struct stat st;
        if (stat(hostPath.c_str(), &st) != 0 && lstat(hostPath.c_str(), &st) != 0)
            continue;
        Entry entry;
        entry.name = std::move(acpName);
        entry.directory = S_ISDIR(st.st_mode);
        entry.readOnly = (st.st_mode & S_IWUSR) == 0;
        entry.size = entry.directory ? 0 : static_cast<uint64_t>(st.st_size);
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

} // namespace platform
