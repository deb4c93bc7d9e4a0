#pragma once

#include <cstdint>
#include <vector>

// The on-screen time counter the server starts (the session's clock): digits of a sprite
// font in a row centred near the top of the screen, in groups of two (days, hours,
// minutes, seconds) parted by the font's separator. The clock's kind says how its value
// reads:
//   0  a time in milliseconds, shown for 5 seconds from the first frame that draws it;
//   1  a moment: the time since it (a value of 0 ends the counter);
//   2  a moment: the time until it (ends when the moment is reached);
//   3  a countdown in thirtieths of a second, one taken off per frame (ends at 0); only
//      its seconds are shown.
// The time is shown by its size: a moment still to come counts down to it.
class CTimeCounter
{
public:
    static constexpr int kCellSpacing = 40;
    static constexpr int kTop = 40;
    static constexpr int kSeparatorFrame = 10;
    static constexpr int64_t kShowTimeMs = 5000;
    static constexpr int kCountdownTicksPerSecond = 30;

    // One sprite frame to draw: its centre and the font frame (a digit, or the separator).
    struct Cell
    {
        int x = 0;
        int y = 0;
        int frame = 0;
    };

    // One frame of the clock: the cells to draw this frame. Takes a countdown's tick and
    // clears the shown flag once the clock has run out (nothing is drawn then).
    std::vector<Cell> Frame(int kind, int64_t& value, int& shown, int64_t now, int screenWidth);

    // The font frames of a time in milliseconds: the seconds' two digits, the minutes'
    // when there is at least one minute, the hours' and days' when they are above 0;
    // groups parted by the separator. Days past 99 show as 99.
    static std::vector<int> TimeFrames(int64_t ms);
    // The font frames of plain seconds: at least two digits, at most four (9999 at most).
    static std::vector<int> SecondsFrames(int64_t seconds);
    // The frames laid out in a row centred on the screen's middle, the last on the right.
    static std::vector<Cell> Layout(const std::vector<int>& frames, int screenWidth);

private:
    // When a kind-0 clock was first drawn.
    bool m_stamped = false;
    int64_t m_stamp = 0;
};
