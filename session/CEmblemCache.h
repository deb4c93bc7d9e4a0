#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CSessionMgr;

// The guild emblem cache: one file per guild and server, "<server>_<guild>_<version>.ebm"
// in the cache folder, with the server name made safe for a file name. Names that come
// from outside (a replay file) are taken only when they are exactly such a name, so a
// file never lands outside the folder.
class CEmblemCache
{
public:
    // An emblem file larger than this is neither read nor written.
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    static constexpr size_t kMaxNameBytes = 255;

    // The folder's host path; empty when the session has none.
    static std::string Folder(const CSessionMgr& session);
    // The cache name of the guild's emblem of that version on the session's server. The
    // version is written as version + 2147483647 in 32-bit unsigned arithmetic, the way
    // the cache has always named its files: version 1 is "..._2147483648.ebm".
    static std::string FileName(const CSessionMgr& session, uint32_t guildId, int32_t version);
    // True for a bare cache name: a server part of letters, digits, '-' and '~', then
    // "_", a guild number, "_", a version number (plain decimals) and ".ebm".
    static bool IsFileName(const std::string& name);

    // The cached file's bytes (those of a picture still on its way to the disk included);
    // false for a name that is no cache name, a missing file or one above kMaxFileBytes.
    static bool Read(const CSessionMgr& session, const std::string& name, std::vector<uint8_t>* out);
    // Writes a cache file that is not there yet, crash-safe; a file of that name already
    // there stays as it is. False for a name that is no cache name, too many bytes or a
    // failed write.
    static bool WriteNew(const CSessionMgr& session, const std::string& name, const uint8_t* data, size_t size);
};
