#include "data/social/CGuildMgr.h"

#include "platform/time/Clock.h"
#include "resource/CEmblemRes.h"
#include "resource/CResMgr.h"
#include "session/CEmblemCache.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

CGuildMgr g_guildMgr;

int CGuildMgr::GetEmblemVersion(int guildId) const
{
    const auto it = m_versions.find(static_cast<uint32_t>(guildId));
    return it == m_versions.end() ? 0 : it->second;
}

std::string CGuildMgr::MakeEmblemFileName(uint32_t guildId, int32_t version)
{
    return CEmblemCache::FileName(g_sessionMgr, guildId, version);
}

std::string CGuildMgr::KnownEmblemFileName(int guildId) const
{
    const int version = GetEmblemVersion(guildId);
    return version > 0 ? MakeEmblemFileName(static_cast<uint32_t>(guildId), version) : std::string();
}

std::string CGuildMgr::GetEmblemFileName(int guildId)
{
    const std::string name = KnownEmblemFileName(guildId);
    if (name.empty())
        return name;
    CResMgr* resources = CResMgr::GetInstance();
    const bool loaded = resources && resources->GetStr(name) != nullptr;
    if (!loaded && !g_sessionMgr.Host().IsReplayPlaying())
        m_requestBundle.AddRequest(static_cast<uint32_t>(guildId), GetEmblemVersion(guildId));
    return name;
}

bool CGuildMgr::IsBadEmblemFile(const std::string& path) const
{
    return CEmblemRes::IsBadEmblem(path);
}

void CGuildMgr::AddBadEmblemFile(const std::string& path)
{
    CEmblemRes::MarkBadEmblem(path);
}

bool CGuildMgr::SaveEmblem(const uint8_t* data, size_t size, uint32_t guildId, int32_t version)
{
    // The player's own guild learns its new version with the picture, whichever way it came.
    if (g_sessionMgr.IsOwnGuildId(static_cast<int>(guildId)))
        SetEmblemVersion(static_cast<int>(guildId), version);
    const std::string name = MakeEmblemFileName(guildId, version);
    // A packed picture never needs more than compressBound; one that needs more than
    // kMaxPackedSize is not stored.
    const uLong bound = compressBound(static_cast<uLong>(std::min(size, kMaxPackedSize)));
    std::vector<uint8_t> packed(std::min(static_cast<size_t>(bound), kMaxPackedSize));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if ((size > 0 && !data) ||
        compress(packed.data(), &packedSize, data, static_cast<uLong>(size)) != Z_OK)
    {
        AddBadEmblemFile(name);
        return false;
    }
    packed.resize(static_cast<size_t>(packedSize));
    return m_store.Store(CEmblemCache::Folder(g_sessionMgr), name, std::move(packed));
}

bool CGuildMgr::ReceiveEmblemPiece(int kind, uint32_t guildId, int32_t version, const uint8_t* data, size_t size)
{
    if (kind == PIECE_START)
    {
        m_receiving = true;
        m_recvGuildId = guildId;
        m_recvVersion = version;
        m_recvData.clear();
        return false;
    }
    if (!m_receiving || guildId != m_recvGuildId || version != m_recvVersion)
        return false;
    if (kind == PIECE_DATA)
    {
        // An emblem that could never be stored is not gathered without end. A picture
        // this large could not be read back either: its name shows blank from now on
        // rather than being downloaded again.
        if (size > kMaxPackedSize - m_recvData.size())
        {
            m_receiving = false;
            m_recvData.clear();
            AddBadEmblemFile(MakeEmblemFileName(guildId, version));
            return false;
        }
        if (size > 0 && data)
            m_recvData.insert(m_recvData.end(), data, data + size);
        return false;
    }
    if (kind != PIECE_END)
        return false;
    m_receiving = false;
    std::vector<uint8_t> picture;
    picture.swap(m_recvData);
    SaveEmblem(picture.data(), picture.size(), guildId, version);
    return true;
}

void CGuildMgr::Process()
{
    m_requestBundle.Process(platform::Clock::Milliseconds(), m_downloader);
}
