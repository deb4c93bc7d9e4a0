#include "foundation/text/LuaFileLoad.h"

#include "foundation/file/CFile.h"

#include <lua.hpp>

bool LoadLuaFile(lua_State* state, std::string path, bool fallback)
{
    if (!state)
        return false;
    CFile file;
    if (!file.Open(path.c_str(), CFile::kModeRead, false, false))
    {
        constexpr std::string_view kCompiled = ".lub";
        if (!fallback || path.size() < kCompiled.size() ||
            path.compare(path.size() - kCompiled.size(), kCompiled.size(), kCompiled) != 0)
            return false;
        path.replace(path.size() - kCompiled.size(), kCompiled.size(), ".lua");
        if (!file.Open(path.c_str(), CFile::kModeRead, false, false))
            return false;
    }
    return luaL_loadbuffer(state, file.GetBuffer(), file.GetSize(), path.c_str()) == 0;
}
