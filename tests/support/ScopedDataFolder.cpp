#include "tests/support/ScopedDataFolder.h"

#include "foundation/file/CFileMgr.h"

#include <algorithm>

ScopedDataFolder::ScopedDataFolder()
{
    g_fileMgr.RemoveAllPaks();
    g_fileMgr.SetDiskBase(m_folder.Path());
    g_readFolder = false;
}

ScopedDataFolder::~ScopedDataFolder()
{
    g_fileMgr.RemoveAllPaks();
    g_fileMgr.SetDiskBase({});
    g_readFolder = false;
}

bool ScopedDataFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return m_folder.Write(relative, bytes);
}
