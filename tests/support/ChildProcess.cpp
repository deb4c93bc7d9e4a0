#include "tests/support/ChildProcess.h"

#include "tests/support/ChildReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{

int OpenForAppend(const std::string& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// In the child, before its body or program: the folder and the standard streams the setup
// asks for. False when one cannot be had.
bool TakeSetup(const ChildProcess::Setup& setup)
{
    if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0)
        return false;
    const std::pair<const std::string*, int> streams[] = {{&setup.output, 1}, {&setup.error, 2}};
    for (const auto& [path, target] : streams)
    {
        if (path->empty())
            continue;
        const int fd = OpenForAppend(*path);
        if (fd < 0 || dup2(fd, target) < 0)
            return false;
    }
    if (setup.noInput)
    {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0 || dup2(fd, 0) < 0)
            return false;
    }
    return true;
}

// In the child: it ends with the test program however that ends, SIGKILL too, so no
// child (and no virtual display) is left running behind a killed test. The signal comes
// when the thread that made the child ends; the tests make their children on the thread
// that runs them. A program the child runs keeps the signal.
void EndWithTheTestProgram(pid_t testProgram)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program ended between the fork and the call: nobody would send the signal.
    if (getppid() != testProgram)
        _exit(127);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ChildProcess::~ChildProcess()
{
    Stop();
    for (const int fd : {m_tellFd, m_answerFd})
        if (fd >= 0)
            close(fd);
}

bool ChildProcess::Prepare(const Setup& setup, const std::string& name)
{
    if (m_pid > 0)
        return false;
    m_name = setup.name.empty() ? name : setup.name;
    // What the test and the child wrote so far reaches its files once, not once from each.
    std::fflush(nullptr);
    return true;
}

bool ChildProcess::Fork(const std::function<int()>& body, const Setup& setup)
{
    int fds[2];
    if (!Prepare(setup, "the forked child") || pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const pid_t testProgram = getpid();
    const pid_t pid = fork();
    if (pid == 0)
    {
        EndWithTheTestProgram(testProgram);
        close(fds[0]);
        m_tellFd = fds[1];
        ChildReports::PointThisChildAt(m_reports.Path());
        for (const auto& [name, value] : setup.environment)
        {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        int code = 126;
        // An exception leaves the child here: past the body it would run the rest of the
        // test program a second time.
        try
        {
            if (TakeSetup(setup))
                code = body();
        }
        catch (...)
        {
            code = 125;
        }
        std::fflush(nullptr);
        _exit(code);
    }
    close(fds[1]);
    if (pid < 0)
    {
        close(fds[0]);
        return false;
    }
    m_answerFd = fds[0];
    m_pid = pid;
    return true;
}

bool ChildProcess::Exec(const std::vector<std::string>& argv, const Setup& setup)
{
    if (argv.empty() || !Prepare(setup, NameOf(argv[0])))
        return false;
    // Everything the child needs is made before the fork: a child of a threaded test
    // program takes no lock between the fork and the program's start.
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    for (const auto& variable : setup.environment)
    {
        const std::string prefix = variable.first + "=";
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&prefix](const std::string& entry)
                                     { return entry.rfind(prefix, 0) == 0; }),
                      entries.end());
        if (!variable.second.empty())
            entries.push_back(prefix + variable.second);
    }
    entries = ChildReports::Environment(std::move(entries), m_reports.Path());
    std::vector<char*> args, env;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : entries)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    const pid_t testProgram = getpid();
    const pid_t pid = fork();
    if (pid == 0)
    {
        EndWithTheTestProgram(testProgram);
        if (TakeSetup(setup))
            execve(args[0], args.data(), env.data());
        _exit(127);
    }
    m_pid = pid;
    return pid > 0;
}

bool ChildProcess::ExecTests(const std::string& filter, const Setup& setup)
{
    Setup named = setup;
    if (named.name.empty())
        named.name = "the test program running " + filter;
    return Exec({"/proc/self/exe", "--gtest_filter=" + filter}, named);
}

bool ChildProcess::Tell(const void* bytes, size_t size) const
{
    const auto* at = static_cast<const uint8_t*>(bytes);
    while (size > 0)
    {
        const ssize_t n = write(m_tellFd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string ChildProcess::Answer(int seconds)
{
    std::string out;
    if (m_answerFd < 0)
        return out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        pollfd p{m_answerFd, POLLIN, 0};
        if (left <= 0)
            return out;
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return out;
        char chunk[4096];
        const ssize_t n = read(m_answerFd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(chunk, static_cast<size_t>(n));
    }
    close(m_answerFd);
    m_answerFd = -1;
    return out;
}

bool ChildProcess::Reap(bool block)
{
    if (m_pid <= 0 || m_reaped)
        return m_reaped;
    int status = 0;
    pid_t got;
    do
        got = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got != m_pid)
        return false;
    m_reaped = true;
    m_status = status;
    Check();
    return true;
}

bool ChildProcess::Running()
{
    return m_pid > 0 && !Reap(false);
}

bool ChildProcess::Wait(int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return m_pid > 0 && !Running();
}

void ChildProcess::Stop(int graceSeconds)
{
    if (!Running())
        return;
    Signal(SIGTERM);
    // A child that has begun a sanitizer report is given the time to finish it: naming the
    // frames of its stacks takes a while in a large program on a busy machine.
    if (!Wait(graceSeconds) && !(ChildReports::HoldsFault(Reports()) && Wait(kReportSeconds)))
        Kill();
}

void ChildProcess::Kill()
{
    if (!Running())
        return;
    Signal(SIGKILL);
    Reap(true);
}

void ChildProcess::Signal(int signal)
{
    if (m_pid <= 0 || m_reaped)
        return;
    m_meant.insert(signal);
    kill(m_pid, signal);
}

int ChildProcess::ExitCode() const
{
    if (!m_reaped)
        return -1;
    if (WIFEXITED(m_status))
        return WEXITSTATUS(m_status);
    return WIFSIGNALED(m_status) ? 128 + WTERMSIG(m_status) : -1;
}

std::string ChildProcess::Ending() const
{
    if (m_pid <= 0)
        return "never started";
    if (!m_reaped)
        return "still running";
    if (WIFSIGNALED(m_status))
        return "signal " + std::to_string(WTERMSIG(m_status)) + " (" + strsignal(WTERMSIG(m_status)) + ")";
    return "exit code " + std::to_string(ExitCode());
}

std::string ChildProcess::Reports() const
{
    return ChildReports::Read(m_reports.Path());
}

void ChildProcess::Check()
{
    const std::string reports = Reports();
    const bool fault = ChildReports::HoldsFault(reports);
    const bool unmeant = WIFSIGNALED(m_status) && m_meant.count(WTERMSIG(m_status)) == 0;
    if (fault)
        ADD_FAILURE() << m_name << " (process " << m_pid << ", ended by " << Ending()
                      << ") wrote a sanitizer report:\n"
                      << reports;
    else if (unmeant)
        ADD_FAILURE() << m_name << " (process " << m_pid << ") ended by " << Ending()
                      << ", which the test neither sent nor expected\n"
                      << reports;
}
