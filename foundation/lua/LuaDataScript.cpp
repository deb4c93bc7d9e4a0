#include "foundation/lua/LuaDataScript.h"

#include "foundation/file/CFile.h"
#include "foundation/lua/LuaSandbox.h"

#include <lua.hpp>

#include <cstdio>

namespace
{

constexpr size_t kAnswerBytes = 256;

// Calls the function held in the closure's upvalue. Every C++ object is gone before
// the answer is pushed, so a Lua error raised there crosses no destructor.
int CallDataFunction(lua_State* L)
{
    const auto* function = static_cast<const LuaDataScript::Function*>(lua_touserdata(L, lua_upvalueindex(1)));
    bool taken = false;
    char text[kAnswerBytes] = {};
    {
        std::vector<LuaDataScript::Number> args;
        const int count = lua_gettop(L);
        for (int i = 1; i <= count; ++i)
            args.push_back({lua_type(L, i) == LUA_TNUMBER, lua_type(L, i) == LUA_TNUMBER ? lua_tonumber(L, i) : 0.0});
        const LuaDataScript::Answer answer = function->call(args);
        taken = answer.first;
        std::snprintf(text, sizeof text, "%s", answer.second.c_str());
    }
    lua_pushboolean(L, taken ? 1 : 0);
    lua_pushstring(L, text);
    return 2;
}

std::string ScriptErrorText(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    return message ? message : "error";
}

} // namespace

std::string LuaDataScript::Run(const std::string& diskPath, const std::vector<Function>& functions)
{
    CFile file;
    if (!file.Open(diskPath.c_str(), CFile::kModeRead, false, true))
        return "cannot open " + diskPath;
    return RunText(std::string(file.GetBuffer(), file.GetSize()), diskPath, functions);
}

std::string LuaDataScript::RunText(const std::string& text, const std::string& chunkName,
                                   const std::vector<Function>& functions)
{
    lua_State* L = LuaSandbox::NewState();
    if (!L)
        return "no Lua state";
    for (const Function& function : functions)
    {
        lua_pushlightuserdata(L, const_cast<Function*>(&function));
        lua_pushcclosure(L, CallDataFunction, 1);
        lua_setglobal(L, function.name);
    }
    std::string failure;
    if (LuaSandbox::LoadChunk(L, text.data(), text.size(), chunkName.c_str(), false) != 0 ||
        lua_pcall(L, 0, 0, 0) != 0)
        failure = ScriptErrorText(L);
    else
    {
        lua_getglobal(L, "main");
        if (lua_pcall(L, 0, 2, 0) != 0)
            failure = ScriptErrorText(L);
        else if (!lua_isstring(L, -1))
            failure = "second return value is not string...";
        else if (!lua_toboolean(L, -2))
            failure = std::string("error : ") + lua_tostring(L, -1);
    }
    lua_close(L);
    return failure;
}
