#pragma once

#include <string>

namespace platform
{

// Unpacks a zip archive in the process (stored and deflated entries). Entries with an
// absolute name, a drive letter, a ".." component, a symbolic-link attribute or
// encryption are refused, and so is an archive whose sizes do not add up; nothing is
// ever written outside the target folder, and links already inside it are not followed.
class ZipExtract
{
public:
    // hostZip and hostTarget are host paths; the target folder must exist. Returns true
    // when every entry was unpacked; error receives the reason otherwise.
    static bool Extract(const std::string& hostZip, const std::string& hostTarget, std::string* error = nullptr);

    // Limits against archives that inflate without end.
    static constexpr unsigned long long kMaxEntrySize = 256ull << 20;
    static constexpr unsigned long long kMaxTotalSize = 1ull << 30;
};

} // namespace platform
