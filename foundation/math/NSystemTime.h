#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// The calendar clock (time since 1 January 1970 UTC) and its local-time conversions.
// Tests replace the source to set the date and time by hand.
class NSystemTime
{
public:
    using Source = std::function<int64_t()>; // microseconds since 1970 UTC

    static int64_t NowMicroseconds();
    static int64_t NowSeconds();
    // An empty source restores the system clock.
    static void SetSourceForTest(Source source);

    // Local calendar parts of a time in seconds; false when it cannot be converted.
    static bool ToLocal(int64_t seconds, std::tm& out);
    // Seconds of local calendar parts; out-of-range parts carry into the larger ones and
    // parts is normalised. False when the time cannot be represented.
    static bool FromLocal(std::tm& parts, int64_t& seconds);
};
