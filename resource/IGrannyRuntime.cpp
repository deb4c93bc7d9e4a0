#include "resource/IGrannyRuntime.h"

#include <atomic>

namespace
{

IGrannyRuntime g_unavailable;
std::atomic<IGrannyRuntime*> g_runtime{nullptr};

} // namespace

IGrannyRuntime& IGrannyRuntime::Current()
{
    IGrannyRuntime* runtime = g_runtime.load();
    return runtime ? *runtime : g_unavailable;
}

IGrannyRuntime* IGrannyRuntime::Install(IGrannyRuntime* runtime)
{
    IGrannyRuntime* previous = g_runtime.exchange(runtime);
    return previous ? previous : &g_unavailable;
}
