#pragma once

class CLuaBridge;

// Whether the Lua state of the bridge holds a function under the global name (read raw,
// so no metamethod of the globals runs). False when the bridge is closed.
bool HasLuaFunction(CLuaBridge& lua, const char* name);
