// The data-driven effect list: any bytes as the BSON file; then every id it gave is
// looked up again, as the effect registration and the effects do.
#include "effect/CEZ2STREffectMgr.h"
#include "foundation/data/JsonCppLoader.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(effect_list)
{
    CEZ2STREffectMgr list;
    JsonCppLoader loader;
    if (!list.LoadBsonBytes(std::vector<uint8_t>(data, data + size), loader))
        return 0;
    for (int id : list.GetEffectIds())
        (void)list.FindEntryById(id);
    (void)list.GetEffectId("");
    return 0;
}
