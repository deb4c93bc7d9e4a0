#pragma once

#include "foundation/thread/NAsyncWorkResponseQueue.h"
#include "foundation/thread/NSyncObject.h"
#include "platform/system/TestAccess.h"

#include <cstddef>

template <> struct TestAccess<NAsyncWorkResponseQueue>
{
    // The finished works not yet polled.
    static size_t GetCount(NAsyncWorkResponseQueue& queue)
    {
        NSyncObject guard(queue.m_lock);
        return queue.m_works.size();
    }
};
