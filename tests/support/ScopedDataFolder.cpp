#include "tests/support/CFileMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"

#include "foundation/file/CFileMgr.h"
#include "tests/support/ImageWriters.h"

#include <algorithm>
#include <vector>

ScopedDataFolder::ScopedDataFolder()
{
    g_fileMgr.RemoveAllPaks();
    TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, m_folder.Path());
    g_readFolder = false;
}

ScopedDataFolder::~ScopedDataFolder()
{
    g_fileMgr.RemoveAllPaks();
    TestAccess<CFileMgr>::SetDiskBase(g_fileMgr, {});
    g_readFolder = false;
}

bool ScopedDataFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return m_folder.Write(relative, bytes);
}

bool ScopedDataFolder::WriteUIPicture(const std::string& name, int width, int height, uint32_t argb) const
{
    const std::vector<uint8_t> bmp = fixtures::Bmp24(
        width, height, std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), argb));
    return Write("data/texture/유저인터페이스/" + name, std::string(bmp.begin(), bmp.end()));
}
