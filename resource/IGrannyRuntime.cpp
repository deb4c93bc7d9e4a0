#include "resource/IGrannyRuntime.h"

IGrannyRuntime& IGrannyRuntime::Unavailable()
{
    static IGrannyRuntime unavailable;
    return unavailable;
}

std::atomic<IGrannyRuntime*>& IGrannyRuntime::Installed()
{
    static std::atomic<IGrannyRuntime*> runtime{nullptr};
    return runtime;
}

IGrannyRuntime& IGrannyRuntime::Current()
{
    IGrannyRuntime* runtime = Installed().load();
    return runtime ? *runtime : Unavailable();
}
