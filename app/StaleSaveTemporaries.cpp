#include "app/StaleSaveTemporaries.h"

#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"

#include <string_view>

namespace
{

// The folders saves write into, each with the extension of the files saved there.
struct SaveFolder
{
    const char* name;
    std::string_view extension;
};
// SaveData holds the options, the chat layout, the hotkeys and the lists kept between
// runs; _tmpEmblem the guild emblems.
constexpr SaveFolder kSaveFolders[] = {{"Replay", ".rrf"}, {"Chat", ".txt"},     {"Whisper", ".txt"},
                                       {"Report", ".txt"}, {"SaveData", ".lua"}, {"_tmpEmblem", ".ebm"}};

bool EndsWithFolded(std::string_view name, std::string_view extension)
{
    if (name.size() <= extension.size())
        return false;
    const std::string tail = platform::Path::FoldAscii(name.substr(name.size() - extension.size()));
    return tail == extension;
}

} // namespace

int StaleSaveTemporaries::Remove(const std::string& workingFolderHost)
{
    platform::PathOptions where;
    where.base = workingFolderHost;
    int removed = 0;
    for (const SaveFolder& folder : kSaveFolders)
    {
        const std::string host = platform::Path::ToHost(folder.name, where);
        removed += platform::ReplacementFile::RemoveStaleTemporaries(
            host, [&](std::string_view target) { return EndsWithFolded(target, folder.extension); });
    }
    return removed;
}
