#include "platform/system/Shell.h"
#include "platform/system/IsolatedRun.h"
#include "platform/system/Process.h"
#include "tests/support/ChildReports.h"
#include "tests/support/DescriptorsUsedUp.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ShellAccess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

// Present in AddressSanitizer builds only.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace
{

// Where the parent's handlers below note that they ran: the write end of a pipe.
int g_handlerRan = -1;

void NoteHandlerRan()
{
    const char mark = 'x';
    if (g_handlerRan >= 0)
        (void)!write(g_handlerRan, &mark, 1);
}

void NoteSignal(int)
{
    NoteHandlerRan();
}

void* volatile g_kept = nullptr;

// Runs the work to its end: true with its bytes in out, or false with the reason.
bool RunToEnd(const std::function<bool(std::vector<uint8_t>&)>& work, size_t maxBytes, int timeoutMs,
              std::vector<uint8_t>& out, std::string& error)
{
    platform::IsolatedRun run(work, maxBytes, timeoutMs);
    platform::IsolatedRun::State state = run.Poll(timeoutMs);
    while (state == platform::IsolatedRun::State::Running)
        state = run.Poll(timeoutMs);
    const bool done = state == platform::IsolatedRun::State::Done;
    out = run.Bytes();
    error = run.Error();
    return done;
}

} // namespace

TEST(Shell, OpensOnlyPlainWebAddresses)
{
    struct Case
    {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/page?a=1&b=2", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"C:\\Windows\\calc.exe", false},
        {"--help", false},
        {"https://x.org/a b", false},
        {"https://x.org/\nrm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Shell::IsOpenableUrl(c.url), c.ok) << c.url;

    std::vector<std::string> opened;
    TestAccess<platform::Shell>::SetOpener(
        [&](const std::string& u)
        {
            opened.push_back(u);
            return true;
        });
    ScopeExit restoreOpener([] { TestAccess<platform::Shell>::SetOpener(nullptr); });
    EXPECT_FALSE(platform::Shell::OpenUrl("ftp://x.org"));
    EXPECT_TRUE(platform::Shell::OpenUrl("https://x.org"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://x.org");
}

TEST(Process, ArgumentsReachTheProgramUnchangedAndNeverThroughAShell)
{
    // A shell would expand the $ and run the second command; exec passes it as text.
    using platform::Process;
    EXPECT_EQ(Process::Wait(Process::Spawn(
                  "/bin/sh", {"-c", "test \"$1\" = '$(exit 7); exit 9'", "sh", "$(exit 7); exit 9"})),
              0);
    EXPECT_EQ(Process::Wait(Process::Spawn("/bin/sh", {"-c", "exit 3"})), 3);
    EXPECT_EQ(platform::Process::Spawn("/nonexistent/program", {}), -1);
    EXPECT_EQ(platform::Process::Wait(-1), -1);
}

TEST(Process, WaitGivesUpAtItsTimeOut)
{
    const int pid = platform::Process::Spawn("/bin/sleep", {"5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(platform::Process::Wait(pid, 20), -1);
    EXPECT_EQ(platform::Process::Wait(platform::Process::Spawn("/bin/kill", {std::to_string(pid)})), 0);
    EXPECT_EQ(platform::Process::Wait(pid), 128 + 15);
}

TEST(Process, ExecutablePathNamesThisProgramsOwnFile)
{
    const std::string path = platform::Process::ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "platform_tests");
}

TEST(IsolatedRun, WorkBringsBackItsBytesAndItsCrashOrHangEndsOnlyTheChild)
{
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(RunToEnd(
        [](std::vector<uint8_t>& bytes)
        {
            bytes.assign(200000, 7);
            return true;
        },
        200000, 60000, out, error))
        << error;
    EXPECT_EQ(out, std::vector<uint8_t>(200000, 7));

    struct Case
    {
        const char* name;
        std::function<bool(std::vector<uint8_t>&)> work;
        const char* reason;
    };
    const Case failing[] = {
        {"crash",
         [](std::vector<uint8_t>&) -> bool
         {
             std::raise(SIGSEGV);
             return true;
         },
         "signal"},
        {"refused", [](std::vector<uint8_t>&) { return false; }, "failed"},
        {"too much",
         [](std::vector<uint8_t>& bytes)
         {
             bytes.assign(200001, 7);
             return true;
         },
         "more than 200000 bytes"},
        {"hang",
         [](std::vector<uint8_t>&)
         {
             for (;;)
                 pause();
             return true;
         },
         "longer than"},
    };
    for (const Case& c : failing)
    {
        out.assign(3, 1);
        const int timeoutMs = std::string(c.name) == "hang" ? 100 : 60000;
        EXPECT_FALSE(RunToEnd(c.work, 200000, timeoutMs, out, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

TEST(IsolatedRun, WorkEndsWithoutTheParentsHandlersAndWithinItsMemory)
{
    // The parent's handlers note into a pipe when they run; none of them may run for the
    // child's end, which would report the child's fault or signal as the parent's own.
    int marks[2];
    ASSERT_EQ(pipe2(marks, O_NONBLOCK | O_CLOEXEC), 0);
    g_handlerRan = marks[1];
    const auto oldTerm = std::signal(SIGTERM, NoteSignal);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(NoteHandlerRan);
    const ScopeExit restore(
        [&]
        {
            if (__sanitizer_set_death_callback)
                __sanitizer_set_death_callback(nullptr);
            std::signal(SIGTERM, oldTerm);
            g_handlerRan = -1;
            close(marks[0]);
            close(marks[1]);
        });

    struct Case
    {
        const char* name;
        std::function<bool(std::vector<uint8_t>&)> work;
        // What the sanitizer's report of the child's fault says; null: it writes none,
        // empty: it may write one.
        const char* report;
    };
    std::vector<Case> cases = {
        {"terminated",
         [](std::vector<uint8_t>&)
         {
             std::raise(SIGTERM);
             return true;
         },
         nullptr},
        // A wild size asks for more than any answer needs: it fails in the child.
        {"huge allocation",
         [](std::vector<uint8_t>&)
         {
             g_kept = std::malloc(size_t{3} << 30);
             return g_kept != nullptr;
         },
         // Reported, or answered with null, as the sanitizer's options say.
         ""},
    };
    // Only the sanitizer sees a read past a buffer, and it then ends the process through
    // its death callback.
    if (__sanitizer_set_death_callback)
        cases.push_back({"read past a buffer",
                         [](std::vector<uint8_t>& bytes)
                         {
                             std::vector<uint8_t> small(8, 1);
                             const uint8_t* volatile at = small.data();
                             bytes.assign(at, at + 9);
                             return true;
                         },
                         "heap-buffer-overflow"});
    for (const Case& c : cases)
    {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(RunToEnd(c.work, 1000, 60000, out, error)) << c.name;
        char mark = 0;
        EXPECT_EQ(read(marks[0], &mark, 1), -1) << c.name << ": a handler of the parent ran in the child";
        // The faults are the test's own: their reports are taken here, and reached the
        // test program (a fault of an isolated work in any other test fails that test).
        const std::string reports = ChildReports::TakeUnclaimed();
        if (!c.report)
            EXPECT_FALSE(ChildReports::HoldsFault(reports)) << c.name << ":\n" << reports;
        else
            EXPECT_NE(reports.find(c.report), std::string::npos) << c.name << ":\n" << reports;
    }
}

TEST(IsolatedRun, AHangingWorkIsPolledWithoutWaitingAndItsChildEndsWithTheRun)
{
    // The child tells its process id through a pipe of the test's, then hangs.
    int told[2];
    ASSERT_EQ(pipe2(told, O_CLOEXEC), 0);
    const ScopeExit closeTold(
        [&]
        {
            close(told[0]);
            close(told[1]);
        });
    pid_t child = 0;
    {
        platform::IsolatedRun run(
            [&told](std::vector<uint8_t>&)
            {
                const pid_t self = getpid();
                (void)!write(told[1], &self, sizeof self);
                for (;;)
                    pause();
                return true;
            },
            1000, 600000);
        ASSERT_EQ(read(told[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
        EXPECT_EQ(run.Poll(0), platform::IsolatedRun::State::Running);
        EXPECT_EQ(run.Poll(20), platform::IsolatedRun::State::Running);
        EXPECT_EQ(kill(child, 0), 0);
    }
    // Gone with its run: killed and reaped.
    EXPECT_EQ(kill(child, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(IsolatedRun, WithoutADescriptorToSpareTheWorkIsNotTriedAndSaysSo)
{
    {
        testsupport::DescriptorsUsedUp none;
        platform::IsolatedRun run([](std::vector<uint8_t>&) { return true; }, 1000, 60000);
        EXPECT_EQ(run.GetState(), platform::IsolatedRun::State::Failed);
        EXPECT_TRUE(run.NotStarted());
        EXPECT_NE(run.Error().find("no pipe"), std::string::npos) << run.Error();
    }
    // With descriptors again a run goes as ever.
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(RunToEnd([](std::vector<uint8_t>& bytes) { bytes = {1, 2}; return true; }, 10, 60000, out, error))
        << error;
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2}));
}
