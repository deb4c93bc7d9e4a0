#pragma once

#include "foundation/lua/CLuaBridge.h"

#include <string>

namespace testsupport
{

// A small hotkey script in a Lua state of its own, with the functions the user hotkey
// manager calls: four tabs of three keys each, the originals "Action <tab>-<index>", and
// the keys the player reassigned in user[tab][index] = { key1, key2, desc }. Changing a
// key stores it and clearing sets every key back to its original; each change
// ("tab,index,desc,key1,key2;"), save ("save <file>;") and clear ("clear;") is logged.
class UserHotkeyScript
{
public:
    UserHotkeyScript();

    CLuaBridge& Lua() { return m_lua; }
    // Runs a chunk in the script's state; false when it fails.
    bool Run(const std::string& chunk);
    // What was logged since the last call.
    std::string TakeLog();

private:
    CLuaBridge m_lua;
};

} // namespace testsupport
