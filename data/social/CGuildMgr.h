#pragma once

#include "data/social/CGuildEmblemReqBundle.h"
#include "data/social/CGuildEmblemStore.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The guilds' emblems: the emblem version of every guild the client has heard of, the
// cache files that hold the pictures (one per guild and server, zlib-packed, in a folder
// of bounded size: CGuildEmblemStore), the emblem that arrives in pieces, and the
// downloads of the pictures that are missing, batched by the request bundle. Main thread
// only.
class CGuildMgr
{
public:
    // The largest emblem picture the player may upload.
    static constexpr uint32_t kMaxEmblemSize = 51200;
    // The largest packed emblem stored, 1.2 times that; also the bound of an emblem
    // gathered from pieces.
    static constexpr size_t kMaxPackedSize = kMaxEmblemSize * 6 / 5;
    enum PieceKind
    {
        PIECE_START = 0,
        PIECE_DATA = 1,
        PIECE_END = 2,
    };
    using Downloader = CGuildEmblemReqBundle::Downloader;

    // Inserts or overwrites the guild's version.
    void SetEmblemVersion(int guildId, int version) { m_versions[static_cast<uint32_t>(guildId)] = version; }
    // The known version; 0 for a guild without one.
    int GetEmblemVersion(int guildId) const;
    // Forgets every version (a new account login); the pictures on disk, the bad names and
    // the downloads under way stay.
    void ClearEmblemVersions() { m_versions.clear(); }

    // The cache name of the guild's emblem, empty when the guild has no version above 0.
    // A picture the resource manager cannot load is asked for (not while a replay plays);
    // the name comes back in every case, so the caller draws it once it is there.
    std::string GetEmblemFileName(int guildId);
    // The same name without looking at the cache or asking for anything.
    std::string KnownEmblemFileName(int guildId) const;
    // "<server token>_<guild>_<version + 2147483647 in 32-bit unsigned arithmetic>.ebm".
    static std::string MakeEmblemFileName(uint32_t guildId, int32_t version);

    // Packs the picture and stores it in the cache folder in place of the picture that
    // guild had on this server (written on a worker thread; the emblem shows from memory
    // until then). A picture whose packed form passes kMaxPackedSize is not stored and its
    // name is remembered as bad. False when nothing is stored.
    bool SaveEmblem(const uint8_t* data, size_t size, uint32_t guildId, int32_t version);

    // The names whose picture could not be packed or read back; a path is reduced to the
    // part after its last backslash.
    bool IsBadEmblemFile(const std::string& path) const;
    void AddBadEmblemFile(const std::string& path);

    // One piece of an emblem that arrives in pieces (the emblem-data packet): a start
    // names the guild and version and empties what was gathered; data of that guild and
    // version is appended (the emblem is dropped once it passes kMaxPackedSize); the end
    // stores it. True when an end stored the emblem.
    bool ReceiveEmblemPiece(int kind, uint32_t guildId, int32_t version, const uint8_t* data, size_t size);

    // Once a frame: at most one download of a missing emblem.
    void Process();
    void SetDownloader(Downloader downloader) { m_downloader = std::move(downloader); }
    CGuildEmblemReqBundle& RequestBundle() { return m_requestBundle; }
    const CGuildEmblemStore& EmblemStore() const { return m_store; }

private:
    std::map<uint32_t, int32_t> m_versions;
    CGuildEmblemReqBundle m_requestBundle;
    bool m_receiving = false;
    uint32_t m_recvGuildId = 0;
    int32_t m_recvVersion = 0;
    std::vector<uint8_t> m_recvData;
    Downloader m_downloader;
    CGuildEmblemStore m_store;
};

extern CGuildMgr g_guildMgr;
