#include "game/mode/CTimeCounter.h"

#include <algorithm>

namespace
{

void PushTwoDigits(std::vector<int>& frames, int64_t value)
{
    frames.push_back(static_cast<int>(value / 10 % 10));
    frames.push_back(static_cast<int>(value % 10));
}

} // namespace

std::vector<CTimeCounter::Cell> CTimeCounter::Frame(int kind, int64_t& value, int& shown, int64_t now,
                                                    int screenWidth)
{
    if (!shown)
        return {};
    if (kind != 0)
        m_stamped = false;
    int64_t t = 0;
    switch (kind)
    {
    case 0:
        if (!m_stamped)
        {
            m_stamped = true;
            m_stamp = now;
        }
        else if (now - m_stamp >= kShowTimeMs)
        {
            m_stamped = false;
            shown = 0;
            return {};
        }
        t = value;
        break;
    case 1:
        if (value == 0)
        {
            shown = 0;
            return {};
        }
        t = now - value;
        break;
    case 2:
        if (value == now)
        {
            shown = 0;
            return {};
        }
        t = value - now;
        break;
    case 3:
    {
        const int64_t seconds = std::max<int64_t>(value, 0) / kCountdownTicksPerSecond;
        if (--value <= 0)
        {
            value = 0;
            shown = 0;
        }
        return Layout(SecondsFrames(seconds), screenWidth);
    }
    default:
        return {};
    }
    // A moment still to come gives a negative time: it shows as the time left.
    return Layout(TimeFrames(t < 0 ? -t : t), screenWidth);
}

std::vector<int> CTimeCounter::TimeFrames(int64_t ms)
{
    const int64_t total = std::max<int64_t>(ms, 0) / 1000;
    const int64_t seconds = total % 60;
    const int64_t minutes = total / 60;
    const int64_t hours = minutes / 60;
    const int64_t days = std::min<int64_t>(hours / 24, 99);
    std::vector<int> frames;
    if (days > 0)
    {
        PushTwoDigits(frames, days);
        frames.push_back(kSeparatorFrame);
    }
    if (hours > 0)
    {
        PushTwoDigits(frames, hours % 24);
        frames.push_back(kSeparatorFrame);
    }
    if (minutes >= 1)
    {
        PushTwoDigits(frames, minutes % 60);
        frames.push_back(kSeparatorFrame);
    }
    PushTwoDigits(frames, seconds);
    return frames;
}

std::vector<int> CTimeCounter::SecondsFrames(int64_t seconds)
{
    int64_t left = std::clamp<int64_t>(seconds, 0, 9999);
    std::vector<int> frames;
    do
    {
        frames.insert(frames.begin(), static_cast<int>(left % 10));
        left /= 10;
    } while (left > 0);
    if (frames.size() < 2)
        frames.insert(frames.begin(), 0);
    return frames;
}

std::vector<CTimeCounter::Cell> CTimeCounter::Layout(const std::vector<int>& frames, int screenWidth)
{
    std::vector<Cell> cells;
    const int count = static_cast<int>(frames.size());
    // The row's middle on the screen's middle: the first cell half the row to the left.
    const int first = screenWidth / 2 - (count - 1) * kCellSpacing / 2;
    for (int i = 0; i < count; ++i)
        cells.push_back({first + i * kCellSpacing, kTop, frames[static_cast<size_t>(i)]});
    return cells;
}
