#pragma once

struct lua_State;
class NLuaState;

// A coroutine of an NLuaState. It does not anchor the thread; the owner keeps it alive.
class NLuaThread
{
public:
    explicit NLuaThread(NLuaState& state);
    virtual ~NLuaThread() = default;
    NLuaThread(const NLuaThread&) = delete;
    NLuaThread& operator=(const NLuaThread&) = delete;

    bool IsOk() const { return m_ok; }
    lua_State* GetThread() const { return m_thread; }

private:
    lua_State* m_thread = nullptr;
    bool m_ok = false;
};
