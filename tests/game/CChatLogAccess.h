#pragma once

#include "game/chatcmd/CChatLog.h"

template <> struct TestAccess<CChatLog>
{
    // Closes the log and forgets its name and folder, as at the program's start.
    static void Forget(CChatLog& log)
    {
        log.Close();
        log.m_name.clear();
        log.m_base.clear();
    }
};
