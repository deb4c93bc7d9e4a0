#pragma once

#include "tests/support/ScopedTempFolder.h"

#include <functional>
#include <set>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// How a child process starts (ChildProcess).
struct ChildSetup
{
    // What the failure messages call the child; the program's name by default.
    std::string name;
    // The child's working folder; empty: the test's own.
    std::string folder;
    // Variables set for the child; an empty value takes the variable out.
    std::vector<std::pair<std::string, std::string>> environment;
    // Files the child's standard output and error are appended to; empty: the test's own.
    std::string output;
    std::string error;
    // Standard input from /dev/null in place of the test's.
    bool noInput = false;
};

// A child process a test starts: a forked copy of the test program running a body, another
// program, or this test program again running some of its tests. Every test starts its
// children through this class, so that how each one ended is checked: once the child has
// ended (seen by Running, Wait, Stop or the destructor), a sanitizer report it or a program
// it started wrote (ChildReports), or an end by a signal the test did not send or expect,
// fails the running test with the report in the message. A report written before the
// test's own signal counts all the same.
class ChildProcess
{
public:
    using Setup = ChildSetup;

    // How long a child stopped while it writes a sanitizer report is given to finish it.
    static constexpr int kReportSeconds = 120;

    ChildProcess() = default;
    // Stops a child still running (Stop) and checks how it ended.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs body in a forked child, which ends with the code body returns (without the
    // program's exit handlers). False when no child could be made.
    bool Fork(const std::function<int()>& body, const Setup& setup = {});
    // Starts the program (argv[0], a path) with the arguments.
    bool Exec(const std::vector<std::string>& argv, const Setup& setup = {});
    // Starts this test program again with only the tests of the gtest filter.
    bool ExecTests(const std::string& filter, const Setup& setup = {});

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }

    // In a forked child: sends bytes to the test, which reads them with Answer.
    bool Tell(const void* bytes, size_t size) const;
    bool Tell(const std::string& text) const { return Tell(text.data(), text.size()); }
    // What the forked child told, read until it closed its side (it ended) or the time ran out.
    std::string Answer(int seconds = 600);

    // False once the child has ended (or never started).
    bool Running();
    // Waits up to the time for the child to end; true when it has.
    bool Wait(int seconds);
    // Ends the child on purpose: SIGTERM, and SIGKILL when it has not ended after the grace
    // (or, once it has begun a sanitizer report, after kReportSeconds more).
    void Stop(int graceSeconds = 5);
    // Ends it at once, with SIGKILL.
    void Kill();
    // Sends a signal on purpose: an end by it is no failure.
    void Signal(int signal);
    // The child is meant to end by this signal (a test of what a crash leaves).
    void ExpectSignal(int signal) { m_meant.insert(signal); }

    // The wait status of the ended child; 0 before.
    int Status() const { return m_status; }
    // The exit code, 128 + the signal for a child a signal ended, -1 while it runs.
    int ExitCode() const;
    bool ExitedWith(int code) const { return m_reaped && ExitCode() == code; }
    // How it ended, in words: "exit code 3", "signal 11", "still running".
    std::string Ending() const;
    // The sanitizer reports of the child and of the programs it started, so far.
    std::string Reports() const;

private:
    bool Prepare(const Setup& setup, const std::string& name);
    bool Reap(bool block);
    void Check();

    ScopedTempFolder m_reports;
    std::string m_name;
    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_status = 0;
    std::set<int> m_meant;
    int m_tellFd = -1;
    int m_answerFd = -1;
};
