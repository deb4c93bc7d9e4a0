// The item text tables: the input stands as every table file of the data folder, all are
// read, and the lookups are asked for ids found in the input and fixed ones. A second
// load must answer the same names as the first.
#include "data/item/ItemTables.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

VELKARIS_FUZZ_TARGET(item_tables)
{
    static const std::string folder = FuzzDataDiskBase("item_tables");
    if (folder.empty() || size == 0)
        return 0;
    static const char* const kFiles[] = {
        "item.txt",
        "eventItem.txt",
        "EventIdNum2ItemDisplayNameTable.txt",
        "EventNum2ItemDisplayNameTable.txt",
        "EventIdNum2itemDescTable.txt",
        "EventNum2itemDescTable.txt",
        "EventIdNum2ItemResNameTable.txt",
        "EventNum2ItemResNameTable.txt",
        "itemSlotTable.txt",
        "itemParamTable.txt",
        "CardItemNameTable.txt",
        "Num2CardIllustNameTable.txt",
        "CardPrefixNameTable.txt",
        "CardPostfixNameTable.txt",
        "BookItemNameTable.txt",
        "MetalProcessItemList.txt",
        "ItemMoveInfoV5.txt",
    };
    for (const char* name : kFiles)
        FuzzWriteFile(folder + "/data/" + name, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int fromInput = std::atoi(text.c_str());
    const int ids[] = {fromInput, 0, 501, -1, 0x7FFFFFFF};

    std::vector<std::string> names;
    for (int pass = 0; pass < 2; ++pass)
    {
        LoadItemTables();
        for (size_t i = 0; i < std::size(ids); ++i)
        {
            const int id = ids[i];
            const ITEM_DESC* desc = GetItemDesc(id);
            if (!desc || !GetCardTexts(id) || !GetItemMoveInfo(id))
                __builtin_trap();
            const std::string name = desc->identifiedDisplayName ? desc->identifiedDisplayName : "";
            if (pass == 0)
                names.push_back(name);
            else if (names[i] != name)
                __builtin_trap();
            (void)GetMetalProcessList(id);
            (void)IsCardItem(id);
            (void)IsBookItem(id);
        }
        (void)SearchItemsByName(text.substr(0, 16), false, true);
    }
    ClearItemTables();
    return 0;
}
