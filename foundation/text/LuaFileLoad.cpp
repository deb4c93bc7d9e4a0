#include "foundation/text/LuaFileLoad.h"

#include "foundation/file/CFile.h"
#include "foundation/lua/LuaSandbox.h"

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
    // Nothing tells an archive's file from one a user dropped in the folder here, so
    // precompiled chunks (which Lua does not verify) are refused.
    return LuaSandbox::LoadChunk(state, file.GetBuffer(), static_cast<size_t>(file.GetSize()), path.c_str(), false) ==
           0;
}
