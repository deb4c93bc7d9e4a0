#include "session/LuaFunctionCheck.h"

#include "foundation/lua/CLuaBridge.h"

#include <lua.hpp>

bool HasLuaFunction(CLuaBridge& lua, const char* name)
{
    lua_State* L = lua.GetState();
    if (!L || !name || !lua_checkstack(L, 2))
        return false;
    lua_pushstring(L, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
    const bool callable = lua_isfunction(L, -1);
    lua_pop(L, 1);
    return callable;
}
