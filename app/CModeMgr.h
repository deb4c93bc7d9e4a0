#pragma once

#include "platform/system/TestAccess.h"

#include <functional>

class CMode;

// Owns the current mode, builds the next one when a mode ends and runs the main loop.
// Modes are built through factories registered by mode type (0 login, 1 game), so the
// shell does not depend on the modes themselves.
class CModeMgr
{
public:
    enum ModeType
    {
        MODE_LOGIN = 0,
        MODE_GAME = 1,
    };
    using Factory = std::function<CMode*()>;

    void SetFactory(int modeType, Factory factory);

    // The main loop: runs modes until the running flag or the quit flag is cleared.
    void Run(int modeType, const char* worldName);
    // Ends the current mode at its next loop test and names the next one.
    int Switch(int modeType, const char* worldName);
    // Ends the current mode and the main loop.
    void Quit();

    // The current mode when it is of that type, else null. Callers cast to the mode's class.
    CMode* GetGameMode() const { return m_modeType == MODE_GAME ? m_curMode : nullptr; }
    CMode* GetLoginMode() const { return m_modeType == MODE_LOGIN ? m_curMode : nullptr; }
    CMode* GetCurMode() const { return m_curMode; }
    int GetModeType() const { return m_modeType; }
    const char* GetWorldName() const { return m_worldName; }
    // The mode and world the last Switch named, started once the current mode ends.
    int GetNextModeType() const { return m_nextModeType; }
    const char* GetNextWorldName() const { return m_nextWorldName; }
    int IsRunning() const { return m_running; }
    // Makes a mode current without the main loop, for code that drives a mode pass by
    // pass (tests): modal loops run the current mode's frames.
    void SetCurMode(CMode* mode, int modeType)
    {
        m_curMode = mode;
        m_modeType = modeType;
    }

private:
    template <class> friend struct ::TestAccess;

    int m_running = 1;
    CMode* m_curMode = nullptr;
    char m_worldName[40] = {};
    char m_nextWorldName[40] = {};
    int m_modeType = 0;
    int m_nextModeType = 0;
    Factory m_factories[2];
};

extern CModeMgr g_modeMgr;

// Opens the service's web home page where the service wants one at quit (type 11).
void OpenHomePageOnQuit();
