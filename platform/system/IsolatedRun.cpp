#include "platform/system/IsolatedRun.h"

#include "platform/system/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

// Set by AddressSanitizer builds (and by the fuzzing engine through it): called when the
// sanitizer ends the process on a fault it found. Absent in other builds.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace platform
{

namespace
{

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A forked child keeps every handler of the parent: a crash reporter, a sanitizer's death
// callback or a fuzzing engine's interrupt handler would report the child's end as the
// parent's own (a crash file, statistics, a run counted twice). The child drops them all, so
// a fault or a signal simply ends it and the parent only sees how it ended.
void LeaveParentHandlers()
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (sig != SIGKILL && sig != SIGSTOP)
            std::signal(sig, SIG_DFL);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
    // A dying child leaves no core file behind either.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

// Room for the work's own allocations on top of the answer it builds.
constexpr uint64_t kChildMemoryBudget = uint64_t{512} << 20;

// Caps the child's address space a little above what it holds at the fork, so a wild size
// in the library it calls fails there as an allocation instead of taking the machine's
// memory (or a fuzzing engine's malloc limit, whose handler would report it as the
// parent's). Only /proc and system calls: the child of a threaded parent may take no lock.
void LimitChildMemory(size_t maxBytes)
{
    const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char text[64] = {};
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    uint64_t pages = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + static_cast<uint64_t>(text[i] - '0');
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages == 0 || pageSize <= 0)
        return;
    const uint64_t limit = pages * static_cast<uint64_t>(pageSize) + kChildMemoryBudget + 2 * uint64_t{maxBytes};
    const rlimit space{limit, limit};
    setrlimit(RLIMIT_AS, &space);
}

} // namespace

IsolatedRun::IsolatedRun(const std::function<bool(std::vector<uint8_t>&)>& work, size_t maxBytes, int timeoutMs)
    : m_maxBytes(maxBytes), m_timeoutMs(timeoutMs),
      m_deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        m_notStarted = true;
        Fail("no pipe for the child process");
        return;
    }
    const pid_t pid = fork();
    if (pid < 0)
    {
        close(fds[0]);
        close(fds[1]);
        m_notStarted = true;
        Fail("the child process cannot be started");
        return;
    }
    if (pid == 0)
    {
        // The child runs work and leaves through _exit, so none of the parent's exit
        // handlers or buffered output runs twice; a fault in it ends it at once, without
        // the parent's crash handlers reporting a crash of the program or counting it.
        close(fds[0]);
        LeaveParentHandlers();
        LimitChildMemory(maxBytes);
        std::vector<uint8_t> bytes;
        const bool done = work(bytes);
        const bool sent = done && WriteAll(fds[1], bytes.data(), bytes.size());
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    m_pid = pid;
    m_fd = fds[0];
}

IsolatedRun::~IsolatedRun()
{
    if (m_fd >= 0)
        close(m_fd);
    Reap(true);
}

void IsolatedRun::Reap(bool kill)
{
    if (m_pid <= 0)
        return;
    if (kill)
        ::kill(m_pid, SIGKILL);
    Process::Wait(m_pid);
    m_pid = -1;
}

IsolatedRun::State IsolatedRun::Fail(const std::string& error)
{
    m_state = State::Failed;
    m_error = error;
    m_bytes.clear();
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    Reap(true);
    return m_state;
}

bool IsolatedRun::ReadSome(bool& ended)
{
    uint8_t chunk[65536];
    for (;;)
    {
        const ssize_t n = read(m_fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            Fail("its output could not be read");
            return false;
        }
        ended = n == 0;
        if (static_cast<size_t>(n) > m_maxBytes - m_bytes.size())
        {
            Fail("it gave more than " + std::to_string(m_maxBytes) + " bytes");
            return false;
        }
        m_bytes.insert(m_bytes.end(), chunk, chunk + n);
        return true;
    }
}

IsolatedRun::State IsolatedRun::Poll(int waitMs)
{
    using Clock = std::chrono::steady_clock;
    if (m_state != State::Running)
        return m_state;
    const auto until = std::min(Clock::now() + std::chrono::milliseconds(std::max(waitMs, 0)), m_deadline);
    for (;;)
    {
        const auto left = std::max<int64_t>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
        if (!m_pipeEnded)
        {
            // What the pipe holds is taken whatever the time left: only a wait ends a poll.
            pollfd p{m_fd, POLLIN, 0};
            const int ready = poll(&p, 1, static_cast<int>(left));
            if (ready < 0 && errno != EINTR)
                return Fail("its output could not be read");
            if (ready > 0)
            {
                if (!ReadSome(m_pipeEnded))
                    return m_state;
                continue;
            }
        }
        else
        {
            // The child closed its end: it is ending, and how it ended decides.
            const int code = Process::Wait(m_pid, 0);
            if (code >= 0)
            {
                m_pid = -1;
                if (code != 0)
                    return Fail(code > 128 ? "it stopped on signal " + std::to_string(code - 128) : "it failed");
                close(m_fd);
                m_fd = -1;
                m_state = State::Done;
                return m_state;
            }
            if (left > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (Clock::now() >= m_deadline)
            return Fail("it took longer than " + std::to_string(m_timeoutMs) + " ms");
        if (Clock::now() >= until)
            return m_state;
    }
}

} // namespace platform
