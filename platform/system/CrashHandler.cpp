#include "platform/system/CrashHandler.h"
#include "platform/system/Process.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace platform
{

namespace
{

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr size_t kReportSize = 64 * 1024;
constexpr size_t kAltStackSize = 64 * 1024;
constexpr int kMaxFrames = 512;

bool g_installed = false;
char g_reportPath[4096];
char g_modulePath[4096];
char g_buildId[80];
char g_timeStamp[64];
uint32_t g_imageTime = 0;
CrashHandler::ExtraWriter g_extra = nullptr;
CrashHandler::Callback g_callback = nullptr;
struct sigaction g_previous[kSignalCount];
stack_t g_previousStack;
void* g_altStack = nullptr;
char g_report[kReportSize];
void* g_frames[kMaxFrames];

int FindBuildId(struct dl_phdr_info* info, size_t, void*)
{
    // The first object listed is the program itself.
    for (int i = 0; i < info->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE)
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
        const unsigned char* end = p + ph.p_memsz;
        while (p + 12 <= end)
        {
            uint32_t nameSize, descSize, type;
            std::memcpy(&nameSize, p, 4);
            std::memcpy(&descSize, p + 4, 4);
            std::memcpy(&type, p + 8, 4);
            const unsigned char* name = p + 12;
            const unsigned char* desc = name + ((nameSize + 3) & ~3u);
            if (desc + descSize > end)
                break;
            if (type == 3 /* NT_GNU_BUILD_ID */ && nameSize == 4 && std::memcmp(name, "GNU", 4) == 0)
            {
                static const char kHex[] = "0123456789abcdef";
                size_t n = 0;
                for (uint32_t k = 0; k < descSize && n + 2 < sizeof g_buildId; ++k)
                {
                    g_buildId[n++] = kHex[desc[k] >> 4];
                    g_buildId[n++] = kHex[desc[k] & 15];
                }
                g_buildId[n] = '\0';
                return 1;
            }
            p = desc + ((descSize + 3) & ~3u);
        }
    }
    return 1;
}

void AppendRegisters(char* r, const ucontext_t* uc)
{
#if defined(__x86_64__)
    const greg_t* g = uc->uc_mcontext.gregs;
    struct Pair
    {
        const char* a;
        int ia;
        const char* b;
        int ib;
    } pairs[] = {{"rax", REG_RAX, "rbx", REG_RBX}, {"rcx", REG_RCX, "rdx", REG_RDX}, {"rsi", REG_RSI, "rdi", REG_RDI},
                 {"rbp", REG_RBP, "rsp", REG_RSP}, {"r8", REG_R8, "r9", REG_R9},     {"r10", REG_R10, "r11", REG_R11},
                 {"r12", REG_R12, "r13", REG_R13}, {"r14", REG_R14, "r15", REG_R15}, {"rip", REG_RIP, "efl", REG_EFL}};
    for (const Pair& p : pairs)
    {
        CrashHandler::Append(r, kReportSize, p.a);
        CrashHandler::Append(r, kReportSize, ": 0x");
        CrashHandler::AppendHex(r, kReportSize, static_cast<unsigned long long>(g[p.ia]), 16);
        CrashHandler::Append(r, kReportSize, "\t");
        CrashHandler::Append(r, kReportSize, p.b);
        CrashHandler::Append(r, kReportSize, ": 0x");
        CrashHandler::AppendHex(r, kReportSize, static_cast<unsigned long long>(g[p.ib]), 16);
        CrashHandler::Append(r, kReportSize, "\r\n");
    }
#else
    (void)r;
    (void)uc;
#endif
}

void WriteAll(int fd, const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0)
    {
        const ssize_t n = write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// The thread writing the report (its kernel id), 0 while none is.
std::atomic<long> g_reporter{0};

[[noreturn]] void EndWithSignal(int sig)
{
    signal(sig, SIG_DFL);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void OnSignal(int sig, siginfo_t* info, void* context)
{
    // One report per crash. Another thread that faults meanwhile (two drawing threads on
    // one broken picture) waits for it: the report ends the process. A fault inside the
    // report's own writing ends the process at once.
    const long self = static_cast<long>(syscall(SYS_gettid));
    long expected = 0;
    if (!g_reporter.compare_exchange_strong(expected, self))
    {
        if (expected == self)
            EndWithSignal(sig);
        for (;;)
            pause();
    }
    char* r = g_report;
    r[0] = '\0';
    CrashHandler::Append(r, kReportSize, "Module Name: ");
    CrashHandler::Append(r, kReportSize, g_modulePath);
    CrashHandler::Append(r, kReportSize, "\r\nTime Stamp: 0x");
    CrashHandler::AppendHex(r, kReportSize, g_imageTime, 8);
    CrashHandler::Append(r, kReportSize, " - ");
    CrashHandler::Append(r, kReportSize, g_timeStamp);
    CrashHandler::Append(r, kReportSize, "\r\nBuild Id: ");
    CrashHandler::Append(r, kReportSize, g_buildId[0] ? g_buildId : "none");
    CrashHandler::Append(r, kReportSize, "\r\n\r\nException Type: 0x");
    CrashHandler::AppendHex(r, kReportSize, static_cast<unsigned>(sig), 8);
    CrashHandler::Append(r, kReportSize, " (signal ");
    CrashHandler::AppendDec(r, kReportSize, sig);
    CrashHandler::Append(r, kReportSize, ", code ");
    CrashHandler::AppendDec(r, kReportSize, info ? info->si_code : 0);
    CrashHandler::Append(r, kReportSize, ", address 0x");
    CrashHandler::AppendHex(r, kReportSize, info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0, 16);
    CrashHandler::Append(r, kReportSize, ")\r\n\r\n");

    const int frames = backtrace(g_frames, kMaxFrames);
    for (int i = 0; i < frames; ++i)
    {
        CrashHandler::Append(r, kReportSize, "0x");
        CrashHandler::AppendHex(r, kReportSize, reinterpret_cast<uintptr_t>(g_frames[i]), 16);
        CrashHandler::Append(r, kReportSize, "\t");
        Dl_info dl;
        if (dladdr(g_frames[i], &dl) && dl.dli_fname)
        {
            const char* base = std::strrchr(dl.dli_fname, '/');
            CrashHandler::Append(r, kReportSize, base ? base + 1 : dl.dli_fname);
        }
        CrashHandler::Append(r, kReportSize, "\r\n");
    }
    CrashHandler::Append(r, kReportSize, "\r\n");
    if (context)
        AppendRegisters(r, static_cast<const ucontext_t*>(context));
    if (g_extra)
        g_extra(r, kReportSize);

    WriteAll(STDERR_FILENO, "Unexpected program error occured !!!\n");
    WriteAll(STDERR_FILENO, r);
    WriteAll(STDERR_FILENO, "\n");
    if (g_reportPath[0])
    {
        const int fd = open(g_reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
        {
            fchmod(fd, 0600);
            WriteAll(fd, r);
            close(fd);
        }
    }
    if (g_callback)
        g_callback();

    // End with the signal itself so the parent sees what happened.
    EndWithSignal(sig);
}

} // namespace

void CrashHandler::Append(char* buffer, size_t capacity, const char* text)
{
    if (!buffer || capacity == 0 || !text)
        return;
    size_t used = strnlen(buffer, capacity - 1);
    while (*text && used + 1 < capacity)
        buffer[used++] = *text++;
    buffer[used] = '\0';
}

void CrashHandler::AppendHex(char* buffer, size_t capacity, unsigned long long value, int digits)
{
    static const char kHex[] = "0123456789ABCDEF";
    char text[17];
    if (digits < 1)
        digits = 1;
    if (digits > 16)
        digits = 16;
    for (int i = digits - 1; i >= 0; --i)
    {
        text[i] = kHex[value & 15];
        value >>= 4;
    }
    text[digits] = '\0';
    Append(buffer, capacity, text);
}

void CrashHandler::AppendDec(char* buffer, size_t capacity, long long value)
{
    char text[24];
    int n = 0;
    unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do
    {
        text[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 22);
    if (value < 0)
        text[n++] = '-';
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = text[n - 1 - i];
    out[n] = '\0';
    Append(buffer, capacity, out);
}

bool CrashHandler::Install(const char* reportPath, ExtraWriter extra, Callback callback)
{
    if (g_installed)
        return false;
    g_altStack = std::malloc(kAltStackSize);
    if (!g_altStack)
        return false;
    stack_t ss{};
    ss.ss_sp = g_altStack;
    ss.ss_size = kAltStackSize;
    if (sigaltstack(&ss, &g_previousStack) != 0)
    {
        std::free(g_altStack);
        g_altStack = nullptr;
        return false;
    }
    std::snprintf(g_reportPath, sizeof g_reportPath, "%s", reportPath ? reportPath : "");
    std::snprintf(g_modulePath, sizeof g_modulePath, "%s", Process::ExecutablePath().c_str());
    g_buildId[0] = '\0';
    dl_iterate_phdr(FindBuildId, nullptr);
    struct stat st{};
    g_imageTime = stat(g_modulePath, &st) == 0 ? static_cast<uint32_t>(st.st_mtime) : 0;
    const std::time_t t = static_cast<std::time_t>(g_imageTime);
    std::tm local{};
    localtime_r(&t, &local);
    std::strftime(g_timeStamp, sizeof g_timeStamp, "%a %b %d %H:%M:%S %Y", &local);
    g_extra = extra;
    g_callback = callback;
    // Load the unwinder now: the first backtrace call may allocate.
    backtrace(g_frames, 1);

    struct sigaction sa{};
    sa.sa_sigaction = OnSignal;
    // Not reset on entry: a second thread's fault must reach OnSignal and wait there.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &sa, &g_previous[i]);
    g_installed = true;
    return true;
}

void CrashHandler::Remove()
{
    if (!g_installed)
        return;
    for (size_t i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    sigaltstack(&g_previousStack, nullptr);
    std::free(g_altStack);
    g_altStack = nullptr;
    g_installed = false;
}

} // namespace platform
