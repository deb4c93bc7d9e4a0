#include "platform/time/Clock.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace platform
{
std::mutex Clock::s_sourceLock;
std::shared_ptr<Clock::Source> Clock::s_source;

namespace
{

uint32_t SystemMilliseconds()
{
    using namespace std::chrono;
    auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(now));
}

} // namespace

uint32_t Clock::Milliseconds()
{
    std::shared_ptr<Source> source;
    {
        std::lock_guard<std::mutex> lock(s_sourceLock);
        source = s_source;
    }
    return source ? (*source)() : SystemMilliseconds();
}

void Clock::SleepMs(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
