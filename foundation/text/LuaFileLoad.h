#pragma once

#include <string>

struct lua_State;

// Loads a script file through the file manager (archives, then disk; not in the data
// folder) as a chunk named by its path, and leaves the chunk on the stack. With
// fallback, a missing ".lub" is tried again as ".lua". True when the chunk loaded.
// Source and compiled chunks alike: this is a loader of shipped data tables. Files that
// the client or the player writes are never loaded through it; they are read as source
// only, in a sandbox of their own.
bool LoadLuaFile(lua_State* state, std::string path, bool fallback);
