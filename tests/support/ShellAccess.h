#pragma once

#include "platform/system/Shell.h"

#include <mutex>
#include <utility>

template <> struct TestAccess<platform::Shell>
{
    // What opens web addresses, to see what would be opened; an empty opener restores
    // xdg-open.
    static void SetOpener(platform::Shell::Opener opener)
    {
        std::lock_guard<std::mutex> lock(platform::Shell::s_openerLock);
        platform::Shell::s_opener = std::move(opener);
    }
};
