#pragma once

#include "platform/system/TestAccess.h"
#include "resource/IGrannyRuntime.h"

template <> struct TestAccess<IGrannyRuntime>
{
    // Puts a runtime in place of the one in use (null: the unavailable one again) and
    // answers the one it replaces.
    static IGrannyRuntime* Install(IGrannyRuntime* runtime)
    {
        IGrannyRuntime* previous = IGrannyRuntime::Installed().exchange(runtime);
        return previous ? previous : &IGrannyRuntime::Unavailable();
    }
};
