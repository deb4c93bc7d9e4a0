#include "data/social/CGuildMgr.h"

#include "session/CEmblemCache.h"
#include "session/CSessionMgr.h"

CGuildMgr g_guildMgr;

std::string CGuildMgr::GetEmblemFileName(int guildId) const
{
    const int version = GetEmblemVersion(guildId);
    return version > 0 ? CEmblemCache::FileName(g_sessionMgr, guildId, version) : std::string();
}
