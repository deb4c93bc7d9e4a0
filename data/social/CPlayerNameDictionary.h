#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The names of player characters seen in this run, by character id: actor entries, guild
// member lists and name answers fill it; windows, item names and lists read it. An id
// asked for by GetName without a name is queued and asked of the map server, one name
// request (0x0369) a frame, each remembered for 10 seconds while it is in flight.
class CPlayerNameDictionary
{
public:
    static constexpr uint16_t kNameRequest = 0x0369;
    static constexpr uint32_t kInFlightMs = 10000;
    static constexpr uint32_t kStaleMs = 600000;

    // Stores or replaces the name of the id (an empty one too) and ends its request.
    void AddName(int charId, const std::string& name);
    void AddName(int charId, const std::string& name, uint32_t now);
    // The name known for the id, empty while none is known; an unknown id is queued once
    // for a request, as GetName queues it, so that the name comes.
    std::string GetPlayerName(int charId);
    // The name known for the id; otherwise the placeholder (message 581), with the id
    // queued once for a request.
    std::string GetName(int charId);
    bool HasName(int charId) const { return m_names.count(charId) != 0; }
    size_t Count() const { return m_names.size(); }
    // Forgets every name, queued id and request in flight.
    void Clear();

    // The per-frame step: requests older than 10 seconds are forgotten, queued ids that
    // are known (and not stale) or in flight are dropped, and the first other id is sent
    // as a 6-byte request.
    void Process(const std::function<void(const std::vector<uint8_t>& packet)>& send);
    void Process(uint32_t now, const std::function<void(const std::vector<uint8_t>& packet)>& send);

private:
    struct lcNameEntry
    {
        std::string name;
        uint32_t stamp = 0;
    };
    struct lcNameRequest
    {
        int charId = 0;
        uint32_t sendTime = 0;
    };

    bool InFlight(int charId) const;
    void Queue(int charId);

    std::map<int, lcNameEntry> m_names;
    std::deque<int> m_pendingIds;
    std::deque<lcNameRequest> m_requests;
};

extern CPlayerNameDictionary g_playerNameDictionary;
