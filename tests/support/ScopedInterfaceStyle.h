#pragma once

#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/InterfaceStyle.h"

// Chooses the interface style (the option "NewUI_Quil") for a test and gives the window
// manager's style and the loaded option back afterwards.
class ScopedInterfaceStyle
{
public:
    ScopedInterfaceStyle()
    {
        if (const CSessionOptions* options = g_sessionMgr.Options())
            m_savedOption = options->newUiQuil;
    }
    explicit ScopedInterfaceStyle(int style) : ScopedInterfaceStyle() { Set(style); }
    ~ScopedInterfaceStyle()
    {
        InterfaceStyle::Set(-1);
        if (CSessionOptions* options = g_sessionMgr.Options())
            options->newUiQuil = m_savedOption;
    }
    ScopedInterfaceStyle(const ScopedInterfaceStyle&) = delete;
    ScopedInterfaceStyle& operator=(const ScopedInterfaceStyle&) = delete;

    void Set(int style) { InterfaceStyle::Set(style); }

private:
    int m_savedOption = 1;
};
