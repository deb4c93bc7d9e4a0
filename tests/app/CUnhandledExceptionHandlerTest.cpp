#include "app/CUnhandledExceptionHandler.h"
#include "foundation/shell/AppGlobals.h"

#include "platform/system/CrashHandler.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

// An unmapped page just above address 0 (not null itself, which the sanitizers trap).
volatile uintptr_t g_badAddress = 64;

[[noreturn]] void Fault()
{
    *reinterpret_cast<volatile int*>(g_badAddress) = 1;
    _exit(0); // not reached
}

} // namespace

TEST(CrashHandler, AppendsNeverRunPastTheBuffer)
{
    char buf[8] = "";
    platform::CrashHandler::Append(buf, sizeof buf, "abcdefghijkl");
    EXPECT_STREQ(buf, "abcdefg");
    platform::CrashHandler::Append(buf, sizeof buf, "more");
    EXPECT_STREQ(buf, "abcdefg");
    char hex[32] = "";
    platform::CrashHandler::AppendHex(hex, sizeof hex, 0xBEEF, 8);
    platform::CrashHandler::Append(hex, sizeof hex, " ");
    platform::CrashHandler::AppendDec(hex, sizeof hex, -42);
    EXPECT_STREQ(hex, "0000BEEF -42");
}

TEST(CrashHandler, SecondInstallFails)
{
    ASSERT_TRUE(CUnhandledExceptionHandler::Install(nullptr));
    EXPECT_FALSE(CUnhandledExceptionHandler::Install(nullptr));
    CUnhandledExceptionHandler::Remove();
    // Removed, the handler can be installed again.
    EXPECT_TRUE(CUnhandledExceptionHandler::Install(nullptr));
    CUnhandledExceptionHandler::Remove();
}

TEST(CrashHandler, FaultingChildWritesAPrivateReport)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vk_crash_" + std::to_string(getpid()));
    fs::create_directories(dir);
    ScopeExit removeDir([&dir] { fs::remove_all(dir); });
    ScopedRestore currentDirectory(g_currentDirectory, dir.string());
    const std::string reportPath = CUnhandledExceptionHandler::ReportPath();

    ChildProcess child;
    child.ExpectSignal(SIGSEGV);
    ASSERT_TRUE(child.Fork(
        []
        {
            if (!CUnhandledExceptionHandler::Install(nullptr))
                return 3;
            std::strcpy(g_crashJobName, "Swordsman");
            std::strcpy(g_crashMapName, "varnholt");
            g_crashInGameMode = 1;
            g_crashPlayerX = 150;
            g_crashPlayerY = 99;
            g_effectLaunchInfo[0] = 0x1234;
            g_drawSourceFile = "d:\\src\\renderer\\Surface.cpp";
            g_drawSourceLine = 321;
            Fault();
        }));
    ASSERT_TRUE(child.Wait(600));
    EXPECT_EQ(child.ExitCode(), 128 + SIGSEGV) << child.Ending();

    struct stat st{};
    ASSERT_EQ(stat(reportPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(reportPath);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string report = ss.str();
    EXPECT_NE(report.find("Module Name: "), std::string::npos);
    EXPECT_NE(report.find("Exception Type: 0x0000000B"), std::string::npos);
    EXPECT_NE(report.find("rip: 0x"), std::string::npos);
    EXPECT_NE(report.find("\r\nLaunch Info \r\n1234 0000 "), std::string::npos);
    EXPECT_NE(report.find("\r\nJob : Swordsman\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\nvarnholt 150 99\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\nSurface.cpp 321\r\n"), std::string::npos);
    EXPECT_EQ(report.find("stack "), std::string::npos);
}

namespace
{

std::atomic<int> g_firstInHandler{0};

// Runs inside the first thread's report: lets the second thread fault, then gives it
// time to reach the handler before the report is finished.
void LetTheSecondFault(char* buffer, size_t capacity)
{
    g_firstInHandler.store(1);
    const timespec pauseFor{0, 300 * 1000 * 1000};
    nanosleep(&pauseFor, nullptr);
    platform::CrashHandler::Append(buffer, capacity, "report finished\r\n");
}

} // namespace

// Two threads fault at once: the second waits for the report of the first, which is
// written whole before the process ends with the signal.
TEST(CrashHandler, ASecondFaultWaitsForTheReport)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vk_crash2_" + std::to_string(getpid()));
    fs::create_directories(dir);
    ScopeExit removeDir([&dir] { fs::remove_all(dir); });
    const std::string reportPath = (dir / "report.txt").string();

    ChildProcess child;
    child.ExpectSignal(SIGSEGV);
    ASSERT_TRUE(child.Fork(
        [&reportPath]
        {
            if (!platform::CrashHandler::Install(reportPath.c_str(), LetTheSecondFault, nullptr))
                return 3;
            std::thread second(
                []
                {
                    while (g_firstInHandler.load() == 0)
                        std::this_thread::yield();
                    Fault();
                });
            second.detach();
            Fault();
        }));
    ASSERT_TRUE(child.Wait(600));
    EXPECT_EQ(child.ExitCode(), 128 + SIGSEGV) << child.Ending();
    std::ifstream in(reportPath);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("report finished"), std::string::npos) << ss.str();
}
