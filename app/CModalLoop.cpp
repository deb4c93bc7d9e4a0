#include "app/CModalLoop.h"
#include "app/AppGlobals.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"

namespace
{

bool g_running = false;

} // namespace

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
        if (g_quitFlag.load())
        {
            result = RESULT_BROKEN;
            break;
        }
        result = answer();
    }
    return result;
}
