#pragma once

#include "effect/launcher/routines/CLauncherRoutines.h"

#include <utility>

template <> struct TestAccess<CLauncherRoutines>
{
    // Sees every call; an empty watcher sees none.
    static void SetWatcher(CLauncherRoutines::Watcher watcher)
    {
        CLauncherRoutines::CurrentWatcher() = std::move(watcher);
    }
};
