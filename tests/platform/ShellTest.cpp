#include "platform/system/Process.h"
#include "platform/system/Shell.h"
#include "tests/support/ScopeExit.h"

#include <gtest/gtest.h>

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
