#pragma once

#include "foundation/thread/NAsyncWorkPtr.h"
#include "foundation/thread/NCriticalSection.h"
#include "platform/system/TestAccess.h"

#include <deque>

// Finished works waiting for the main thread, which polls it.
class NAsyncWorkResponseQueue
{
public:
    NAsyncWorkResponseQueue() = default;
    virtual ~NAsyncWorkResponseQueue() = default;
    NAsyncWorkResponseQueue(const NAsyncWorkResponseQueue&) = delete;
    NAsyncWorkResponseQueue& operator=(const NAsyncWorkResponseQueue&) = delete;

    void Push(NAsyncWorkPtr work);
    // The oldest finished work, or an empty handle.
    NAsyncWorkPtr Pop();

    bool IsValid() const { return true; }

private:
    template <class> friend struct ::TestAccess;

    NCriticalSection m_lock;
    std::deque<NAsyncWorkPtr> m_works;
};
