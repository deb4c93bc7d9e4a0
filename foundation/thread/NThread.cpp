#include "foundation/thread/NThread.h"

#include "platform/thread/ThreadName.h"

#include <system_error>

namespace
{

std::atomic<uint32_t> g_lastThreadId{0};

} // namespace

NThread::NThread(std::string name) : m_name(std::move(name)) {}

NThread::~NThread()
{
    // A derived class that skipped StopAndWait leaves a body that may still run; waiting
    // for it is the only choice that does not free memory under it.
    Collect();
}

bool NThread::Start()
{
    if (m_handle.joinable() || m_state.load() != kNone)
        return false;
    {
        std::lock_guard<std::mutex> guard(m_pauseLock);
        m_paused = false;
    }
    // Recorded before the body can run, so a body that returns at once leaves state 3.
    m_state.store(kRunning);
    m_threadId = g_lastThreadId.fetch_add(1) + 1;
    try
    {
        m_handle = std::thread(&NThread::ThreadEntry, this);
    }
    catch (const std::system_error&)
    {
        m_state.store(kNone);
        m_threadId = 0;
        return false;
    }
    return true;
}

void NThread::ThreadEntry(NThread* self)
{
    SetThreadName(self->m_name.c_str());
    self->m_exitCode.store(self->Run());
    self->m_state.store(kFinished);
}

void NThread::StopAndWait()
{
    int state = m_state.load();
    if (state == kNone)
        return;
    if (state == kSuspended)
        Resume();
    if (state != kFinished)
        Stop();
    Collect();
}

void NThread::Collect()
{
    if (m_handle.joinable())
    {
        {
            std::lock_guard<std::mutex> guard(m_pauseLock);
            m_paused = false;
        }
        m_pauseCv.notify_all();
        m_handle.join();
    }
    m_state.store(kNone);
}

void NThread::Resume()
{
    int expected = kSuspended;
    if (!m_state.compare_exchange_strong(expected, kRunning))
        return;
    {
        std::lock_guard<std::mutex> guard(m_pauseLock);
        m_paused = false;
    }
    m_pauseCv.notify_all();
}

void NThread::Suspend()
{
    std::lock_guard<std::mutex> guard(m_pauseLock);
    int expected = kRunning;
    if (m_state.compare_exchange_strong(expected, kSuspended))
        m_paused = true;
}

void NThread::SuspendPoint()
{
    std::unique_lock<std::mutex> guard(m_pauseLock);
    m_pauseCv.wait(guard, [this] { return !m_paused; });
}

void NThread::SetThreadName(const char* name)
{
    if (name)
        platform::SetCurrentThreadName(name);
}
