#pragma once

#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"

#include <string>

// A Lua script of the test's own as the session's script while it lives; the session's
// script before it comes back at the end.
class ScopedSessionScript
{
public:
    explicit ScopedSessionScript(const std::string& script) : m_saved(g_sessionMgr.m_sessionLua)
    {
        m_lua.Open();
        m_ran = m_lua.RunBuffer(script.c_str(), static_cast<int>(script.size()));
        g_sessionMgr.m_sessionLua = &m_lua;
    }
    ~ScopedSessionScript() { g_sessionMgr.m_sessionLua = m_saved; }
    ScopedSessionScript(const ScopedSessionScript&) = delete;
    ScopedSessionScript& operator=(const ScopedSessionScript&) = delete;

    // The script ran without an error.
    bool Ran() const { return m_ran; }

private:
    CLuaBridge m_lua;
    CLuaBridge* m_saved;
    bool m_ran = false;
};
