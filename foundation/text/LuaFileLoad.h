#pragma once

#include <string>

struct lua_State;

// Loads a script file through the file manager (archives, then disk; not in the data
// folder) as a chunk named by its path, and leaves the chunk on the stack. With
// fallback, a missing ".lub" is tried again as ".lua". True when the chunk loaded.
// Source text only: a precompiled chunk is refused, since this loader cannot vouch for
// where the bytes came from.
bool LoadLuaFile(lua_State* state, std::string path, bool fallback);
