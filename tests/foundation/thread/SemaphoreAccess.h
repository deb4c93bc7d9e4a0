#pragma once

#include "platform/thread/Semaphore.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

template <>
struct TestAccess<platform::Semaphore>
{
    using Semaphore = platform::Semaphore;

    // Waits for a count and takes one.
    static void Acquire(Semaphore& semaphore)
    {
        std::unique_lock<std::mutex> guard(semaphore.m_lock);
        semaphore.m_cv.wait(guard, [&] { return semaphore.m_count > 0; });
        --semaphore.m_count;
    }
    // False when the wait ran out.
    static bool AcquireFor(Semaphore& semaphore, uint32_t milliseconds)
    {
        std::unique_lock<std::mutex> guard(semaphore.m_lock);
        if (!semaphore.m_cv.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                     [&] { return semaphore.m_count > 0; }))
            return false;
        --semaphore.m_count;
        return true;
    }
    static int64_t GetCount(const Semaphore& semaphore)
    {
        std::lock_guard<std::mutex> guard(semaphore.m_lock);
        return semaphore.m_count;
    }
};
