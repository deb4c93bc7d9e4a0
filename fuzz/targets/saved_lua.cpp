// A Lua file the client or the player writes (options, hotkeys, chat layout), read as
// data through the library-free sandbox into a state that holds shipped settings and
// functions. Whatever the file says, the shipped function and the setting no saved file
// may change must come out as they were, and the sandbox must stop the file in time.
#include "foundation/lua/CLuaBridge.h"
#include "fuzz/FuzzTargets.h"
#include "session/CSavedLuaData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace saved_lua_fuzz
{
namespace
{

constexpr size_t kMaxInput = 16 * 1024;

const char kShipped[] = "OptionInfoList = { Kept = 1 }\n"
                        "function l_GetOptionValue(key) return 7 end\n"
                        "AssistAddr = 'http://shipped/'\n";

} // namespace

VELKARIS_FUZZ_TARGET(saved_lua)
{
    if (size > kMaxInput)
        return 0;
    CLuaBridge lua;
    lua.Open();
    if (!lua.RunBuffer(kShipped, static_cast<int>(sizeof kShipped - 1)))
        __builtin_trap();
    CSavedLuaData saved({"OptionInfoList", "DefaultOptionInfoList", "CmdOnOff*", "UserHotKey*", "UserKey*",
                         "CanDragWnd", "ChatSubWnd_*"});
    // Shorter than the client's limit, so slow files do not slow the fuzzing down.
    saved.SetTimeLimit(250);
    (void)saved.Run(lua, std::string(reinterpret_cast<const char*>(data), size), "saved");

    int value = 0;
    if (!lua.CallFunc("l_GetOptionValue", "s>d", "WIDTH", &value) || value != 7)
        __builtin_trap(); // the shipped function was replaced
    std::string address;
    lua.GetGlobalString(&address, "AssistAddr");
    if (address != "http://shipped/")
        __builtin_trap(); // a setting no saved file may touch changed
    lua.ClearStack();
    lua.Close();
    return 0;
}

} // namespace saved_lua_fuzz
