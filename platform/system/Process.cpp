#include "platform/system/Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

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
        // the parent's crash handlers reporting a crash of the program.
        close(fds[0]);
        for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP})
            std::signal(sig, SIG_DFL);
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
