#include "app/CModeMgr.h"
#include "app/CMode.h"
#include "app/ClientMain.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/system/Shell.h"

#include <cstdio>
#include <cstring>

CModeMgr g_modeMgr;

namespace
{

void CopyWorldName(char (&dest)[40], const char* src)
{
    std::snprintf(dest, sizeof dest, "%s", src ? src : "");
}

} // namespace

void OpenHomePageOnQuit()
{
    if (g_serviceType == 11)
        platform::Shell::OpenUrl(kServiceHomePage);
}

void CModeMgr::SetFactory(int modeType, Factory factory)
{
    if (modeType == MODE_LOGIN || modeType == MODE_GAME)
        m_factories[modeType] = std::move(factory);
}

void CModeMgr::Run(int modeType, const char* worldName)
{
    m_modeType = m_nextModeType = modeType;
    CopyWorldName(m_worldName, worldName);
    CopyWorldName(m_nextWorldName, worldName);

    while (m_running && !g_quitFlag.load())
    {
        m_modeType = m_nextModeType;
        std::memcpy(m_worldName, m_nextWorldName, sizeof m_worldName);
        const Factory& factory = m_factories[m_modeType == MODE_GAME ? MODE_GAME : MODE_LOGIN];
        CMode* mode = factory ? factory() : nullptr;
        if (!mode)
        {
            std::fprintf(stderr, "velkaris: no mode of type %d can be built\n", m_modeType);
            break;
        }
        m_curMode = mode;
        mode->OnInit(m_worldName);
        TraceStep(((m_modeType == MODE_GAME ? std::string("mode game ") + m_worldName : std::string("mode login")) +
                   " state " + std::to_string(mode->GetState()))
                      .c_str());
        mode->OnRun();
        mode->OnExit();
        m_curMode = nullptr;
        delete mode;
    }
}

int CModeMgr::Switch(int modeType, const char* worldName)
{
    if (m_curMode)
        m_curMode->ClearRunFlag();
    CopyWorldName(m_nextWorldName, worldName);
    m_nextModeType = modeType;
    return modeType;
}

void CModeMgr::Quit()
{
    if (m_curMode)
        m_curMode->ClearRunFlag();
    OpenHomePageOnQuit();
    m_running = 0;
}
