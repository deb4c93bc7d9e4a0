// The item-link code that other players' chat and mail carry: the input is decoded into
// the field vector and, when accepted, turned into an item record with an item table
// that knows every id. Every read and write must stay inside the fields and the record.
#include "controls/common/UIControlHooks.h"
#include "controls/text/ItemLinkCode.h"
#include "foundation/data/ITEM_RECORD.h"
#include "fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(item_link_code)
{
    if (!g_uiControlHooks.itemName)
        g_uiControlHooks.itemName = [](int id) { return "Item" + std::to_string(id); };
    const std::string code(reinterpret_cast<const char*>(data), size);
    std::vector<int32_t> fields;
    if (!ItemLinkCode::Decode(code, fields))
        return 0;
    if (fields.size() != ItemLinkCode::kFieldCount)
        __builtin_trap();
    ITEM_RECORD item;
    if (ItemLinkCode::MakeItem(fields, item) &&
        (item.randomOptionCount < 0 || item.randomOptionCount > ITEM_RECORD::kRandomOptions))
        __builtin_trap();
    return 0;
}
