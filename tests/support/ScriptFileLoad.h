#pragma once

#include "tests/support/MemoryScriptSource.h"

#include <string>
#include <utility>

namespace testsupport
{

// The file a data script's loader asks for: "LuaFiles514\<script>.lua".
inline std::string DataScriptName(const std::string& script)
{
    return "LuaFiles514\\" + script + ".lua";
}

// Runs load while the script is a file of the archives holding the given text.
template <class Load> bool LoadWithScript(const std::string& script, const std::string& text, Load&& load)
{
    MemoryScriptSource files;
    files.AddArchiveFile(DataScriptName(script), text);
    return std::forward<Load>(load)();
}

} // namespace testsupport
