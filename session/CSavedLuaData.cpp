#include "session/CSavedLuaData.h"

#include "foundation/lua/CLuaBridge.h"
#include "foundation/lua/LuaSandbox.h"
#include "foundation/lua/LuaScriptSource.h"

#include <lua.hpp>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace
{

// Everything the protected parts below need, as plain data: a Lua error unwinds through
// the functions that read it.
struct Budget
{
    size_t used;
    size_t limit;
    int instructions;
    // Steady-clock time after which the file is stopped: a few instructions can each copy
    // or compare megabytes, so counting instructions alone does not bound the time.
    std::chrono::steady_clock::time_point deadline;
};

void* LimitedAlloc(void* ud, void* block, size_t oldSize, size_t newSize)
{
    Budget* budget = static_cast<Budget*>(ud);
    if (newSize == 0)
    {
        std::free(block);
        budget->used -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && budget->used + (newSize - oldSize) > budget->limit)
        return nullptr;
    void* grown = std::realloc(block, newSize);
    if (grown)
        budget->used = budget->used - oldSize + newSize;
    return grown;
}

constexpr int kHookStep = 1000;

void CountHook(lua_State* L, lua_Debug*)
{
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    Budget* budget = static_cast<Budget*>(ud);
    budget->instructions -= kHookStep;
    if (budget->instructions <= 0 || std::chrono::steady_clock::now() > budget->deadline)
        luaL_error(L, "the file runs too long to be saved data");
}

struct CopyContext
{
    lua_State* from;
    const CSavedLuaData* filter;
    int valuesLeft;
};

bool IsPlain(int type)
{
    return type == LUA_TNUMBER || type == LUA_TSTRING || type == LUA_TBOOLEAN || type == LUA_TTABLE;
}

// Pushes onto `to` a copy of the value on top of `from` (not popped). Functions and
// other non-data values inside tables are left out; tables deeper than the limit or past
// the value budget are cut.
void PushCopy(CopyContext* c, lua_State* to, int depth)
{
    lua_State* from = c->from;
    luaL_checkstack(to, 4, "saved data nests too deeply");
    switch (lua_type(from, -1))
    {
    case LUA_TNUMBER:
        lua_pushnumber(to, lua_tonumber(from, -1));
        return;
    case LUA_TBOOLEAN:
        lua_pushboolean(to, lua_toboolean(from, -1));
        return;
    case LUA_TSTRING:
    {
        size_t length = 0;
        const char* text = lua_tolstring(from, -1, &length);
        lua_pushlstring(to, text, length);
        return;
    }
    case LUA_TTABLE:
        break;
    default:
        lua_pushnil(to);
        return;
    }
    lua_newtable(to);
    if (depth >= CSavedLuaData::kMaxDepth)
        return;
    if (!lua_checkstack(from, 4))
        return;
    lua_pushnil(from);
    while (lua_next(from, -2) != 0)
    {
        const int keyType = lua_type(from, -2);
        const int valueType = lua_type(from, -1);
        if (c->valuesLeft > 0 && keyType != LUA_TTABLE && IsPlain(keyType) && IsPlain(valueType))
        {
            --c->valuesLeft;
            lua_pushvalue(from, -2);
            PushCopy(c, to, depth + 1); // key
            lua_pop(from, 1);
            PushCopy(c, to, depth + 1); // value
            lua_rawset(to, -3);
        }
        lua_pop(from, 1);
    }
}

bool Matches(const std::string& pattern, const char* name)
{
    if (!pattern.empty() && pattern.back() == '*')
        return std::strncmp(name, pattern.c_str(), pattern.size() - 1) == 0;
    return pattern == name;
}

// Copies the allowed globals of the sandbox (context) into the target state on the stack
// of the protected call.
int SavedLuaCopyOut(lua_State* to)
{
    CopyContext* c = static_cast<CopyContext*>(lua_touserdata(to, 1));
    lua_settop(to, 0);
    lua_State* from = c->from;
    if (!lua_checkstack(from, 4))
        return 0;
    lua_pushnil(from);
    while (lua_next(from, LUA_GLOBALSINDEX) != 0)
    {
        if (lua_type(from, -2) == LUA_TSTRING && IsPlain(lua_type(from, -1)) &&
            c->filter->IsAllowed(lua_tostring(from, -2)))
        {
            const char* name = lua_tostring(from, -2);
            lua_getglobal(to, name);
            if (lua_istable(to, -1) && lua_istable(from, -1))
            {
                // Merge into the existing table: the shipped scripts may hold it as an
                // upvalue, so the table itself must stay.
                PushCopy(c, to, 0);
                lua_pushnil(to);
                while (lua_next(to, -2) != 0)
                {
                    lua_pushvalue(to, -2);
                    lua_insert(to, -2);
                    lua_rawset(to, -5);
                }
                lua_pop(to, 2);
            }
            else
            {
                lua_pop(to, 1);
                PushCopy(c, to, 0);
                lua_setglobal(to, name);
            }
        }
        lua_pop(from, 1);
    }
    return 0;
}

// Seeds the sandbox (the state of this protected call) with copies of the allowed tables
// the target already holds, so a file that sets single entries has a table to set them in.
struct SeedContext
{
    lua_State* target;
    const std::vector<std::string>* names;
    int valuesLeft;
};

int Seed(lua_State* sandbox)
{
    SeedContext* s = static_cast<SeedContext*>(lua_touserdata(sandbox, 1));
    lua_settop(sandbox, 0);
    CopyContext c{s->target, nullptr, s->valuesLeft};
    for (const std::string& name : *s->names)
    {
        if (name.empty() || name.back() == '*')
            continue;
        lua_getglobal(s->target, name.c_str());
        if (lua_istable(s->target, -1))
        {
            PushCopy(&c, sandbox, 0);
            lua_setglobal(sandbox, name.c_str());
        }
        lua_pop(s->target, 1);
    }
    return 0;
}

std::string TopMessage(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    return message ? message : "(error object is not a string)";
}

} // namespace

bool CSavedLuaData::IsAllowed(const char* name) const
{
    if (!name || !*name)
        return false;
    for (const std::string& pattern : m_allowed)
        if (Matches(pattern, name))
            return true;
    return false;
}

bool CSavedLuaData::Load(CLuaBridge& target, const char* name) const
{
    if (!name)
        return false;
    LuaScriptSource& source = LuaScriptSource::Current();
    for (const char* extension : {".lub", ".lua"})
    {
        const std::string file = std::string(name) + extension;
        if (!source.Exists(file, false, true))
            continue;
        LuaScriptSource::File bytes;
        if (!source.Load(file, false, true, &bytes))
            return false;
        if (LuaSandbox::IsBinaryChunk(bytes.bytes.data(), bytes.bytes.size()))
            continue; // never run from the disk; a source file beside it still may be
        return Run(target, std::string(bytes.bytes.begin(), bytes.bytes.end()), name);
    }
    return false;
}

bool CSavedLuaData::Run(CLuaBridge& target, const std::string& chunk, const char* chunkName) const
{
    lua_State* to = target.GetState();
    if (!to)
        return false;
    const char* caption = chunkName ? chunkName : "";

    Budget budget{0, kMemoryLimit, kInstructionLimit,
                  std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timeLimitMs)};
    lua_State* sandbox = lua_newstate(LimitedAlloc, &budget);
    if (!sandbox)
        return false;

    std::string error;
    SeedContext seed{to, &m_allowed, kMaxValues};
    if (lua_cpcall(sandbox, Seed, &seed) != 0)
    {
        error = TopMessage(sandbox);
    }
    else
    {
        lua_sethook(sandbox, CountHook, LUA_MASKCOUNT, kHookStep);
        int status = LuaSandbox::LoadChunk(sandbox, chunk.data(), chunk.size(), "buf", false);
        if (status == 0)
            status = lua_pcall(sandbox, 0, 0, 0);
        lua_sethook(sandbox, nullptr, 0, 0);
        if (status != 0)
            error = TopMessage(sandbox);
    }
    lua_settop(sandbox, 0);

    if (error.empty())
    {
        // Copying reads the sandbox without growing it; the cap no longer matters.
        budget.limit = static_cast<size_t>(-1);
        CopyContext copy{sandbox, this, kMaxValues};
        const int base = lua_gettop(to);
        if (lua_cpcall(to, SavedLuaCopyOut, &copy) != 0)
            error = TopMessage(to);
        lua_settop(to, base);
    }
    lua_close(sandbox);

    if (!error.empty())
    {
        CLuaBridge::ErrorBox(caption, "%s\n", error.c_str());
        return false;
    }
    return true;
}
