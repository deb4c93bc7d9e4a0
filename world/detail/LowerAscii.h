#pragma once

#include <string>
#include <string_view>

namespace world_detail
{
// Map and file names compare without letter case; only ASCII letters change, so
// code-page bytes of other scripts pass through untouched.
inline std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}
} // namespace world_detail
