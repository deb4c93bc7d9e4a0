#pragma once

#include "foundation/thread/NAsyncWorkRequestQueue.h"
#include "foundation/thread/NAsyncWorkResponseQueue.h"
#include "foundation/thread/NInter.h"
#include "foundation/thread/NMessageQueue.h"
#include "foundation/thread/NObject.h"
#include "foundation/thread/NThread.h"

// One worker of the asynchronous-work manager. It sleeps until its own message queue or
// the request queue is signalled (messages first), runs one work at a time and hands it to
// the response queue, or back to the front of the request queue when it asks to run
// again. The quit message ends it.
class NAsyncWorkThread : public NObject, public NInter, public NThread
{
public:
    NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses);
    ~NAsyncWorkThread() override;

    void PostMessage(int msg, int a, int b) override;
    void Stop() override;
    unsigned Run() override;

    bool IsWorkerValid() const { return m_valid; }
    NMessageQueue& GetMessageQueue() { return m_messages; }

private:
    NMessageQueue m_messages;
    NAsyncWorkRequestQueue* m_requests;
    NAsyncWorkResponseQueue* m_responses;
    bool m_valid = false;
};
