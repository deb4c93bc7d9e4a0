#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform
{

// A work run in a child process of its own, for calls into libraries that do not check
// their input: a crash, a wild write or a hang there ends only the child. The work
// fills bytes that come back through a pipe. The caller polls the run, waiting as long as
// it can spare each time, so that a thread that may not wait (the frame's) can start one;
// a child still running when the run goes is killed.
class IsolatedRun
{
public:
    enum class State
    {
        Running,
        Done,
        Failed,
    };

    // Starts work in a child at once. It is Failed from the start when no pipe or child
    // process can be had (NotStarted).
    IsolatedRun(const std::function<bool(std::vector<uint8_t>&)>& work, size_t maxBytes, int timeoutMs);
    ~IsolatedRun();
    IsolatedRun(const IsolatedRun&) = delete;
    IsolatedRun& operator=(const IsolatedRun&) = delete;

    // Takes what the child sent, waiting at most waitMs (less when the run's own time
    // ends first). Done when work returned true and its bytes, at most maxBytes, arrived
    // within timeoutMs of the start; Failed with the reason in Error() otherwise.
    State Poll(int waitMs);
    State GetState() const { return m_state; }
    // Failed because the system had no descriptor or process to spare: the work was never
    // tried, and a later run may well succeed.
    bool NotStarted() const { return m_notStarted; }
    const std::string& Error() const { return m_error; }
    // The child's bytes once Done.
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    State Fail(const std::string& error);
    // Reads what the pipe holds; false when it has ended (the child closed it) or failed.
    bool ReadSome(bool& ended);
    void Reap(bool kill);

    int m_pid = -1;
    int m_fd = -1;
    size_t m_maxBytes = 0;
    int m_timeoutMs = 0;
    std::chrono::steady_clock::time_point m_deadline;
    State m_state = State::Running;
    bool m_notStarted = false;
    bool m_pipeEnded = false;
    std::string m_error;
    std::vector<uint8_t> m_bytes;
};

} // namespace platform
