#pragma once

#include "foundation/thread/NAsyncWorkPtr.h"
#include "foundation/thread/NAsyncWorkRequestQueue.h"
#include "foundation/thread/NAsyncWorkResponseQueue.h"
#include "foundation/thread/NAsyncWorkThread.h"

#include <memory>
#include <vector>

// Runs works on a fixed number of worker threads and completes them, a bounded number per
// call, on the thread that calls ProcessResponses.
//
// Workers are always joined before the queues they read go away, so nothing is freed
// under a work that is still running.
class NAsyncWorkMgr
{
public:
    explicit NAsyncWorkMgr(int threadCount);
    virtual ~NAsyncWorkMgr();
    NAsyncWorkMgr(const NAsyncWorkMgr&) = delete;
    NAsyncWorkMgr& operator=(const NAsyncWorkMgr&) = delete;

    // Starts the workers in order; false at the first that does not start. True with none.
    bool Start();
    // Asks every worker to quit and waits for it. A worker inside a work ends after it.
    void Stop();
    // Queues the work; the handle is left empty. An empty handle is ignored.
    void Request(NAsyncWorkPtr work);
    // Completes up to maximum finished works, oldest first, and returns them to their pools.
    virtual void ProcessResponses(unsigned maximum);

    bool IsValid() const { return m_valid; }
    int GetThreadCount() const { return m_threadCount; }
    NAsyncWorkRequestQueue* GetRequestQueue() { return m_requests.get(); }
    NAsyncWorkResponseQueue* GetResponseQueue() { return m_responses.get(); }
    size_t GetWorkerCount() const { return m_workers.size(); }
    NAsyncWorkThread* GetWorker(size_t index)
    {
        return index < m_workers.size() ? m_workers[index].get() : nullptr;
    }

protected:
    // Stops the workers, then destroys both queues so that works still queued go back to
    // their pools. Derived managers that own the pools call it before deleting them.
    void ReleaseQueues();

private:
    bool m_valid = false;
    int m_threadCount;
    std::unique_ptr<NAsyncWorkRequestQueue> m_requests;
    std::unique_ptr<NAsyncWorkResponseQueue> m_responses;
    std::vector<std::unique_ptr<NAsyncWorkThread>> m_workers;
};
