// The package box table's loader on random script text: the input stands as the package
// script in the data folder, the loader runs it in its own sandboxed state and asks its
// two query functions row by row; then the sets of the box ids the table made are asked
// for as the choice window asks them. Each state gets the Lua budget through the bridge's
// open hook, so a script that would run long or eat all memory ends with a Lua error.
#include "foundation/data/CChoicePackageMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/LuaBudget.h"
#include "fuzz/WorkFolder.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/MessageBoxAccess.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace package_script_fuzz
{
namespace
{

constexpr size_t kMaxInput = 16 * 1024;
LuaFuzzBudget g_packageBudget;

int InstallPackageBudget(lua_State* L)
{
    g_packageBudget.Install(L);
    return 0;
}

} // namespace

VELKARIS_FUZZ_TARGET(package_script)
{
    static const std::string folder = []
    {
        TestAccess<platform::MessageBox>::SetHook([](const platform::MessageBox::Shown&)
                                                  { return platform::IDOK; });
        CLuaBridge::AddOpenHook(InstallPackageBudget);
        const std::string base = FuzzDataDiskBase("package_script");
        std::error_code error;
        if (!base.empty())
            std::filesystem::create_directories(base + "/data/LuaFiles514/Lua Files/selectpackage", error);
        return error ? std::string() : base;
    }();
    if (folder.empty() || size > kMaxInput)
        return 0;
    FuzzWriteFile(folder + "/data/LuaFiles514/Lua Files/selectpackage/selectpackageitem.lua", data, size);
    CSelectPackageItemMgr::DestroyInstance();
    if (!CSelectPackageItemMgr::CreateInstance())
        return 0;
    g_selectPackageItemMgr->Load();
    for (int boxItemId = 1; boxItemId < 64; ++boxItemId)
        if (const CChoicePackageMgr::Sets* sets = CChoicePackageMgr::GetSets(boxItemId))
            for (unsigned s = 0; s < sets->GetBoxCount(); ++s)
            {
                const CChoicePackageMgr::Set* set = sets->GetBox(s);
                if (!set)
                    __builtin_trap();
                for (unsigned i = 0; i <= set->GetItemCount(); ++i)
                    if ((set->GetItem(i) != nullptr) != (i < set->GetItemCount()))
                        __builtin_trap();
            }
    CSelectPackageItemMgr::DestroyInstance();
    return 0;
}

} // namespace package_script_fuzz
