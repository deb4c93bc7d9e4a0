#include "data/social/CPlayerNameDictionary.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"

#include <algorithm>

CPlayerNameDictionary g_playerNameDictionary;

void CPlayerNameDictionary::AddName(int charId, const std::string& name)
{
    AddName(charId, name, platform::Clock::Milliseconds());
}

void CPlayerNameDictionary::AddName(int charId, const std::string& name, uint32_t now)
{
    const auto request = std::find_if(m_requests.begin(), m_requests.end(),
                                      [&](const lcNameRequest& r) { return r.charId == charId; });
    if (request != m_requests.end())
        m_requests.erase(request);
    // An empty answer is kept as well: the id is answered, and asking again each frame
    // would bring the same answer.
    lcNameEntry& entry = m_names[charId];
    entry.name = name;
    entry.stamp = now;
}

void CPlayerNameDictionary::Queue(int charId)
{
    if (std::find(m_pendingIds.begin(), m_pendingIds.end(), charId) == m_pendingIds.end())
        m_pendingIds.push_back(charId);
}

std::string CPlayerNameDictionary::GetPlayerName(int charId)
{
    const auto it = m_names.find(charId);
    if (it != m_names.end())
        return it->second.name;
    Queue(charId);
    return std::string();
}

std::string CPlayerNameDictionary::GetName(int charId)
{
    const auto it = m_names.find(charId);
    if (it != m_names.end())
        return it->second.name;
    Queue(charId);
    return MsgStr(581);
}

void CPlayerNameDictionary::Clear()
{
    m_names.clear();
    m_pendingIds.clear();
    m_requests.clear();
}

bool CPlayerNameDictionary::InFlight(int charId) const
{
    return std::any_of(m_requests.begin(), m_requests.end(), [&](const lcNameRequest& r) { return r.charId == charId; });
}

void CPlayerNameDictionary::Process(const std::function<void(const std::vector<uint8_t>& packet)>& send)
{
    Process(platform::Clock::Milliseconds(), send);
}

void CPlayerNameDictionary::Process(uint32_t now, const std::function<void(const std::vector<uint8_t>& packet)>& send)
{
    // Records stand in send order; the clock's wrap is taken by the unsigned difference.
    while (!m_requests.empty() && now - m_requests.front().sendTime >= kInFlightMs)
        m_requests.pop_front();
    while (!m_pendingIds.empty())
    {
        const int charId = m_pendingIds.front();
        m_pendingIds.pop_front();
        const auto known = m_names.find(charId);
        if (known != m_names.end() && now - known->second.stamp <= kStaleMs)
            continue;
        if (InFlight(charId))
            continue;
        if (charId == 0)
            return;
        const auto id = static_cast<uint32_t>(charId);
        const std::vector<uint8_t> packet = {static_cast<uint8_t>(kNameRequest & 0xFF), static_cast<uint8_t>(kNameRequest >> 8),
                                             static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8),
                                             static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(id >> 24)};
        if (send)
            send(packet);
        m_requests.push_back({charId, now});
        return;
    }
}
