#include "foundation/lua/CLuaInstance.h"

#include "foundation/lua/LuaSandbox.h"
#include "foundation/lua/LuaScriptSource.h"
#include "foundation/language/CodePageMessageBox.h"

#include <lua.hpp>

namespace
{

int ShowMessageBox(lua_State* L)
{
    int top = lua_gettop(L);
    const char* text = top > 0 ? lua_tostring(L, top) : nullptr;
    std::string shown = text ? text : (top > 0 ? luaL_typename(L, top) : "");
    ShowCodePageMessageBox(shown, "CLuaInstance");
    return 0;
}

// Sets a global without running metamethods, so it cannot raise an error.
void SetRawGlobal(lua_State* L, const std::string& name)
{
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

std::string TakeError(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    std::string text = message ? message : "(error object is not a string)";
    lua_pop(L, 1);
    return text;
}

} // namespace

CLuaInstance::CLuaInstance()
{
    Reopen();
}

CLuaInstance::~CLuaInstance()
{
    Close();
}

void CLuaInstance::Close()
{
    if (m_state)
    {
        lua_close(m_state);
        m_state = nullptr;
    }
}

bool CLuaInstance::Reopen()
{
    Close();
    m_state = LuaSandbox::NewState();
    if (m_state)
        RegisterMessageBox();
    return m_state != nullptr;
}

void CLuaInstance::RegisterMessageBox()
{
    RegisterFunction("MessageBox", ShowMessageBox);
}

void CLuaInstance::RegisterFunction(const std::string& name, lua_CFunction function)
{
    if (!m_state || !function || !lua_checkstack(m_state, 4))
        return;
    lua_pushcfunction(m_state, function);
    SetRawGlobal(m_state, name);
}

void CLuaInstance::SetGlobalBool(const std::string& name, bool value)
{
    if (!m_state || !lua_checkstack(m_state, 4))
        return;
    lua_pushboolean(m_state, value);
    SetRawGlobal(m_state, name);
}

void CLuaInstance::SetGlobalNumber(const std::string& name, double value)
{
    if (!m_state || !lua_checkstack(m_state, 4))
        return;
    lua_pushnumber(m_state, value);
    SetRawGlobal(m_state, name);
}

bool CLuaInstance::RunFile(const std::string& path)
{
    if (!m_state)
        return false;
    LuaScriptSource::File file;
    if (!LuaScriptSource::Current().Load(path, true, false, &file))
        return false;
    int base = lua_gettop(m_state);
    int status = LuaSandbox::LoadChunk(m_state, file.bytes.data(), file.bytes.size(), "buf", file.fromArchive);
    if (status == 0)
        status = lua_pcall(m_state, 0, 0, 0);
    if (status != 0)
    {
        std::string message = TakeError(m_state);
        lua_settop(m_state, base);
        ShowCodePageMessageBox(message, path);
        return false;
    }
    lua_settop(m_state, base);
    return true;
}

bool CLuaInstance::RunText(const std::string& text, const std::string& chunkName)
{
    if (!m_state)
        return false;
    const int base = lua_gettop(m_state);
    const bool ok = LuaSandbox::LoadChunk(m_state, text.data(), text.size(), chunkName.c_str(), false) == 0 &&
                    lua_pcall(m_state, 0, 0, 0) == 0;
    lua_settop(m_state, base);
    return ok;
}

bool CLuaInstance::CallGlobal(const std::string& name)
{
    if (!m_state || !lua_checkstack(m_state, 2))
        return false;
    int base = lua_gettop(m_state);
    lua_pushlstring(m_state, name.data(), name.size());
    lua_rawget(m_state, LUA_GLOBALSINDEX);
    if (lua_pcall(m_state, 0, 0, 0) != 0)
    {
        std::string message = TakeError(m_state);
        lua_settop(m_state, base);
        ShowCodePageMessageBox(message, "Lua Error");
        return false;
    }
    lua_settop(m_state, base);
    return true;
}
