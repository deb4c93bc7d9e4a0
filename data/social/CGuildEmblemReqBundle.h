#pragma once

#include <cstdint>
#include <deque>
#include <functional>

// Batches the downloads of missing guild emblems: a guild and version asked for waits in
// line once, at most one download leaves a frame, and a pair that was sent is not sent
// again until a minute has passed, however often it is asked for meanwhile.
class CGuildEmblemReqBundle
{
public:
    static constexpr uint32_t kRetryMs = 60000;
    using Downloader = std::function<void(uint32_t guildId, int32_t version)>;

    // Queues the pair unless the same guild and version already wait.
    void AddRequest(uint32_t guildId, int32_t version);
    // One frame: forgets the sends older than a minute, then hands the first waiting pair
    // that was not sent within the minute to the downloader and remembers it. Guild 0 is
    // never downloaded.
    void Process(uint32_t now, const Downloader& download);

    size_t PendingCount() const { return m_pending.size(); }
    size_t InFlightCount() const { return m_inFlight.size(); }

private:
    struct Pending
    {
        uint32_t guildId = 0;
        int32_t version = 0;
    };
    struct InFlight
    {
        uint32_t guildId = 0;
        int32_t version = 0;
        uint32_t sentAt = 0;
    };

    bool IsInFlight(const Pending& pair) const;

    std::deque<Pending> m_pending;
    std::deque<InFlight> m_inFlight;
};
