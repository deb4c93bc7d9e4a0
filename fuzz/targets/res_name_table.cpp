// The resource alias table ("ResNameTable.txt"): any text is parsed, then names with and
// without an instance prefix are resolved through it.
#include "fuzz/FuzzTargets.h"
#include "resource/CResMgr.h"

#include <cstddef>
#include <cstdint>
#include <string>

VELKARIS_FUZZ_TARGET(res_name_table)
{
    static CResMgr* manager = new CResMgr;
    manager->ParseNameTable(reinterpret_cast<const char*>(data), size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The first field of the input (a name the table may hold) and fixed names.
    const std::string first = text.substr(0, text.find('#'));
    for (const std::string& name : {first, std::string("0012@hall.gat"), std::string("@"), std::string()})
        (void)manager->ResolveAlias(name);
    (void)manager->GetAliasedMapName(first.c_str());
    (void)manager->GetAliasedMapName("0012@hall");
    return 0;
}
