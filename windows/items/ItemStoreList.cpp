#include "windows/items/ItemStoreList.h"

#include "data/item/CItemInfoMgr.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"

#include <algorithm>

namespace ItemStoreListParts
{

constexpr int kKindsNameMsgs[ItemStoreList::kCategoryCount] = {1465, 1466, 1467, 1468, 3151, 1469, 1470, 1471};

int KindsCategoryOfType(int type)
{
    switch (type)
    {
    case 0: case 1: case 2: return 0;
    case 18: return 1;
    case 4: case 11: case 12: case 13: case 14: return 2;
    case 5: case 8: case 9: case 15: return 3;
    case 10: case 16: case 17: case 19: return 5;
    case 6: return 6;
    case 3: case 7: return 7;
    default: return -1;
    }
}

} // namespace ItemStoreListParts

using namespace ItemStoreListParts;

int ItemStoreList::CategoryOf(const ITEM_RECORD& item)
{
    if (g_itemInfoMgr && g_itemInfoMgr->IsCostume(item.GetItemId()))
        return kCostumeCategory;
    return KindsCategoryOfType(item.typeCode);
}

int ItemStoreList::SubWindowId(int category)
{
    if (category < 0 || category >= kCategoryCount)
        return -1;
    return category == 7 ? WID_ITEM_STORE_SUB8 : WID_ITEM_STORE_SUB1 + category;
}

int ItemStoreList::CategoryOfWindow(int windowId)
{
    if (windowId == WID_ITEM_STORE_SUB8)
        return 7;
    return windowId >= WID_ITEM_STORE_SUB1 && windowId <= WID_ITEM_STORE_SUB7 ? windowId - WID_ITEM_STORE_SUB1 : -1;
}

int ItemStoreList::CategoryNameMsg(int category)
{
    return category >= 0 && category < kCategoryCount ? kKindsNameMsgs[category] : 0;
}

std::vector<ITEM_RECORD> ItemStoreList::StoredItems(int category)
{
    std::vector<ITEM_RECORD> out;
    const int count = g_sessionMgr.GetStorageCount();
    for (int i = 0; i < count; ++i)
    {
        const ITEM_RECORD item = g_sessionMgr.GetStorageItemAt(i);
        if (item.index != 0 && (category < 0 || CategoryOf(item) == category))
            out.push_back(item);
    }
    return out;
}

void ItemStoreList::ComposeNames(std::vector<ITEM_RECORD>& list)
{
    for (ITEM_RECORD& item : list)
        item.name = CSessionMgr::GetItemDisplayName(item);
}

bool ItemStoreList::SortAscending(std::vector<ITEM_RECORD>& list)
{
    if (list.empty())
        return false;
    ComposeNames(list);
    // std::string compares its bytes as unsigned characters, a prefix first.
    std::stable_sort(list.begin(), list.end(),
                     [](const ITEM_RECORD& a, const ITEM_RECORD& b) { return a.name < b.name; });
    return true;
}

bool ItemStoreList::SortDescending(std::vector<ITEM_RECORD>& list)
{
    if (!SortAscending(list))
        return false;
    std::reverse(list.begin(), list.end());
    return true;
}

bool ItemStoreList::FilterByText(std::vector<ITEM_RECORD>& list, const std::string& text)
{
    if (list.empty())
        return false;
    ComposeNames(list);
    std::erase_if(list, [&](const ITEM_RECORD& item) { return item.name.find(text) == std::string::npos; });
    return true;
}

void ItemStoreList::ApplySortChoice(std::vector<ITEM_RECORD>& list)
{
    if (g_itemSession.storageSort[1])
        SortAscending(list);
    else if (g_itemSession.storageSort[2])
        SortDescending(list);
}
