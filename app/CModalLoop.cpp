#include "app/CModalLoop.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"

namespace
{

bool g_running = false;

} // namespace

bool CModalLoop::IsBroken()
{
    if (g_quitFlag.load())
        return true;
    // The value's low 32 bits, signed.
    auto it = g_clientCounters.find(20);
    return it != g_clientCounters.end() && static_cast<int32_t>(static_cast<uint32_t>(it->second)) > 0;
}

bool CModalLoop::IsRunning()
{
    return g_running;
}

int CModalLoop::Run(const std::function<int()>& answer)
{
    if (g_running)
        return RESULT_BUSY;
    if (g_quitFlag.load())
        return RESULT_BROKEN;
    struct Running
    {
        Running() { g_running = true; }
        ~Running() { g_running = false; }
    } running;
    int result = answer();
    while (result == RESULT_NONE)
    {
        // The mode is looked up every frame: a frame may end it.
        CMode* mode = g_modeMgr.GetCurMode();
        if (!mode)
        {
            result = RESULT_BROKEN;
            break;
        }
        mode->OnUpdate();
        if (const uint32_t rest = mode->RestMs())
            platform::Clock::SleepMs(rest);
        if (IsBroken())
        {
            result = RESULT_BROKEN;
            break;
        }
        result = answer();
    }
    return result;
}
