#include "tests/support/LuaChunkWriter.h"

#include <lua.hpp>

namespace testsupport
{
namespace
{

int Append(lua_State*, const void* data, size_t size, void* ud)
{
    static_cast<std::string*>(ud)->append(static_cast<const char*>(data), size);
    return 0;
}

} // namespace

std::string CompileLuaChunk(const std::string& source)
{
    std::string chunk;
    lua_State* L = luaL_newstate();
    if (!L)
        return chunk;
    if (luaL_loadbuffer(L, source.data(), source.size(), "=chunk") == 0)
    {
        lua_dump(L, Append, &chunk);
    }
    lua_close(L);
    return chunk;
}

} // namespace testsupport
