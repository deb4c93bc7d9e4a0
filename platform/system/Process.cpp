#include "platform/system/Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// Set by AddressSanitizer builds (and by the fuzzing engine through it): called when the
// sanitizer ends the process on a fault it found. Absent in other builds.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace platform
{

int Process::Spawn(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    // A program named without a folder is looked up on the PATH; one with a folder is
    // taken as it stands.
    const bool searchPath = program.find('/') == std::string::npos;
    const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                              : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

namespace
{

int ExitCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

int Process::Wait(int pid, int timeoutMs)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    if (timeoutMs < 0)
    {
        pid_t r;
        do
            r = waitpid(pid, &status, 0);
        while (r < 0 && errno == EINTR);
        return r == pid ? ExitCode(status) : -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return ExitCode(status);
        if (r < 0 && errno != EINTR)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int Process::Run(const std::string& program, const std::vector<std::string>& args)
{
    return Wait(Spawn(program, args));
}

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

// Reads the child's bytes until it closes its end. Returns false with the reason when the
// time runs out or more than maxBytes arrive.
bool ReadAll(int fd, size_t maxBytes, int timeoutMs, std::vector<uint8_t>& out, std::string& error)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    uint8_t chunk[65536];
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0)
        {
            error = "it took longer than " + std::to_string(timeoutMs) + " ms";
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
        {
            error = "its output could not be read";
            return false;
        }
        if (ready == 0)
            continue;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            error = "its output could not be read";
            return false;
        }
        if (n == 0)
            return true;
        if (static_cast<size_t>(n) > maxBytes - out.size())
        {
            error = "it gave more than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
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

bool Process::RunIsolated(const std::function<bool(std::vector<uint8_t>&)>& work, size_t maxBytes,
                          int timeoutMs, std::vector<uint8_t>& out, std::string& error)
{
    out.clear();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        error = "no pipe for the child process";
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0)
    {
        close(fds[0]);
        close(fds[1]);
        error = "the child process cannot be started";
        return false;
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
    const bool read = ReadAll(fds[0], maxBytes, timeoutMs, out, error);
    close(fds[0]);
    if (!read)
        kill(pid, SIGKILL);
    const int code = Wait(pid);
    if (!read)
    {
        out.clear();
        return false;
    }
    if (code != 0)
    {
        out.clear();
        error = code > 128 ? "it stopped on signal " + std::to_string(code - 128) : "it failed";
        return false;
    }
    return true;
}

std::string Process::ExecutablePath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

} // namespace platform
