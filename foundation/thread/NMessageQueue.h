#pragma once

#include "foundation/thread/NCriticalSection.h"
#include "foundation/thread/NMessage.h"
#include "platform/thread/Semaphore.h"

#include <deque>

// A FIFO of three-integer messages. Every push releases the semaphore once; the one
// consumer waits on the semaphore, then pops.
class NMessageQueue
{
public:
    NMessageQueue() = default;
    virtual ~NMessageQueue() = default;
    NMessageQueue(const NMessageQueue&) = delete;
    NMessageQueue& operator=(const NMessageQueue&) = delete;

    void Push(int msg, int a, int b);
    // Never waits: an empty queue gives found false and zeros.
    NMessage Pop();
    // Drops every record; the semaphore count is left as it is.
    void Clear();

    platform::Semaphore& GetSemaphore() { return m_semaphore; }
    bool IsValid() const { return true; }

private:
    NCriticalSection m_lock;
    std::deque<NMessage> m_records;
    platform::Semaphore m_semaphore;
};
