#pragma once

#include "foundation/thread/NAsyncWorkPtr.h"
#include "foundation/thread/NCriticalSection.h"
#include "platform/system/TestAccess.h"
#include "platform/thread/Semaphore.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

// The works waiting for a worker, and the key pairs of the works now running.
//
// Every push releases the semaphore once and every worker wake takes one signal. A wake
// that finds only works whose key pair is running records a waiting credit; each Done
// turns one credit back into a signal, so a blocked work is looked at again as soon as a
// running work finishes.
class NAsyncWorkRequestQueue
{
public:
    // How many queued works one pop examines from the front.
    static constexpr size_t kPopWindow = 40;

    NAsyncWorkRequestQueue() = default;
    virtual ~NAsyncWorkRequestQueue() = default;
    NAsyncWorkRequestQueue(const NAsyncWorkRequestQueue&) = delete;
    NAsyncWorkRequestQueue& operator=(const NAsyncWorkRequestQueue&) = delete;

    // Empty handles are not queued.
    void PushBack(NAsyncWorkPtr work);
    void PushFront(NAsyncWorkPtr work);
    // The first of the first 40 works whose key pair is not running, its pair now marked
    // running; an empty handle when there is none.
    NAsyncWorkPtr Pop();
    void Done(int32_t key1, int32_t key2);

    platform::Semaphore& GetSemaphore() { return m_semaphore; }
    bool IsValid() const { return true; }

private:
    template <class> friend struct ::TestAccess;

    NCriticalSection m_lock;
    std::deque<NAsyncWorkPtr> m_works;
    std::vector<std::pair<int32_t, int32_t>> m_running;
    uint32_t m_waiting = 0;
    platform::Semaphore m_semaphore;
};
