#include "platform/system/Shell.h"
#include "platform/system/Process.h"

#include <mutex>
#include <thread>

namespace platform
{

std::mutex Shell::s_openerLock;
Shell::Opener Shell::s_opener;

namespace
{

bool StartsWithNoCase(const std::string& s, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i)
    {
        if (i >= s.size())
            return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

bool Shell::IsOpenableUrl(const std::string& url)
{
    size_t hostStart;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart || url.size() > 2048)
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F)
            return false;
    return true;
}

bool Shell::OpenUrl(const std::string& url)
{
    if (!IsOpenableUrl(url))
        return false;
    Opener opener;
    {
        std::lock_guard<std::mutex> lock(s_openerLock);
        opener = s_opener;
    }
    if (opener)
        return opener(url);
    const int pid = Process::Spawn("xdg-open", {url});
    if (pid <= 0)
        return false;
    // The opener runs on its own; a detached waiter reaps it.
    std::thread([pid] { Process::Wait(pid); }).detach();
    return true;
}

} // namespace platform
