#pragma once

#include <string>

namespace testsupport
{

// Compiles Lua source into a precompiled chunk, byte for byte what luac5.1 writes for it
// (the same dump routine). Empty when the source does not compile.
std::string CompileLuaChunk(const std::string& source);

} // namespace testsupport
