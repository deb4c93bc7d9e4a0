#include "foundation/math/NSystemTime.h"

#include <chrono>
#include <memory>
#include <mutex>

std::mutex NSystemTime::s_sourceLock;
std::shared_ptr<NSystemTime::Source> NSystemTime::s_source;

namespace
{

std::mutex g_convertLock;                      // the zone rules behind localtime and mktime are shared

} // namespace

int64_t NSystemTime::NowMicroseconds()
{
    std::shared_ptr<Source> source;
    {
        std::lock_guard<std::mutex> guard(s_sourceLock);
        source = s_source;
    }
    if (source)
        return (*source)();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t NSystemTime::NowSeconds()
{
    int64_t micro = NowMicroseconds();
    // Floor, so that times before 1970 round the same way as after.
    return micro >= 0 ? micro / 1000000 : -((-micro + 999999) / 1000000);
}

bool NSystemTime::ToLocal(int64_t seconds, std::tm& out)
{
    std::time_t t = static_cast<std::time_t>(seconds);
    std::lock_guard<std::mutex> guard(g_convertLock);
    return localtime_r(&t, &out) != nullptr;
}

bool NSystemTime::FromLocal(std::tm& parts, int64_t& seconds)
{
    std::lock_guard<std::mutex> guard(g_convertLock);
    std::tm copy = parts;
    std::time_t t = std::mktime(&copy);
    if (t == static_cast<std::time_t>(-1))
    {
        // -1 is also one second before 1970; tell the two apart by converting back.
        std::tm check{};
        std::time_t minusOne = -1;
        if (!localtime_r(&minusOne, &check) || check.tm_year != copy.tm_year || check.tm_mon != copy.tm_mon ||
            check.tm_mday != copy.tm_mday || check.tm_hour != copy.tm_hour || check.tm_min != copy.tm_min ||
            check.tm_sec != copy.tm_sec)
            return false;
    }
    parts = copy;
    seconds = static_cast<int64_t>(t);
    return true;
}
