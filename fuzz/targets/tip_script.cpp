// The tip box's script loader on random script text: the script runs in the loader's own
// sandboxed state with the four tip functions, its main is asked for its two results, and
// then the tips it made are picked, searched and laid out. The harness bounds memory,
// instructions and time, as the data script target does, so a script that would eat
// all memory or run long ends with a Lua error instead of a timeout.
#include "fuzz/FuzzTargets.h"
#include "fuzz/LuaBudget.h"
#include "ui/CTipBoxMgr.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tip_script_fuzz
{
namespace
{

constexpr size_t kMaxInput = 16 * 1024;

} // namespace

VELKARIS_FUZZ_TARGET(tip_script)
{
    if (size > kMaxInput)
        return 0;
    CTipBoxMgr mgr;
    mgr.SetErrorBox([](const std::string&, const std::string&) {});
    mgr.SetPictureSize(
        [](const std::string& path, bool, int* w, int* h)
        {
            *w = static_cast<int>(path.size() * 7 % 300);
            *h = static_cast<int>(path.size() * 13 % 200);
            return !path.empty();
        });
    LuaFuzzBudget budget;
    mgr.SetStatePreparer([&budget](lua_State* L) { budget.Install(L); });
    const std::vector<char> script(reinterpret_cast<const char*>(data),
                                   reinterpret_cast<const char*>(data) + size);
    (void)mgr.LoadTipScript(script, "tipbox", false);
    (void)mgr.PickRandomTip();
    for (const auto& [id, tip] : mgr.tips)
    {
        mgr.SelectTip(id);
        (void)mgr.IsLastPage();
        (void)mgr.HasEffects();
        (void)mgr.SearchTips(tip.text.substr(0, tip.text.size() / 2));
        (void)mgr.GetTipText(id);
    }
    return 0;
}

} // namespace tip_script_fuzz
