#pragma once

#include "foundation/lua/LuaScriptSource.h"

#include <map>
#include <string>

namespace testsupport
{

// Script files held in memory, each marked as coming from an archive or from the disk.
// Installed as the Lua bridge's source while it lives.
class MemoryScriptSource : public LuaScriptSource
{
public:
    MemoryScriptSource();
    ~MemoryScriptSource() override;

    // A file in the archives (seen unless diskOnly) or on the disk (always seen).
    void AddArchiveFile(const std::string& name, const std::string& bytes);
    void AddDiskFile(const std::string& name, const std::string& bytes);

    bool Exists(const std::string& name, bool inDataFolder, bool diskOnly) override;
    bool Load(const std::string& name, bool inDataFolder, bool diskOnly, File* out) override;

    // The names asked for, in order, with the flags of each question.
    struct Query
    {
        std::string name;
        bool inDataFolder;
        bool diskOnly;
    };
    std::vector<Query> queries;

private:
    const std::string* Find(const std::string& name, bool diskOnly, bool* fromArchive) const;

    std::map<std::string, std::string> m_archive;
    std::map<std::string, std::string> m_disk;
    LuaScriptSource* m_previous;
};

} // namespace testsupport
