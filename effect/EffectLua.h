#pragma once

#include <string>

// Calls of the effect scripts in the session's Lua instance with one integer argument
// ("d>b", "d>d", "d>l", "d>s"). A result starts at false, 0 or nothing and keeps that
// value when there is no Lua instance or the call fails.
bool EffectLuaBool(const char* function, int argument);
int EffectLuaInt(const char* function, int argument);
double EffectLuaDouble(const char* function, int argument);
// True with the text when the function answered one.
bool EffectLuaString(const char* function, int argument, std::string& out);
