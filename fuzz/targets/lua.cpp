// A data script run in the client's sandboxed state through the bridge, then the kinds
// of questions the game asks of such scripts: globals, table fields and a call with a
// signature. The harness bounds each run (instructions, processor time, memory, input
// size and the one library function whose loop no hook interrupts) so a script that
// would run forever or eat all memory ends with a Lua error instead of a timeout. The
// time bound catches loops of few instructions whose library calls each copy megabytes.
#include "foundation/lua/CLuaBridge.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/LuaBudget.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace lua_fuzz
{
namespace
{

constexpr size_t kMaxInput = 16 * 1024;

const char kPrelude[] = "local rep = string.rep\n"
                        "string.rep = function(s, n, ...)\n"
                        "  if type(n) == 'number' and n > 65536 then error('repeat count too large') end\n"
                        "  return rep(s, n, ...)\n"
                        "end\n";

} // namespace

VELKARIS_FUZZ_TARGET(lua)
{
    if (size > kMaxInput)
        return 0;
    CLuaBridge bridge;
    bridge.Open();
    lua_State* L = bridge.GetState();
    if (!L)
        return 0;
    LuaFuzzBudget budget;
    if (!bridge.RunBuffer(kPrelude, static_cast<int>(sizeof kPrelude - 1)))
        std::abort();
    budget.Install(L);

    (void)bridge.RunBuffer(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // The questions get a fresh budget of their own.
    budget.Restart();

    std::string text;
    (void)bridge.GetGlobalNumber("value");
    bridge.GetGlobalString(&text, "name");
    (void)bridge.GetTableInt("tbl", LuaKey(1));
    (void)bridge.GetTableInt("tbl", LuaKey("key"));
    (void)bridge.GetTableString("tbl", LuaKey(2));
    (void)bridge.GetTableString("tbl", LuaKey(1.5));
    if (bridge.GetGlobalTable("tbl"))
    {
        int number = 0;
        const char* field = nullptr;
        double real = 0.0;
        (void)bridge.GetTableField("dd", 1, &number);
        (void)bridge.GetTableField("ss", "key", &field);
        (void)bridge.GetTableField("dl", 3, &real);
        if (bridge.PushSubTable(LuaKey("sub")))
            (void)bridge.GetTableField("dd", 1, &number);
    }
    bridge.ClearStack();
    int number = 0;
    const char* result = nullptr;
    bool flag = false;
    (void)bridge.CallFunc("func", "dsl>dsb", 7, "seven", 7.5, &number, &result, &flag);
    (void)bridge.CallTableFunc("tbl", "func", "s>s", "x", &result);
    bridge.Close();
    return 0;
}

} // namespace lua_fuzz
