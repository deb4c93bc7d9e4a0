#include "foundation/lua/NLuaState.h"

#include "foundation/lua/LuaSandbox.h"

#include <lua.hpp>

NLuaState::NLuaState() : m_state(LuaSandbox::NewState()), m_ok(m_state != nullptr) {}

NLuaState::~NLuaState()
{
    if (m_state)
        lua_close(m_state);
}
