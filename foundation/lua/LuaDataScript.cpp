#include "foundation/lua/LuaDataScript.h"

#include "foundation/file/CFile.h"
#include "foundation/lua/LuaNumberToInt.h"
#include "foundation/lua/LuaSandbox.h"

#include <lua.hpp>

#include <cstdio>

namespace
{

constexpr size_t kAnswerBytes = 2048;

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
        {
            LuaDataScript::Number arg;
            const int type = lua_type(L, i);
            arg.isNumber = type == LUA_TNUMBER;
            arg.numeric = lua_isnumber(L, i) != 0;
            arg.value = arg.numeric ? lua_tonumber(L, i) : 0.0;
            // lua_tolstring would turn a number argument into text in place; a copy keeps
            // the stack as the script gave it.
            arg.isString = type == LUA_TSTRING || type == LUA_TNUMBER;
            if (type == LUA_TSTRING)
            {
                size_t length = 0;
                const char* text = lua_tolstring(L, i, &length);
                arg.text.assign(text, length);
            }
            else if (type == LUA_TNUMBER)
            {
                lua_pushvalue(L, i);
                arg.text = lua_tostring(L, -1);
                lua_pop(L, 1);
            }
            arg.isBoolean = type == LUA_TBOOLEAN;
            arg.boolean = lua_toboolean(L, i) != 0;
            args.push_back(std::move(arg));
        }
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

std::string LuaDataScript::Ordinal(size_t index)
{
    static const char* const kFirst[] = {"1st", "2nd", "3th"};
    return index < 3 ? kFirst[index] : std::to_string(index + 1) + "th";
}

std::string LuaDataScript::Check(const std::vector<Number>& args, size_t index, Kind kind)
{
    const Number* arg = index < args.size() ? &args[index] : nullptr;
    bool passes = false;
    const char* word = "";
    switch (kind)
    {
    case Kind::Number:
        passes = arg && arg->numeric;
        word = "number";
        break;
    case Kind::String:
        passes = arg && arg->isString;
        word = "string";
        break;
    case Kind::Boolean:
        passes = arg && arg->isBoolean;
        word = "boolean";
        break;
    }
    return passes ? std::string() : Ordinal(index) + " argment is must " + word;
}

std::string LuaDataScript::CheckFromLast(const std::vector<Number>& args, std::initializer_list<Kind> kinds)
{
    for (size_t i = kinds.size(); i-- > 0;)
    {
        std::string failure = Check(args, i, kinds.begin()[i]);
        if (!failure.empty())
            return failure;
    }
    return {};
}

std::vector<LuaDataScript::Number> LuaDataScript::LastArgs(const std::vector<Number>& args, size_t count)
{
    std::vector<Number> out(count);
    for (size_t i = 0; i < count && i < args.size(); ++i)
        out[count - 1 - i] = args[args.size() - 1 - i];
    return out;
}

int LuaDataScript::IntArg(const std::vector<Number>& args, size_t index)
{
    return index < args.size() && args[index].numeric ? LuaNumberToInt(args[index].value) : 0;
}

std::string LuaDataScript::Run(const std::string& diskPath, const std::vector<Function>& functions,
                               const char* refusedPrefix)
{
    CFile file;
    if (!file.Open(diskPath.c_str(), CFile::kModeRead, false, true))
        return "cannot open " + diskPath;
    return RunText(std::string(file.GetBuffer(), file.GetSize()), diskPath, functions, refusedPrefix);
}

std::string LuaDataScript::RunText(const std::string& text, const std::string& chunkName,
                                   const std::vector<Function>& functions, const char* refusedPrefix)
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
            failure = std::string(refusedPrefix) + lua_tostring(L, -1);
    }
    lua_close(L);
    return failure;
}
