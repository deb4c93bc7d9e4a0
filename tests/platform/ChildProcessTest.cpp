// The harness every test starts its child processes through: a child that faults or dies
// by a signal fails the test that started it, with the sanitizer's report in the message,
// while a child that ends well, or by a signal the test sent or expected, does not.
#include "tests/support/ChildProcess.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKARIS_TEST_ASAN 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define VELKARIS_TEST_ASAN 1
#endif

// Reads memory after freeing it, as the golden clients' shutdown once did with a freed script.
int ReadFreedMemory()
{
    int* volatile freed = new int(7);
    delete freed;
    return *freed == 7 ? 3 : 4;
}

int DieBySignal()
{
    std::signal(SIGUSR1, SIG_DFL);
    std::raise(SIGUSR1);
    return 0;
}

// Runs body in a child to its end; the failures the harness reports meanwhile are
// gathered rather than failing this test.
std::string FailuresOfAChildRunning(int (*body)())
{
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter gather(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ChildProcess child;
        ChildProcess::Setup setup;
        setup.name = "the faulting child";
        if (child.Fork(body, setup))
            child.Wait(ChildProcess::kReportSeconds);
    }
    std::string out;
    for (int i = 0; i < failures.size(); ++i)
        out += std::string(failures.GetTestPartResult(i).message()) + "\n";
    return out;
}

TEST(ChildProcess, AChildThatReadsFreedMemoryFailsTheTestWithItsReport)
{
#ifndef VELKARIS_TEST_ASAN
    GTEST_SKIP() << "no AddressSanitizer in this build";
#endif
    const std::string failures = FailuresOfAChildRunning(ReadFreedMemory);
    EXPECT_NE(failures.find("the faulting child"), std::string::npos) << failures;
    EXPECT_NE(failures.find("wrote a sanitizer report"), std::string::npos) << failures;
    EXPECT_NE(failures.find("ERROR: AddressSanitizer: heap-use-after-free"), std::string::npos) << failures;
}

TEST(ChildProcess, AChildASignalEndsFailsTheTestUnlessTheTestSentOrExpectedIt)
{
    const std::string failures = FailuresOfAChildRunning(DieBySignal);
    EXPECT_NE(failures.find("the faulting child"), std::string::npos) << failures;
    EXPECT_NE(failures.find("ended by signal " + std::to_string(SIGUSR1)), std::string::npos) << failures;

    // Sent by the test: no failure.
    ChildProcess stopped;
    ASSERT_TRUE(stopped.Fork(
        []
        {
            for (;;)
                pause();
            return 0;
        }));
    stopped.Stop();
    EXPECT_FALSE(stopped.Running());
    EXPECT_EQ(stopped.ExitCode(), 128 + SIGTERM) << stopped.Ending();

    // Expected by the test: no failure either.
    ChildProcess expected;
    expected.ExpectSignal(SIGUSR1);
    ASSERT_TRUE(expected.Fork(DieBySignal));
    EXPECT_TRUE(expected.Wait(60));
    EXPECT_EQ(expected.ExitCode(), 128 + SIGUSR1) << expected.Ending();
}

TEST(ChildProcess, AChildThatEndsWellTellsItsAnswerAndFailsNothing)
{
    ChildProcess child;
    ASSERT_TRUE(child.Fork([&child] { return child.Tell("answer") ? 5 : 1; }));
    EXPECT_EQ(child.Answer(), "answer");
    EXPECT_TRUE(child.Wait(60));
    EXPECT_TRUE(child.ExitedWith(5)) << child.Ending();
    EXPECT_EQ(child.Reports(), "");
}

// True once the process has ended: gone, or ended and not yet reaped.
bool Ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const size_t name = line.rfind(')');
    return name == std::string::npos || name + 2 >= line.size() || line[name + 2] == 'Z';
}

// A test program killed with SIGKILL takes its children with it: a forked one and a
// program it started (as a virtual display is started) both end.
TEST(ChildProcess, ChildrenEndWithATestProgramKilledBySigkill)
{
    // The children's ids come in a file: a pipe would stay open in the forked child.
    ScopedTempFolder folder;
    const std::string told = folder / "children";
    ChildProcess program;
    ChildProcess::Setup setup;
    setup.name = "the test program";
    ASSERT_TRUE(program.Fork(
        [&told]
        {
            // Left behind on purpose: the program is killed before it could stop them.
            auto* forked = new ChildProcess;
            auto* started = new ChildProcess;
            const bool made = forked->Fork(
                                  []
                                  {
                                      for (;;)
                                          pause();
                                      return 0;
                                  }) &&
                              started->Exec({"/bin/sleep", "600"});
            if (!made)
                return 1;
            {
                std::ofstream out(told + ".part");
                out << forked->Pid() << " " << started->Pid() << "\n";
            }
            if (std::rename((told + ".part").c_str(), told.c_str()) != 0)
                return 1;
            for (;;)
                pause();
            return 0;
        },
        setup));
    std::vector<pid_t> children;
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            std::ifstream in(told);
            children.clear();
            for (pid_t pid = 0; in >> pid;)
                children.push_back(pid);
            return children.size() == 2;
        }));
    program.Kill();
    EXPECT_TRUE(program.Wait(60));
    for (const pid_t child : children)
    {
        EXPECT_TRUE(WaitUntil([child] { return Ended(child); })) << "child " << child << " still runs";
        if (!Ended(child))
            kill(child, SIGKILL);
    }
}

} // namespace
