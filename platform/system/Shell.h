#pragma once

#include "platform/system/TestAccess.h"

#include <functional>
#include <mutex>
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
    // Tests replace the opener to see what would be opened; empty is xdg-open.
    using Opener = std::function<bool(const std::string&)>;

private:
    template <class> friend struct ::TestAccess;

    static std::mutex s_openerLock;
    static Opener s_opener; // guarded by s_openerLock
};

} // namespace platform
