#pragma once

#include "platform/system/TestAccess.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform
{

// A counting semaphore on which a thread can also wait together with others: WaitAny
// takes from the first semaphore of its list that has a count, so earlier entries win when
// several are signalled at once.
class Semaphore
{
public:
    explicit Semaphore(int64_t initial = 0, int64_t maximum = 0x7FFFFFFF);
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Adds count; false (and nothing added) when that would pass the maximum.
    bool Release(int64_t count = 1);
    bool TryAcquire();

    // Waits until one of the semaphores has a count and takes one from it. Returns its
    // index, or -1 when timeoutMs (negative: no limit) ran out or the list is empty.
    static int WaitAny(Semaphore* const* list, size_t count, int64_t timeoutMs = -1);

private:
    template <class> friend struct ::TestAccess;

    struct Waiter;

    void AddWaiter(Waiter* waiter);
    void RemoveWaiter(Waiter* waiter);

    mutable std::mutex m_lock;
    std::condition_variable m_cv;
    int64_t m_count;
    int64_t m_maximum;
    std::vector<Waiter*> m_waiters; // WaitAny callers listening to this semaphore
};

} // namespace platform
