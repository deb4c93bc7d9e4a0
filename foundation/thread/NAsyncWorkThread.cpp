#include "foundation/thread/NAsyncWorkThread.h"

#include "foundation/thread/NMessageMgr.h"

NAsyncWorkThread::NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses)
    : NThread("AsyncWorkThread"), m_requests(requests), m_responses(responses)
{
    if (g_messageMgr)
        g_messageMgr->Register(GetId(), this);
    m_valid = m_requests && m_responses && m_messages.IsValid();
}

NAsyncWorkThread::~NAsyncWorkThread()
{
    StopAndWait();
    if (g_messageMgr)
        g_messageMgr->Unregister(GetId(), this);
}

void NAsyncWorkThread::PostMessage(int msg, int a, int b)
{
    m_messages.Push(msg, a, b);
}

void NAsyncWorkThread::Stop()
{
    m_messages.Push(NMessageMgr::kQuitMessage, 0, 0);
}

unsigned NAsyncWorkThread::Run()
{
    platform::Semaphore* signals[2] = {&m_messages.GetSemaphore(), &m_requests->GetSemaphore()};
    for (;;)
    {
        SuspendPoint();
        int which = platform::Semaphore::WaitAny(signals, 2);
        if (which == 0)
        {
            NMessage message = m_messages.Pop();
            if (message.found && message.msg == NMessageMgr::kQuitMessage)
                return 0;
            continue;
        }
        if (which != 1)
            continue;
        NAsyncWorkPtr work = m_requests->Pop();
        if (!work)
            continue;
        const int32_t key1 = work->GetKey1();
        const int32_t key2 = work->GetKey2();
        bool again = false;
        try
        {
            again = work->Run();
        }
        catch (...)
        {
            // A failing work is finished, not retried: its completion sees its own state.
            again = false;
        }
        if (again)
            m_requests->PushFront(std::move(work));
        else
            m_responses->Push(std::move(work));
        m_requests->Done(key1, key2);
    }
}
