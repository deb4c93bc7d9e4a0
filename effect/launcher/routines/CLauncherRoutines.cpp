#include "effect/launcher/routines/CLauncherRoutines.h"

#include "effect/launcher/CVelEffect.h"

#include <utility>

bool CLauncherRoutines::Run(CVelEffect& effect, const std::string& call)
{
    if (const Watcher& watcher = CurrentWatcher())
        watcher(effect, call);
    // The routines built here; every other does nothing and lets its effect go on.
    if (call == "ProcessEffect120()")
    {
        effect.ProcessEffect120();
        return true;
    }
    if (call == "ProcessEffect1081()")
    {
        effect.ProcessEffect1081();
        return true;
    }
    const StubAnswer& answer = CurrentStubAnswer();
    return answer ? answer(effect, call) : true;
}

void CLauncherRoutines::SetStubAnswer(StubAnswer answer)
{
    CurrentStubAnswer() = std::move(answer);
}

CLauncherRoutines::StubAnswer& CLauncherRoutines::CurrentStubAnswer()
{
    static StubAnswer answer;
    return answer;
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
