#include "session/CEmblemCache.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "resource/CEmblemRes.h"
#include "session/CSessionMgr.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace
{

bool IsDecimal(std::string_view text)
{
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0'))
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsServerPart(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '~';
        if (!plain)
            return false;
    }
    return true;
}

std::string PathOf(const CSessionMgr& session, const std::string& name)
{
    const std::string folder = CEmblemCache::Folder(session);
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / name).string();
}

} // namespace

std::string CEmblemCache::Folder(const CSessionMgr& session)
{
    if (!session.m_emblemFolder.empty())
        return session.m_emblemFolder;
    platform::PathOptions where;
    where.base = session.m_workingFolder;
    return platform::Path::ToHost("_tmpEmblem", where);
}

std::string CEmblemCache::FileName(const CSessionMgr& session, uint32_t guildId, int32_t version)
{
    const uint32_t versionPart = static_cast<uint32_t>(version) + 2147483647u;
    return CSessionMgr::MakeSafeFileToken(session.m_serverName) + "_" + std::to_string(guildId) + "_" +
           std::to_string(versionPart) + ".ebm";
}

bool CEmblemCache::IsFileName(const std::string& name)
{
    constexpr std::string_view kExtension = ".ebm";
    if (name.size() > kMaxNameBytes || name.size() <= kExtension.size() ||
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return false;
    const std::string_view stem(name.data(), name.size() - kExtension.size());
    const size_t versionAt = stem.rfind('_');
    if (versionAt == std::string_view::npos || versionAt == 0)
        return false;
    const size_t guildAt = stem.rfind('_', versionAt - 1);
    if (guildAt == std::string_view::npos)
        return false;
    return IsServerPart(stem.substr(0, guildAt)) && IsDecimal(stem.substr(guildAt + 1, versionAt - guildAt - 1)) &&
           IsDecimal(stem.substr(versionAt + 1));
}

bool CEmblemCache::Read(const CSessionMgr& session, const std::string& name, std::vector<uint8_t>* out)
{
    // A picture whose write has not reached the disk yet reads from memory.
    if (IsFileName(name))
        if (const CEmblemRes::HeldBytes held = CEmblemRes::HeldFile(name);
            held && held->size() <= kMaxFileBytes)
        {
            *out = *held;
            return true;
        }
    const std::string path = IsFileName(name) ? PathOf(session, name) : std::string();
    platform::DiskFile file;
    if (path.empty() || !file.OpenHost(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting))
        return false;
    const int64_t size = file.Size();
    if (size < 0 || static_cast<uint64_t>(size) > kMaxFileBytes)
        return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!bytes.empty() && !file.Read(bytes.data(), bytes.size()))
        return false;
    *out = std::move(bytes);
    return true;
}

bool CEmblemCache::WriteNew(const CSessionMgr& session, const std::string& name, const uint8_t* data, size_t size)
{
    if (!IsFileName(name) || size > kMaxFileBytes || (size > 0 && !data))
        return false;
    const std::string folder = Folder(session);
    if (folder.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return platform::ReplacementFile::WriteWholeNew(
        PathOf(session, name), std::string_view(reinterpret_cast<const char*>(data), size));
}
