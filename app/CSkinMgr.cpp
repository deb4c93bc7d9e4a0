#include "app/CSkinMgr.h"
#include "app/CModeMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/FolderUtil.h"

#include "platform/fs/FileFind.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/system/ZipExtract.h"
#include "platform/text/CodePage.h"

#include <cstdio>

CSkinMgr g_skinMgr;

namespace
{

constexpr const char* kTempFolder = "_tmpskin_";
// Length of the interface folder name "유저인터페이스\" in the 949 code page.
constexpr size_t kUiFolderBytes = 15;

bool ResourceExists(const std::string& name)
{
    if (g_shellHooks.resources.exists)
        return g_shellHooks.resources.exists(name);
    return platform::FileSystem::Exists("data\\texture\\" + name);
}

} // namespace

// The temporary folder is removed by shutdown (DeleteTempFolder): at process exit the
// code-page tables the path layer needs may already be gone.
CSkinMgr::~CSkinMgr() = default;

void CSkinMgr::ReadSkinList()
{
    m_names.clear();
    m_folders.clear();
    m_unpacked.clear();
    m_zip.clear();
    m_zipFiles.clear();
    m_currentIndex = -1;
    const auto entries = platform::FileFind::List("skin\\*.*");
    for (const auto& e : entries)
    {
        std::string name, folder, zipFile;
        int zip = 0;
        if (e.directory)
        {
            name = e.name;
            folder = "..\\..\\skin\\" + name + "\\";
        }
        else
        {
            const size_t dot = e.name.rfind('.');
            if (dot == std::string::npos || platform::Path::FoldAscii(e.name.substr(dot)) != ".zip")
                continue;
            name = e.name.substr(0, e.name.size() - 4);
            if (name.empty())
                continue;
            folder = "..\\..\\_tmpskin_\\" + name + "\\";
            zip = 1;
            zipFile = e.name;
        }
        if (name == m_currentName)
            m_currentIndex = static_cast<int>(m_names.size());
        m_names.push_back(name);
        m_folders.push_back(folder);
        m_unpacked.push_back(0);
        m_zip.push_back(zip);
        m_zipFiles.push_back(zipFile);
    }
}

void CSkinMgr::EnsureUnpacked()
{
    if (m_currentIndex < 0 || m_currentIndex >= GetCount())
        return;
    const auto i = static_cast<size_t>(m_currentIndex);
    if (!m_zip[i] || m_unpacked[i])
        return;
    const std::string target = std::string(kTempFolder) + "\\" + m_names[i];
    if (platform::FileSystem::Exists(target))
        return;
    if (!platform::FileSystem::IsDirectory(kTempFolder) && !platform::FileSystem::MakeDirectory(kTempFolder))
        return;
    if (!platform::FileSystem::MakeDirectory(target))
        return;
    std::string error;
    if (!platform::ZipExtract::Extract(platform::Path::ToHost("skin\\" + m_zipFiles[i]), platform::Path::ToHost(target),
                                       &error))
        std::fprintf(stderr, "velkaris: skin %s not unpacked: %s\n", m_names[i].c_str(), error.c_str());
    m_unpacked[i] = 1;
}

const char* CSkinMgr::GetName(int index) const
{
    return index >= 0 && index < GetCount() ? m_names[static_cast<size_t>(index)].c_str() : kDefaultName;
}

const char* CSkinMgr::GetPath(int index) const
{
    return index >= 0 && index < GetCount() ? m_folders[static_cast<size_t>(index)].c_str() : kDefaultName;
}

const char* CSkinMgr::GetCurrentName() const
{
    return GetName(m_currentIndex);
}

const char* CSkinMgr::GetCurrentPath() const
{
    return GetPath(m_currentIndex);
}

void CSkinMgr::SetCurrentIndex(int index)
{
    if (index < -1 || index >= GetCount())
        return;
    const int previous = m_currentIndex;
    m_currentIndex = index;
    if (index != previous && g_shellHooks.resources.unloadType)
        g_shellHooks.resources.unloadType("bmp");
}

void CSkinMgr::GetColorChip(int x, int y, int& r, int& g, int& b) const
{
    const std::string path = ResolveUIPath((platform::AcpLiteral("유저인터페이스\\") + "colorchip.bmp").c_str());
    uint32_t rgb = 0xFF0000;
    if (!g_shellHooks.resources.bitmapPixel || !g_shellHooks.resources.bitmapPixel(path, x, y, rgb))
        rgb = 0xFF0000;
    r = static_cast<int>((rgb >> 16) & 0xFF);
    g = static_cast<int>((rgb >> 8) & 0xFF);
    b = static_cast<int>(rgb & 0xFF);
}

void CSkinMgr::DeleteTempFolder()
{
    if (platform::FileSystem::IsDirectory(kTempFolder))
        DeleteFolderTree(kTempFolder);
}

const char* ResolveUIPath(const char* path)
{
    static std::string skinAnswer;
    static std::string uiAnswer;
    if (!path || !*path)
        return path;
    const std::string full(path);
    const std::string rest = full.size() > kUiFolderBytes ? full.substr(kUiFolderBytes) : std::string();
    if (g_skinMgr.GetCount() > 0 && g_skinMgr.GetCurrentIndex() != -1 && g_modeMgr.GetGameMode())
    {
        g_skinMgr.EnsureUnpacked();
        std::string candidate = std::string(g_skinMgr.GetCurrentPath()) + rest;
        if (ResourceExists(candidate))
        {
            skinAnswer = std::move(candidate);
            return skinAnswer.c_str();
        }
    }
    if (g_serviceType != 0)
    {
        const std::string localized =
            g_shellHooks.language.localizedPath ? g_shellHooks.language.localizedPath(full) : full;
        if (ResourceExists(localized))
        {
            uiAnswer = localized;
            return uiAnswer.c_str();
        }
        std::string candidate = "UI\\" + rest;
        if (ResourceExists(candidate))
        {
            uiAnswer = std::move(candidate);
            return uiAnswer.c_str();
        }
    }
    return path;
}
