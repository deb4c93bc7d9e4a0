#include "ui/NumberFormat.h"

#include <cstdint>
#include <cstdio>

std::string FormatIntPadded(int value, int width)
{
    // The magnitude is taken in 64 bits: the smallest int has none of its own.
    const int64_t wide = value;
    const uint64_t magnitude = wide < 0 ? static_cast<uint64_t>(-wide) : static_cast<uint64_t>(wide);
    char digits[32];
    std::snprintf(digits, sizeof digits, width == 0 ? "%llu" : "%010llu",
                  static_cast<unsigned long long>(magnitude));
    std::string text = wide < 0 ? std::string("-") + digits : std::string(digits);
    if (width > 0 && text.size() > static_cast<size_t>(width))
        text.erase(0, text.size() - static_cast<size_t>(width));
    return text;
}

std::string FormatIntGrouped(int value, bool grouped, bool plusSign)
{
    if (!grouped)
        return FormatIntPadded(value, 0);
    const int64_t wide = value;
    const uint64_t magnitude = wide < 0 ? static_cast<uint64_t>(-wide) : static_cast<uint64_t>(wide);
    const std::string digits = std::to_string(magnitude);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    if (wide < 0)
        return "-" + text;
    if (plusSign && wide != 0)
        return "+" + text;
    return text;
}
