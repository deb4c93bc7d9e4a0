#pragma once

#include <map>
#include <string>

// The emblem version of each guild the client has heard of; an emblem cached under an
// older version is fetched again.
class CGuildMgr
{
public:
    // Inserts or updates the guild's version.
    void SetEmblemVersion(int guildId, int version) { m_versions[guildId] = version; }
    // The known version, -1 when the guild has none.
    int GetEmblemVersion(int guildId) const
    {
        const auto it = m_versions.find(guildId);
        return it == m_versions.end() ? -1 : it->second;
    }
    void Clear() { m_versions.clear(); }
    // The cache file name of the guild's emblem of its known version; empty when the
    // guild has no version above 0.
    std::string GetEmblemFileName(int guildId) const;

private:
    std::map<int, int> m_versions;
};

extern CGuildMgr g_guildMgr;
