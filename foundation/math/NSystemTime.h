#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>

// The calendar clock (time since 1 January 1970 UTC) and its local-time conversions.
// Tests replace the source to set the date and time by hand.
class NSystemTime
{
public:
    using Source = std::function<int64_t()>; // microseconds since 1970 UTC

    static int64_t NowMicroseconds();
    static int64_t NowSeconds();

    // Local calendar parts of a time in seconds; false when it cannot be converted.
    static bool ToLocal(int64_t seconds, std::tm& out);
    // Seconds of local calendar parts; out-of-range parts carry into the larger ones and
    // parts is normalised. False when the time cannot be represented.
    static bool FromLocal(std::tm& parts, int64_t& seconds);

private:
    template <class> friend struct ::TestAccess;

    static std::mutex s_sourceLock;
    static std::shared_ptr<Source> s_source; // guarded by s_sourceLock; null: the system clock
};
