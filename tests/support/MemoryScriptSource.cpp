#include "tests/support/MemoryScriptSource.h"

#include "tests/support/LuaScriptSourceAccess.h"

namespace testsupport
{

MemoryScriptSource::MemoryScriptSource() : m_previous(TestAccess<LuaScriptSource>::SetCurrent(this)) {}

MemoryScriptSource::~MemoryScriptSource()
{
    TestAccess<LuaScriptSource>::SetCurrent(m_previous);
}

void MemoryScriptSource::AddArchiveFile(const std::string& name, const std::string& bytes)
{
    m_archive[name] = bytes;
}

void MemoryScriptSource::AddDiskFile(const std::string& name, const std::string& bytes)
{
    m_disk[name] = bytes;
}

const std::string* MemoryScriptSource::Find(const std::string& name, bool diskOnly,
                                            bool* fromArchive) const
{
    if (!diskOnly)
    {
        auto it = m_archive.find(name);
        if (it != m_archive.end())
        {
            *fromArchive = true;
            return &it->second;
        }
    }
    auto it = m_disk.find(name);
    if (it != m_disk.end())
    {
        *fromArchive = false;
        return &it->second;
    }
    return nullptr;
}

bool MemoryScriptSource::Exists(const std::string& name, bool inDataFolder, bool diskOnly)
{
    queries.push_back({name, inDataFolder, diskOnly});
    bool fromArchive = false;
    return Find(name, diskOnly, &fromArchive) != nullptr;
}

bool MemoryScriptSource::Load(const std::string& name, bool, bool diskOnly, File* out)
{
    bool fromArchive = false;
    const std::string* bytes = Find(name, diskOnly, &fromArchive);
    if (!bytes)
        return false;
    out->bytes.assign(bytes->begin(), bytes->end());
    out->fromArchive = fromArchive;
    return true;
}

} // namespace testsupport
