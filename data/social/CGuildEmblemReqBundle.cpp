#include "data/social/CGuildEmblemReqBundle.h"

#include <algorithm>

void CGuildEmblemReqBundle::AddRequest(uint32_t guildId, int32_t version)
{
    const bool waiting = std::any_of(m_pending.begin(), m_pending.end(), [&](const Pending& p) {
        return p.guildId == guildId && p.version == version;
    });
    if (!waiting)
        m_pending.push_back({guildId, version});
}

bool CGuildEmblemReqBundle::IsInFlight(const Pending& pair) const
{
    return std::any_of(m_inFlight.begin(), m_inFlight.end(), [&](const InFlight& f) {
        return f.guildId == pair.guildId && f.version == pair.version;
    });
}

void CGuildEmblemReqBundle::Process(uint32_t now, const Downloader& download)
{
    // The age in unsigned arithmetic, so a tick count that wraps around expires nothing
    // early and keeps nothing for ever.
    while (!m_inFlight.empty() && now - m_inFlight.front().sentAt >= kRetryMs)
        m_inFlight.pop_front();
    Pending chosen;
    bool found = false;
    while (!m_pending.empty() && !found)
    {
        const Pending front = m_pending.front();
        m_pending.pop_front();
        if (!IsInFlight(front))
        {
            chosen = front;
            found = true;
        }
    }
    if (!found || chosen.guildId == 0)
        return;
    if (download)
        download(chosen.guildId, chosen.version);
    m_inFlight.push_back({chosen.guildId, chosen.version, now});
}
