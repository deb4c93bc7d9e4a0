#include "foundation/lua/LuaSandbox.h"

#include <lua.hpp>

namespace
{

const char kBinaryRefused[] = "precompiled chunks are not accepted here";

bool StartsBinary(const char* data, size_t size)
{
    return size > 0 && data[0] == LUA_SIGNATURE[0];
}

// loadstring(text [, name]) for source text only.
int SafeLoadString(lua_State* L)
{
    size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    const char* name = luaL_optstring(L, 2, text);
    int status = LuaSandbox::LoadChunk(L, text, size, name, false);
    if (status == 0)
        return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

struct ReaderState
{
    bool first;
    bool binary;
};

// Pulls the pieces of load(reader) from the script's reader function. The first piece
// decides whether the chunk is precompiled, which is then refused.
const char* PieceReader(lua_State* L, void* ud, size_t* size)
{
    ReaderState* state = static_cast<ReaderState*>(ud);
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1))
    {
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(L, -1))
        luaL_error(L, "reader function must return a string");
    lua_replace(L, 3);
    const char* piece = lua_tolstring(L, 3, size);
    if (state->first && *size > 0)
    {
        state->first = false;
        if (StartsBinary(piece, *size))
        {
            state->binary = true;
            *size = 0;
            return nullptr;
        }
    }
    return piece;
}

// load(reader [, name]) for source text only.
int SafeLoad(lua_State* L)
{
    const char* name = luaL_optstring(L, 2, "=(load)");
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_settop(L, 3);
    ReaderState state{true, false};
    int status = lua_load(L, PieceReader, &state, name);
    if (state.binary)
    {
        lua_pushnil(L);
        lua_pushstring(L, kBinaryRefused);
        return 2;
    }
    if (status == 0)
        return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int OpenSafeLibraries(lua_State* L)
{
    const lua_CFunction openers[] = {luaopen_base, luaopen_table, luaopen_string, luaopen_math};
    for (lua_CFunction open : openers)
    {
        lua_pushcfunction(L, open);
        lua_call(L, 0, 0);
    }
    // The base library brings file loaders of its own; the data scripts need none.
    const char* removed[] = {"dofile", "loadfile", "loadlib", "require", "module"};
    for (const char* name : removed)
    {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    lua_pushcfunction(L, SafeLoadString);
    lua_setglobal(L, "loadstring");
    lua_pushcfunction(L, SafeLoad);
    lua_setglobal(L, "load");
    return 0;
}

} // namespace

lua_State* LuaSandbox::NewState()
{
    lua_State* L = luaL_newstate();
    if (!L)
        return nullptr;
    if (lua_cpcall(L, OpenSafeLibraries, nullptr) != 0)
    {
        lua_close(L);
        return nullptr;
    }
    lua_settop(L, 0);
    return L;
}

bool LuaSandbox::IsBinaryChunk(const char* data, size_t size)
{
    return StartsBinary(data, size);
}

int LuaSandbox::LoadChunk(lua_State* L, const char* data, size_t size, const char* chunkName,
                          bool allowBinary)
{
    if (!allowBinary && StartsBinary(data, size))
    {
        lua_pushstring(L, kBinaryRefused);
        return LUA_ERRSYNTAX;
    }
    return luaL_loadbuffer(L, data, size, chunkName);
}
