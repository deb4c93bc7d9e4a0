#include "platform/net/HostLookup.h"

#include "platform/net/HostInfo.h"
#include "platform/thread/ThreadName.h"
#include "platform/time/Clock.h"

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform
{

struct HostLookup::Answer
{
    std::mutex lock;
    bool done = false;
    bool found = false;
    std::string address;
};

namespace
{

bool IsDottedIPv4(const std::string& text)
{
    in_addr parsed{};
    return ::inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

} // namespace

HostLookup::~HostLookup()
{
    Cancel();
}

std::atomic<int> HostLookup::s_runningLookups{0};

std::mutex HostLookup::s_resolverLock;
HostLookup::Resolver HostLookup::s_resolver;

HostLookup::Resolver HostLookup::CurrentResolver()
{
    std::lock_guard<std::mutex> lock(s_resolverLock);
    if (s_resolver)
        return s_resolver;
    return [](const std::string& host, std::string& dotted) { return HostInfo::ResolveIPv4(host.c_str(), dotted); };
}

void HostLookup::Start(const std::string& host, uint32_t timeLimitMs)
{
    Cancel();
    if (host.empty())
    {
        m_state = State::kFailed;
        return;
    }
    if (IsDottedIPv4(host))
    {
        m_address = host;
        m_state = State::kResolved;
        return;
    }
    // Lookups given up at their time limit may still hang in the resolver; past a few of
    // those no new thread is started and the name counts as not resolving.
    if (s_runningLookups.fetch_add(1) >= HostLookup::kMaxRunningLookups)
    {
        s_runningLookups.fetch_sub(1);
        m_state = State::kFailed;
        return;
    }
    m_answer = std::make_shared<Answer>();
    m_state = State::kPending;
    m_started = Clock::Milliseconds();
    m_timeLimit = timeLimitMs;
    // Detached: a resolver that hangs past the time limit must not hold its owner. The
    // worker keeps the answer alive and writes nothing else.
    try
    {
        std::thread([answer = m_answer, host, resolve = CurrentResolver()] {
            SetCurrentThreadName("HostLookup");
            std::string dotted;
            const bool found = resolve(host, dotted);
            std::lock_guard<std::mutex> lock(answer->lock);
            answer->found = found;
            answer->address = std::move(dotted);
            answer->done = true;
            s_runningLookups.fetch_sub(1);
        }).detach();
    }
    catch (const std::system_error&)
    {
        s_runningLookups.fetch_sub(1);
        m_answer.reset();
        m_state = State::kFailed; // no thread to be had: as a name that does not resolve
    }
}

HostLookup::State HostLookup::Poll()
{
    if (m_state != State::kPending)
        return m_state;
    {
        std::lock_guard<std::mutex> lock(m_answer->lock);
        if (m_answer->done)
        {
            m_state = m_answer->found ? State::kResolved : State::kFailed;
            m_address = m_answer->address;
        }
    }
    if (m_state == State::kPending && Clock::Milliseconds() - m_started > m_timeLimit)
        m_state = State::kFailed;
    if (m_state != State::kPending)
        m_answer.reset();
    return m_state;
}

void HostLookup::Cancel()
{
    m_answer.reset();
    m_address.clear();
    m_state = State::kIdle;
}

} // namespace platform
