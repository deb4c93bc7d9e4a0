#include "platform/system/Shell.h"
#include "platform/system/Process.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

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
    platform::Shell::SetOpenerForTest(
        [&](const std::string& u)
        {
            opened.push_back(u);
            return true;
        });
    ScopeExit restoreOpener([] { platform::Shell::SetOpenerForTest(nullptr); });
    EXPECT_FALSE(platform::Shell::OpenUrl("ftp://x.org"));
    EXPECT_TRUE(platform::Shell::OpenUrl("https://x.org"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://x.org");
}

TEST(Process, ArgumentsReachTheProgramUnchangedAndNeverThroughAShell)
{
    // A shell would expand the $ and run the second command; exec passes it as text.
    EXPECT_EQ(platform::Process::Run("/bin/sh",
                                     {"-c", "test \"$1\" = '$(exit 7); exit 9'", "sh", "$(exit 7); exit 9"}),
              0);
    EXPECT_EQ(platform::Process::Run("/bin/sh", {"-c", "exit 3"}), 3);
    EXPECT_EQ(platform::Process::Spawn("/nonexistent/program", {}), -1);
    EXPECT_EQ(platform::Process::Wait(-1), -1);
}

TEST(Process, WaitGivesUpAtItsTimeOut)
{
    const int pid = platform::Process::Spawn("/bin/sleep", {"5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(platform::Process::Wait(pid, 20), -1);
    EXPECT_EQ(platform::Process::Run("/bin/kill", {std::to_string(pid)}), 0);
    EXPECT_EQ(platform::Process::Wait(pid), 128 + 15);
}

TEST(Process, ExecutablePathNamesThisProgramsOwnFile)
{
    const std::string path = platform::Process::ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(path.substr(path.rfind('/') + 1), "platform_tests");
}

TEST(Process, IsolatedWorkBringsBackItsBytesAndItsCrashOrHangEndsOnlyTheChild)
{
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(platform::Process::RunIsolated(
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
        EXPECT_FALSE(platform::Process::RunIsolated(c.work, 200000, timeoutMs, out, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}
