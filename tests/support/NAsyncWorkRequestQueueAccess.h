#pragma once

#include "foundation/thread/NAsyncWorkRequestQueue.h"
#include "foundation/thread/NSyncObject.h"
#include "platform/system/TestAccess.h"

#include <cstddef>
#include <cstdint>

template <> struct TestAccess<NAsyncWorkRequestQueue>
{
    // The waiting credits: wakes that found only works whose key pair was running.
    static uint32_t GetWaiting(NAsyncWorkRequestQueue& queue)
    {
        NSyncObject guard(queue.m_lock);
        return queue.m_waiting;
    }
    static size_t GetQueuedCount(NAsyncWorkRequestQueue& queue)
    {
        NSyncObject guard(queue.m_lock);
        return queue.m_works.size();
    }
    static size_t GetRunningCount(NAsyncWorkRequestQueue& queue)
    {
        NSyncObject guard(queue.m_lock);
        return queue.m_running.size();
    }
};
