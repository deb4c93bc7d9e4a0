#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Base of the library's threads. States: 0 none, 1 running, 2 suspended, 3 finished (the
// body has returned but the thread was not yet collected).
//
// StopAndWait asks the body to end and always joins it, so a thread object is never
// freed while its body still runs. Derived classes must call StopAndWait in their own
// destructor: by the time this base destructor runs, their Stop is gone.
class NThread
{
public:
    enum State
    {
        kNone = 0,
        kRunning = 1,
        kSuspended = 2,
        kFinished = 3,
    };

    explicit NThread(std::string name);
    virtual ~NThread();
    NThread(const NThread&) = delete;
    NThread& operator=(const NThread&) = delete;

    // false when a thread is held or the state is not 0, or the thread cannot be created.
    bool Start();
    void StopAndWait();
    // Suspension is cooperative: a suspended body pauses at its next SuspendPoint.
    void Resume();
    void Suspend();

    int GetState() const { return m_state.load(); }
    uint32_t GetThreadId() const { return m_threadId; }
    unsigned GetExitCode() const { return m_exitCode.load(); }
    bool IsValid() const { return m_valid; }
    const std::string& GetName() const { return m_name; }

    // Names the calling thread for debuggers.
    static void SetThreadName(const char* name);

    // The body; its result is the thread's exit code.
    virtual unsigned Run() = 0;
    // Asks a running body to return. Called by the thread that wants it to end; must not
    // wait.
    virtual void Stop() = 0;

protected:
    // Bodies call this where pausing is safe; it returns once the thread is not suspended.
    void SuspendPoint();

private:
    static void ThreadEntry(NThread* self);
    void Collect();

    std::atomic<int> m_state{kNone};
    std::thread m_handle;
    std::string m_name;
    uint32_t m_threadId = 0;
    std::atomic<unsigned> m_exitCode{0};
    bool m_valid = true;

    std::mutex m_pauseLock;
    std::condition_variable m_pauseCv;
    bool m_paused = false; // guarded by m_pauseLock
};
