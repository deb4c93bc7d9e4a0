#pragma once

#include "platform/system/TestAccess.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform
{

// Resolves one host name to its first IPv4 address on a worker thread, so that the
// caller's frame loop goes on however long the system resolver takes. The caller polls.
// A lookup that has not answered within its time limit (platform clock) counts as
// failed and is abandoned: the worker ends by itself and its answer is dropped. A dotted
// IPv4 address answers at once, without a thread.
class HostLookup
{
public:
    enum class State
    {
        kIdle,     // nothing asked, or cancelled
        kPending,  // the worker is still resolving
        kResolved, // Address() holds the answer
        kFailed,   // no answer: unknown name, or out of time
    };
    using Resolver = std::function<bool(const std::string& host, std::string& dotted)>;

    HostLookup() = default;
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    // Starts resolving host, abandoning a lookup still under way.
    void Start(const std::string& host, uint32_t timeLimitMs);
    // Never blocks.
    State Poll();
    const std::string& Address() const { return m_address; }
    void Cancel();

    // While kMaxRunningLookups lookup threads still run (abandoned ones included), a new
    // lookup fails at once instead of starting another thread.
    static constexpr int kMaxRunningLookups = 4;

private:
    template <class> friend struct ::TestAccess;
    struct Answer;

    static std::atomic<int> s_runningLookups; // lookup threads still running
    // What the lookups started from now on resolve with: the system's resolver unless a
    // test gave its own.
    static Resolver CurrentResolver();
    static std::mutex s_resolverLock;
    static Resolver s_resolver; // guarded by s_resolverLock; empty: the system's

    std::shared_ptr<Answer> m_answer; // shared with the worker
    State m_state = State::kIdle;
    uint32_t m_started = 0;
    uint32_t m_timeLimit = 0;
    std::string m_address;
};

} // namespace platform
