#pragma once

#include <lua.hpp>

#include <cstddef>
#include <ctime>

// The bounds a fuzz target puts on a Lua state: memory, instructions and processor time,
// so a script that would eat all memory or run forever ends with a Lua error instead of
// a timeout. The time bound catches loops of few instructions whose library calls each
// copy megabytes.
struct LuaFuzzBudget
{
    static constexpr size_t kMemory = 16u << 20;
    static constexpr int kHookEvery = 1000;
    static constexpr int kMaxHookCalls = 2000;
    static constexpr std::clock_t kMaxTicks = CLOCKS_PER_SEC / 2;

    lua_Alloc original = nullptr;
    void* originalData = nullptr;
    size_t used = 0;
    int hookCalls = 0;
    std::clock_t deadline = 0;

    // A fresh count of instructions and time.
    void Restart()
    {
        hookCalls = 0;
        deadline = std::clock() + kMaxTicks;
    }

    // Puts the allocator and the count hook on the state; the budget must outlive it.
    void Install(lua_State* L)
    {
        Current() = this;
        original = lua_getallocf(L, &originalData);
        lua_setallocf(L, Alloc, this);
        Restart();
        lua_sethook(L, Hook, LUA_MASKCOUNT, kHookEvery);
    }

    static LuaFuzzBudget*& Current()
    {
        static LuaFuzzBudget* current = nullptr;
        return current;
    }

    static void* Alloc(void* ud, void* block, size_t oldSize, size_t newSize)
    {
        auto* budget = static_cast<LuaFuzzBudget*>(ud);
        Current() = budget;
        if (newSize > oldSize && budget->used + (newSize - oldSize) > kMemory)
            return nullptr;
        void* result = budget->original(budget->originalData, block, oldSize, newSize);
        // Blocks made before the budget began are freed without ever having been counted.
        if (result || newSize == 0)
            budget->used = (budget->used >= oldSize ? budget->used - oldSize : 0) + newSize;
        return result;
    }

    static void Hook(lua_State* L, lua_Debug*)
    {
        LuaFuzzBudget* budget = Current();
        if (!budget)
            return;
        if (++budget->hookCalls > kMaxHookCalls)
            luaL_error(L, "instruction budget spent");
        if (std::clock() > budget->deadline)
            luaL_error(L, "time budget spent");
    }
};
