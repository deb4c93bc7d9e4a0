#include "platform/system/Termination.h"

#include <atomic>
#include <csignal>

namespace platform
{
namespace
{

std::atomic<int> g_requested{0};
std::atomic<void (*)()> g_onRequest{nullptr};

static_assert(std::atomic<int>::is_always_lock_free, "the note is made from a signal handler");

void OnSignal(int)
{
    g_requested.store(1);
    if (void (*onRequest)() = g_onRequest.load())
        onRequest();
}

} // namespace

void Termination::InstallHandlers(void (*onRequest)())
{
    g_onRequest.store(onRequest);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

bool Termination::Requested()
{
    return g_requested.load() != 0;
}

} // namespace platform
