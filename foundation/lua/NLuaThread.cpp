#include "foundation/lua/NLuaThread.h"

#include "foundation/lua/NLuaState.h"

#include <lua.hpp>

NLuaThread::NLuaThread(NLuaState& state)
{
    lua_State* L = state.GetState();
    if (!L || !lua_checkstack(L, 1))
        return;
    m_thread = lua_newthread(L);
    lua_pop(L, 1);
    m_ok = m_thread != nullptr;
}
