#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform
{

// A fixed pool of drawing threads. Run hands out the indices 0..count-1 to the pool and
// to the calling thread, one at a time, and returns when every index is done; the
// order in which indices run is not fixed, so each must stand alone. Each thread first
// takes the indices of its own stripe (the caller the first, pool thread i the one after
// i), so that from one job to the next the same thread mostly takes the same indices and
// finds their pixels in its cache; then it takes what is left of the others'. Pool
// threads that wake after the caller has taken the last index sit that job out.
class NRasterWorkers
{
public:
    // threads counts the caller: 1 runs everything on the calling thread.
    explicit NRasterWorkers(int threads = 1);
    ~NRasterWorkers();
    NRasterWorkers(const NRasterWorkers&) = delete;
    NRasterWorkers& operator=(const NRasterWorkers&) = delete;

    int Threads() const { return static_cast<int>(m_threads.size()) + 1; }
    // Stops the current threads and starts threads - 1 new ones (at least 1 in all).
    void Resize(int threads);

    void Run(int count, const std::function<void(int index)>& job);

private:
    // seen: the last job generation started before the thread was.
    void Work(uint64_t seen, int stripe);
    // Runs the indices left in the stripe's own and then in the others'.
    void Drain(int stripe);
    void Stop();

    static constexpr int kMaxThreads = 64;
    // The indices from next up to end are still to run; each on a cache line of its own.
    struct alignas(64) Stripe
    {
        std::atomic<int> next{0};
        int end = 0;
    };

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const std::function<void(int)>* m_job = nullptr;
    Stripe m_stripes[kMaxThreads];
    int m_stripeCount = 1;
    int m_busy = 0;          // pool threads inside the current job
    // Whether pool threads may still join the current job. The caller closes it once it
    // has taken the last index, so a thread the system has not woken yet is not waited
    // for: a frame flushes many times, and each wait for a sleeping thread cost more
    // than a second thread saved.
    bool m_open = false;
    uint64_t m_generation = 0;
    bool m_stopping = false;
};

} // namespace platform
