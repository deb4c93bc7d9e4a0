#pragma once

#include <functional>
#include <string>

class CVelEffect;

// The per-effect routines of the launcher that the case tables call by name with their
// fixed arguments ("ProcessEffect54(\"effect\\ring_blue.tga\", 2)"). A routine not built
// yet does nothing and answers true, so that its effect lives out its duration; a
// watcher (the tests, the trace) sees every call either way.
class CLauncherRoutines
{
public:
    using Watcher = std::function<void(const CVelEffect& effect, const std::string& call)>;
    // What a routine not built yet answers; empty: true.
    using StubAnswer = std::function<bool(const CVelEffect& effect, const std::string& call)>;

    // Runs the named routine on the effect; its result as a case reads it.
    static bool Run(CVelEffect& effect, const std::string& call);
    // Sees every call; an empty watcher sees none.
    static void SetWatcher(Watcher watcher);
    // Lets the tests choose what the routines not built yet answer.
    static void SetStubAnswer(StubAnswer answer);

private:
    static Watcher& CurrentWatcher();
    static StubAnswer& CurrentStubAnswer();
};
