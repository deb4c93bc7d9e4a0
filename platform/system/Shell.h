#pragma once

#include <functional>
#include <string>

namespace platform
{

// Opening web addresses for the user. Only http:// and https:// addresses without
// control characters or blanks are opened, through xdg-open with the address as its
// only argument, so an address can never start a program.
class Shell
{
public:
    static bool IsOpenableUrl(const std::string& url);
    // True when the address was handed to the opener.
    static bool OpenUrl(const std::string& url);
    // Tests replace the opener to see what would be opened; empty restores xdg-open.
    using Opener = std::function<bool(const std::string&)>;
    static void SetOpenerForTest(Opener opener);
};

} // namespace platform
