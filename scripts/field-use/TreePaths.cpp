#include "TreePaths.h"

using namespace clang;

namespace fielduse
{

std::string TreePaths::TreeFile(SourceLocation loc)
{
    if (loc.isInvalid())
        return {};
    FileID id = m_sm.getFileID(m_sm.getExpansionLoc(loc));
    auto found = m_files.find(id);
    if (found != m_files.end())
        return found->second;
    std::string rel;
    if (const FileEntry* entry = m_sm.getFileEntryForID(id))
    {
        StringRef name = entry->tryGetRealPathName();
        if (name.empty())
            name = entry->getName();
        if (name.startswith(m_root))
        {
            rel = name.drop_front(m_root.size()).str();
            if (StringRef(rel).startswith("build/") || StringRef(rel).startswith("build-"))
                rel.clear();
        }
    }
    m_files.try_emplace(id, rel);
    return rel;
}

} // namespace fielduse
