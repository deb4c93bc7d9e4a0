#include "effect/launcher/routines/CLauncherRoutines.h"

#include "effect/launcher/CVelEffect.h"

#include <utility>

bool CLauncherRoutines::Run(CVelEffect& effect, const std::string& call)
{
    if (const Watcher& watcher = CurrentWatcher())
        watcher(effect, call);
    // No routine is built as code yet: each does nothing and lets its effect go on.
    return true;
}

void CLauncherRoutines::SetWatcher(Watcher watcher)
{
    CurrentWatcher() = std::move(watcher);
}

CLauncherRoutines::Watcher& CLauncherRoutines::CurrentWatcher()
{
    static Watcher watcher;
    return watcher;
}
