// Guild emblem cache: a server name from the login server and a run of emblem-data
// pieces as the map server or the web service sends them, with files already lying in
// the cache folder. Whatever the names and pieces, every file stays inside the cache
// folder, every stored name is a cache name, no file that is not a cache picture is
// deleted, and the pictures stay within the cache's bounds.
//
// Input: one byte n (taken mod 33) and n bytes of server name; then records of
// [operation 1][guild id 4][version 4][length 2][data], operation mod 5: 0 start, 1 piece,
// 2 end, 3 a file of that name put into the folder first, 4 the name checks.
#include "data/social/CGuildEmblemStore.h"
#include "data/social/CGuildMgr.h"
#include "fuzz/FuzzTargets.h"
#include "session/CEmblemCache.h"
#include "session/CSessionMgr.h"

#include "fuzz/WorkFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace guild_emblem_cache_fuzz
{
namespace
{

uint32_t EmblemRead32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A planted name is one plain component of the folder.
bool IsPlantableEmblemName(const std::string& name)
{
    return !name.empty() && name.size() <= 100 && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

void CheckEmblemCache(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

VELKARIS_FUZZ_TARGET(guild_emblem_cache)
{
    namespace fs = std::filesystem;
    const std::string work = FuzzWorkFolder("guild_emblem_cache");
    if (work.empty() || size < 1)
        return 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(work, ec))
        fs::remove_all(entry.path(), ec);
    const std::string folder = work + "/_tmpEmblem";
    fs::create_directories(folder, ec);

    size_t at = 0;
    const size_t nameLength = data[at++] % 33u;
    if (size - at < nameLength)
        return 0;
    g_sessionMgr.m_serverName.assign(reinterpret_cast<const char*>(data + at), nameLength);
    at += nameLength;
    g_sessionMgr.m_emblemFolder = folder;

    CGuildMgr guilds;
    std::set<std::string> planted;
    while (size - at >= 11)
    {
        const int op = data[at] % 5;
        const uint32_t guildId = EmblemRead32(data + at + 1);
        const auto version = static_cast<int32_t>(EmblemRead32(data + at + 5));
        size_t length = static_cast<size_t>(data[at + 9] | data[at + 10] << 8);
        at += 11;
        if (length > size - at)
            length = size - at;
        const uint8_t* piece = data + at;
        at += length;
        switch (op)
        {
        case 3:
        {
            const std::string name(reinterpret_cast<const char*>(piece), length);
            if (!IsPlantableEmblemName(name))
                break;
            std::ofstream(fs::path(folder) / name) << 'x';
            planted.insert(name);
            break;
        }
        case 4:
        {
            const std::string name = CGuildMgr::MakeEmblemFileName(guildId, version);
            CheckEmblemCache(CEmblemCache::IsFileName(name));
            (void)guilds.IsBadEmblemFile(std::string(reinterpret_cast<const char*>(piece), length));
            break;
        }
        default:
        {
            if (!guilds.ReceiveEmblemPiece(op, guildId, version, length ? piece : nullptr, length))
                break;
            // Only cache pictures went (the guild's older one, the oldest past the bounds).
            for (const std::string& name : planted)
                if (!CEmblemCache::IsFileName(name))
                    CheckEmblemCache(fs::exists(fs::path(folder) / name));
            break;
        }
        }
    }
    // Nothing lies beside the cache folder, and everything in it was planted or stored.
    for (const auto& entry : fs::directory_iterator(work, ec))
        CheckEmblemCache(entry.path().filename() == "_tmpEmblem");
    size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec))
    {
        const std::string name = entry.path().filename().string();
        CheckEmblemCache(planted.count(name) != 0 || CEmblemCache::IsFileName(name));
        pictures += CEmblemCache::IsFileName(name) && planted.count(name) == 0 ? 1 : 0;
    }
    CheckEmblemCache(pictures <= CGuildEmblemStore::kMaxFiles);
    return 0;
}

} // namespace guild_emblem_cache_fuzz
