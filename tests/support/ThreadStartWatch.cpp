// Every thread a test program starts is noted, so that a test that starts one outside a
// suite whose name ends in "Threads" fails: the ThreadSanitizer pass runs only those
// suites, and a thread it never sees could race unnoticed (tests/README.md).
//
// This source is compiled into each test program itself, not into a library: its
// pthread_create takes the place of the C library's (and of the sanitizer runtime's,
// which defines its own as a weak symbol and keeps the real work under another name).
#include <gtest/gtest.h>

#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace
{

using CreateThread = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// What started each thread since the current test began.
struct Started
{
    std::mutex mutex;
    std::vector<std::string> origins;
};

Started& Threads()
{
    static Started* started = new Started; // kept past the end: threads may start late
    return *started;
}

std::string Demangled(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? text.get() : name;
}

// A thread of the standard library names its callable's type; others name the library
// that started them.
std::string OriginOf(void* (*start)(void*), void* arg)
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(start), &info) || !info.dli_fname)
        return "a thread of the test program";
    if (std::strstr(info.dli_fname, "libstdc++"))
    {
        const auto* state = static_cast<const std::thread::_State*>(arg);
        return Demangled(typeid(*state).name());
    }
    const char* slash = std::strrchr(info.dli_fname, '/');
    return std::string("a thread of ") + (slash ? slash + 1 : info.dli_fname);
}

} // namespace

// The sanitizer runtime's own thread start, where one is linked in.
extern "C" int __interceptor_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)
    __attribute__((weak));

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                              void* arg) noexcept
{
    {
        std::string origin = OriginOf(start, arg);
        Started& started = Threads();
        std::lock_guard<std::mutex> lock(started.mutex);
        started.origins.push_back(std::move(origin));
    }
    if (__interceptor_pthread_create)
        return __interceptor_pthread_create(thread, attr, start, arg);
    static const auto next = reinterpret_cast<CreateThread>(dlsym(RTLD_NEXT, "pthread_create"));
    return next(thread, attr, start, arg);
}

namespace
{

// Suites that start threads without the mark, on purpose: each drives the whole start-up
// wiring, the real windows against a scripted server or the whole sample run, too slow
// under ThreadSanitizer (tests/README.md lists them).
constexpr const char* kUnmarkedSuites[] = {"StartupTest",    "GameEntryFlow",  "LoginBoxKeepAlive",
                                           "MemorialDungeonTraffic", "NpcDealTraffic", "BarterTraffic",
                                           "SampleRun",      "SampleEmblem",   "DisplayLossOnMap",
                                           "SampleMenuPresses"};

// Kinds of thread that a great many tests start through the code they drive, each with
// threaded suites of its own: the rasteriser's worker pool (every drawing), the scripted
// servers of tests/support (every packet test), the library's threads (the async works,
// the model loader), the sound library's device thread and the video decoder's thread (every
// map with a video texture, the sample map among them).
constexpr const char* kCoveredOrigins[] = {"NRasterWorkers", "LoopbackServer::Start", "void (*)(NThread*)",
                                           "libSDL2", "CAvVideoStream"};

bool MarkedOrExcepted(const std::string& suite)
{
    static const std::string mark = "Threads";
    if (suite.size() >= mark.size() && suite.compare(suite.size() - mark.size(), mark.size(), mark) == 0)
        return true;
    for (const char* name : kUnmarkedSuites)
        if (suite == name)
            return true;
    return false;
}

bool Covered(const std::string& origin)
{
    for (const char* name : kCoveredOrigins)
        if (origin.find(name) != std::string::npos)
            return true;
    return false;
}

class ThreadStartCheck : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        Started& started = Threads();
        std::lock_guard<std::mutex> lock(started.mutex);
        started.origins.clear();
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        std::vector<std::string> origins;
        {
            Started& started = Threads();
            std::lock_guard<std::mutex> lock(started.mutex);
            origins.swap(started.origins);
        }
        if (MarkedOrExcepted(info.test_suite_name()))
            return;
        std::string list;
        int count = 0;
        for (const std::string& origin : origins)
            if (!Covered(origin) && list.find(origin) == std::string::npos)
                list += "\n  " + origin, ++count;
        if (count == 0)
            return;
        ADD_FAILURE() << "this test started threads, but its suite " << info.test_suite_name()
                      << " is not named ...Threads, so ThreadSanitizer never runs it (tests/README.md):"
                      << list;
    }
};

const bool g_checkInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ThreadStartCheck);
    return true;
}();

} // namespace
