#include "foundation/lua/CLuaBridge.h"

#include "foundation/lua/LuaNumberToInt.h"
#include "foundation/lua/LuaSandbox.h"
#include "foundation/lua/LuaScriptSource.h"
#include "foundation/language/CodePageMessageBox.h"

#include <lua.hpp>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// Registry slot that keeps the texts handed out by the last call alive until the next.
const char kTextAnchor[] = "CLuaBridge.texts";

std::vector<lua_CFunction>& OpenHooks()
{
    static std::vector<lua_CFunction> hooks;
    return hooks;
}

// What a signature call hands to the protected part of the call. Plain data only: a
// Lua error unwinds through the function that reads it.
struct CallContext
{
    const char* table;
    const char* function;
    const char* argLetters;
    int argCount;
    const char* resultLetters;
    int resultCount;
    const LuaArg* args;
};

int CallProtected(lua_State* L)
{
    const CallContext* c = static_cast<const CallContext*>(lua_touserdata(L, 1));
    if (c->table)
    {
        lua_getglobal(L, c->table);
        if (!lua_istable(L, -1))
            return luaL_error(L, "'%s' is not a table", c->table);
        lua_getfield(L, -1, c->function);
    }
    else
    {
        lua_getglobal(L, c->function);
    }
    if (!lua_isfunction(L, -1))
    {
        // Tables and userdata with a __call field are callable too; everything else is
        // refused here with Lua's own wording.
        if (!luaL_getmetafield(L, -1, "__call"))
            return luaL_error(L, "attempt to call a %s value", luaL_typename(L, -1));
        lua_pop(L, 1);
    }
    luaL_checkstack(L, c->argCount + 1, "too many arguments");
    for (int i = 0; i < c->argCount; ++i)
    {
        const LuaArg& arg = c->args[i];
        switch (c->argLetters[i])
        {
        case 'b':
            lua_pushboolean(L, (arg.AsInt() & 0xFF) != 0);
            break;
        case 'd':
            lua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(arg.AsInt())));
            break;
        case 'l':
            lua_pushnumber(L, arg.AsDouble());
            break;
        default:
            lua_pushstring(L, arg.AsText());
            break;
        }
    }
    lua_call(L, c->argCount, c->resultCount);

    int first = lua_gettop(L) - c->resultCount + 1;
    lua_createtable(L, c->resultCount, 0);
    int anchor = lua_gettop(L);
    for (int j = 0; j < c->resultCount; ++j)
    {
        int index = first + j;
        void* out = c->args[c->argCount + j].Out();
        switch (c->resultLetters[j])
        {
        case 'b':
            *static_cast<bool*>(out) = lua_toboolean(L, index) != 0;
            break;
        case 'd':
            *static_cast<int*>(out) = LuaNumberToInt(lua_tonumber(L, index));
            break;
        case 'l':
            *static_cast<double*>(out) = lua_tonumber(L, index);
            break;
        default:
        {
            const char* text = lua_tostring(L, index);
            if (text)
            {
                lua_pushvalue(L, index);
                lua_rawseti(L, anchor, j + 1);
            }
            *static_cast<const char**>(out) = text;
            break;
        }
        }
    }
    lua_setfield(L, LUA_REGISTRYINDEX, kTextAnchor);
    return 0;
}

int GetProtected(lua_State* L)
{
    lua_gettable(L, 1);
    return 1;
}

// Replaces the key on top of the stack with table[key], the table at index tableIndex.
// A lookup that raises an error (a value that cannot be indexed, a failing __index)
// gives nil.
void ProtectedGet(lua_State* L, int tableIndex)
{
    if (tableIndex < 0 && tableIndex > LUA_REGISTRYINDEX)
        tableIndex = lua_gettop(L) + tableIndex + 1;
    lua_pushcfunction(L, GetProtected);
    lua_pushvalue(L, tableIndex);
    lua_pushvalue(L, -3);
    if (lua_pcall(L, 2, 1, 0) != 0)
    {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    lua_remove(L, -2);
}

void PushKey(lua_State* L, const LuaKey& key)
{
    if (key.type == 1)
        lua_pushstring(L, key.text ? key.text : "");
    else
        lua_pushnumber(L, key.number);
}

// Keeps a text value alive after it leaves the stack, until the next call replaces it.
void AnchorText(lua_State* L, int index)
{
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    lua_createtable(L, 1, 0);
    lua_pushvalue(L, index);
    lua_rawseti(L, -2, 1);
    lua_setfield(L, LUA_REGISTRYINDEX, kTextAnchor);
}

std::string ErrorText(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    return message ? message : "(error object is not a string)";
}

} // namespace

CLuaBridge::CLuaBridge() = default;

CLuaBridge::~CLuaBridge()
{
    Close();
}

void CLuaBridge::Open()
{
    Close();
    m_state = LuaSandbox::NewState();
    if (!m_state)
        return;
    for (lua_CFunction hook : OpenHooks())
    {
        if (lua_cpcall(m_state, hook, nullptr) != 0)
        {
            std::string message = ErrorText(m_state);
            lua_pop(m_state, 1);
            ErrorBox("Lua", "%s\n", message.c_str());
        }
    }
    lua_settop(m_state, 0);
}

void CLuaBridge::Close()
{
    if (m_state)
    {
        lua_close(m_state);
        m_state = nullptr;
    }
}

void CLuaBridge::AddOpenHook(lua_CFunction registrar)
{
    if (registrar)
        OpenHooks().push_back(registrar);
}

bool CLuaBridge::LoadBytes(const char* data, size_t size, const char* caption, bool allowBinary)
{
    int base = lua_gettop(m_state);
    int status = LuaSandbox::LoadChunk(m_state, data, size, "buf", allowBinary);
    if (status == 0)
        status = lua_pcall(m_state, 0, 0, 0);
    if (status != 0)
    {
        std::string message = ErrorText(m_state);
        lua_settop(m_state, base);
        ErrorBox(caption, "%s\n", message.c_str());
        return false;
    }
    lua_settop(m_state, base);
    return true;
}

bool CLuaBridge::LoadScript(const char* name, bool inDataFolder, bool diskOnly)
{
    if (!m_state || !name)
        return false;
    const std::string prefix = diskOnly ? "" : "LuaFiles514\\";
    LuaScriptSource& source = LuaScriptSource::Current();
    bool refusedBinary = false;
    for (const char* extension : {".lub", ".lua"})
    {
        std::string candidate = prefix + name + extension;
        if (!source.Exists(candidate, inDataFolder, diskOnly))
            continue;
        LuaScriptSource::File file;
        if (!source.Load(candidate, inDataFolder, diskOnly, &file))
            return false;
        bool allowBinary = file.fromArchive && !diskOnly;
        if (!allowBinary && LuaSandbox::IsBinaryChunk(file.bytes.data(), file.bytes.size()))
        {
            // A precompiled chunk outside the archives is never run; its source
            // beside it still may be.
            refusedBinary = true;
            continue;
        }
        return LoadBytes(file.bytes.data(), file.bytes.size(), name, allowBinary);
    }
    if (refusedBinary)
        ErrorBox(name, "%s\n", "precompiled chunks are not accepted here");
    return false;
}

bool CLuaBridge::RunBuffer(const char* buffer, int length)
{
    if (!m_state || !buffer || length < 0)
        return false;
    int base = lua_gettop(m_state);
    int status = LuaSandbox::LoadChunk(m_state, buffer, static_cast<size_t>(length), "buf", false);
    if (status == 0)
        status = lua_pcall(m_state, 0, 0, 0);
    lua_settop(m_state, base);
    return status == 0;
}

bool CLuaBridge::Call(const std::string* table, const std::string& function, const char* signature,
                      const LuaArg* args, size_t count)
{
    if (!m_state)
        return false;
    if (!signature)
        signature = "";

    // The whole signature is checked before the state is touched.
    const char* arrow = std::strchr(signature, '>');
    size_t argCount = arrow ? static_cast<size_t>(arrow - signature) : std::strlen(signature);
    const char* results = arrow ? arrow + 1 : "";
    size_t resultCount = std::strlen(results);
    for (const char* p = signature; *p; ++p)
    {
        if (p == arrow)
            continue;
        if (*p != 'b' && *p != 'd' && *p != 'l' && *p != 's')
        {
            ErrorBox(function.c_str(), "invalid option (%c)", *p);
            return false;
        }
    }
    if (argCount + resultCount != count)
    {
        ErrorBox(function.c_str(), "signature \"%s\" wants %zu values, %zu given", signature,
                 argCount + resultCount, count);
        return false;
    }
    for (size_t i = 0; i < count; ++i)
    {
        bool isResult = i >= argCount;
        char letter = isResult ? results[i - argCount] : signature[i];
        if (isResult ? !args[i].FitsResult(letter) : !args[i].FitsArgument(letter))
        {
            ErrorBox(function.c_str(), "value %zu does not fit '%c' of \"%s\"", i + 1, letter, signature);
            return false;
        }
    }
    if (argCount + resultCount > 200 || !lua_checkstack(m_state, 4))
        return false;

    int base = lua_gettop(m_state);
    CallContext context{table ? table->c_str() : nullptr,
                        function.c_str(),
                        signature,
                        static_cast<int>(argCount),
                        results,
                        static_cast<int>(resultCount),
                        args};
    lua_pushcfunction(m_state, CallProtected);
    lua_pushlightuserdata(m_state, &context);
    int status = lua_pcall(m_state, 1, 0, 0);
    if (status != 0)
    {
        std::string message = ErrorText(m_state);
        lua_settop(m_state, base);
        ErrorBox(function.c_str(), "%s\n", message.c_str());
        return false;
    }
    lua_settop(m_state, base);
    return true;
}

int CLuaBridge::GetGlobalNumber(const char* name)
{
    if (!m_state || !name)
        return 0;
    int base = lua_gettop(m_state);
    if (!lua_checkstack(m_state, 4))
        return -1;
    lua_pushstring(m_state, name);
    ProtectedGet(m_state, LUA_GLOBALSINDEX);
    int value = lua_isnumber(m_state, -1) ? LuaNumberToInt(lua_tonumber(m_state, -1)) : -1;
    lua_settop(m_state, base);
    return value;
}

bool CLuaBridge::HasFunction(const char* name)
{
    if (!m_state || !name)
        return false;
    int base = lua_gettop(m_state);
    if (!lua_checkstack(m_state, 4))
        return false;
    lua_pushstring(m_state, name);
    ProtectedGet(m_state, LUA_GLOBALSINDEX);
    const bool found = lua_isfunction(m_state, -1) != 0;
    lua_settop(m_state, base);
    return found;
}

void CLuaBridge::GetGlobalString(std::string* out, const char* name)
{
    if (!out)
        return;
    out->clear();
    if (!m_state || !name)
        return;
    int base = lua_gettop(m_state);
    if (!lua_checkstack(m_state, 4))
        return;
    lua_pushstring(m_state, name);
    ProtectedGet(m_state, LUA_GLOBALSINDEX);
    if (lua_isstring(m_state, -1))
    {
        size_t length = 0;
        const char* text = lua_tolstring(m_state, -1, &length);
        out->assign(text, length);
    }
    lua_settop(m_state, base);
}

bool CLuaBridge::GetGlobalTable(const char* name)
{
    if (!m_state || !name || !lua_checkstack(m_state, 4))
        return false;
    lua_pushstring(m_state, name);
    ProtectedGet(m_state, LUA_GLOBALSINDEX);
    return lua_istable(m_state, -1);
}

int CLuaBridge::GetTableInt(const std::string& table, const LuaKey& key)
{
    if (!m_state)
        return 0;
    int base = lua_gettop(m_state);
    int value = -1;
    if (GetGlobalTable(table.c_str()) && key.type != 2)
    {
        PushKey(m_state, key);
        ProtectedGet(m_state, -2);
        // A text holding a number reads as that number, as for a global.
        if (lua_isnumber(m_state, -1))
            value = LuaNumberToInt(lua_tonumber(m_state, -1));
    }
    lua_settop(m_state, base);
    return value;
}

std::string CLuaBridge::GetTableString(const std::string& table, const LuaKey& key)
{
    std::string value;
    if (!m_state)
        return value;
    int base = lua_gettop(m_state);
    if (GetGlobalTable(table.c_str()) && key.type != 2)
    {
        PushKey(m_state, key);
        ProtectedGet(m_state, -2);
        if (lua_isstring(m_state, -1))
        {
            size_t length = 0;
            const char* text = lua_tolstring(m_state, -1, &length);
            value.assign(text, length);
        }
    }
    lua_settop(m_state, base);
    return value;
}

bool CLuaBridge::PushSubTable(const LuaKey& key)
{
    if (!m_state || !lua_checkstack(m_state, 4))
        return false;
    if (lua_gettop(m_state) == 0 || !lua_istable(m_state, -1))
    {
        lua_pushnil(m_state);
        return false;
    }
    PushKey(m_state, key);
    ProtectedGet(m_state, -2);
    return lua_istable(m_state, -1);
}

bool CLuaBridge::TableField(const char* letters, const LuaArg* args, size_t count)
{
    if (!m_state || !letters || !letters[0] || !letters[1] || !lua_checkstack(m_state, 4))
        return true;
    char keyLetter = letters[0];
    char outLetter = letters[1];
    bool keyed = keyLetter == 'd' || keyLetter == 's';
    size_t expected = keyed ? 2 : 1;
    if (count != expected || !args[expected - 1].FitsResult(outLetter))
        return true;
    if (keyed && !args[0].FitsArgument(keyLetter))
        return true;
    if (lua_gettop(m_state) == 0)
        return true;

    if (keyed)
    {
        if (!lua_istable(m_state, -1))
            return true;
        if (keyLetter == 'd')
            lua_pushnumber(m_state, static_cast<lua_Number>(static_cast<int>(args[0].AsInt())));
        else
            lua_pushstring(m_state, args[0].AsText());
        ProtectedGet(m_state, -2);
    }

    // 's' takes a text or a number, 'd' and 'l' a number or a text holding one.
    bool fits = outLetter == 's' ? lua_isstring(m_state, -1) != 0 : lua_isnumber(m_state, -1) != 0;
    if (fits)
    {
        void* out = args[expected - 1].Out();
        if (outLetter == 'd')
        {
            *static_cast<int*>(out) = LuaNumberToInt(lua_tonumber(m_state, -1));
        }
        else if (outLetter == 'l')
        {
            *static_cast<double*>(out) = lua_tonumber(m_state, -1);
        }
        else
        {
            const char* text = lua_tostring(m_state, -1);
            AnchorText(m_state, -1);
            *static_cast<const char**>(out) = text;
        }
    }
    // A field looked up by key always leaves, so the table stays on top for the next
    // lookup; the top value itself stays when it did not fit.
    if (fits || keyed)
        lua_pop(m_state, 1);
    return true;
}

void CLuaBridge::ClearStack()
{
    if (m_state)
        lua_settop(m_state, 0);
}

lua_State* CLuaBridge::NewThread(int* outRef)
{
    if (!m_state || !lua_checkstack(m_state, 2))
        return nullptr;
    lua_State* thread = lua_newthread(m_state);
    int ref = luaL_ref(m_state, LUA_REGISTRYINDEX);
    if (outRef)
        *outRef = ref;
    return thread;
}

void CLuaBridge::ErrorBox(const char* caption, const char* format, ...)
{
    std::string text;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0)
    {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    ShowCodePageMessageBox(text, caption ? caption : "");
}
