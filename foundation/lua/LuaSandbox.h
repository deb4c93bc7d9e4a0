#pragma once

#include <cstddef>

struct lua_State;

// The Lua states the client runs its data scripts in. They hold the base, table, string
// and math libraries only: no os, io, package or debug library and no dofile, loadfile
// or loadlib, so a script cannot reach the file system, run programs or load native
// code. Precompiled chunks are not verified by Lua, so they are accepted only where the
// caller vouches for the bytes (the packed archives); loadstring and load inside a
// script take source text only.
class LuaSandbox
{
public:
    // A new state with the safe libraries, or null when none can be created.
    static lua_State* NewState();

    // Whether the bytes are a precompiled chunk rather than source text.
    static bool IsBinaryChunk(const char* data, size_t size);

    // Loads the bytes as one chunk and leaves the function (or the error message) on the
    // stack; returns the lua_load status. A precompiled chunk with allowBinary clear is
    // refused with a syntax error and a message of its own.
    static int LoadChunk(lua_State* L, const char* data, size_t size, const char* chunkName,
                         bool allowBinary);
};
