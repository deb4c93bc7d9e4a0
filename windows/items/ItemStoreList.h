#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <string>
#include <vector>

// The storage windows' list rules: the eight categories (a costume belongs to category 4
// alone, every other item to the category of its type), the names they sort and search
// by, the stable sort by name (descending is the ascending order reversed, so equal names
// come out reversed) and the substring filter.
class ItemStoreList
{
public:
    static constexpr int kCategoryCount = 8;
    static constexpr int kCostumeCategory = 4;

    // The category of an item, -1 for none.
    static int CategoryOf(const ITEM_RECORD& item);
    // The window id of a category's sub-window (146-152, 309), and back (-1 for none).
    static int SubWindowId(int category);
    static int CategoryOfWindow(int windowId);
    // The message-string of a category's name.
    static int CategoryNameMsg(int category);
    // The session's storage entries (index not 0) of a category, -1 for all, in order.
    static std::vector<ITEM_RECORD> StoredItems(int category);

    // Each entry's composed display name into its name text.
    static void ComposeNames(std::vector<ITEM_RECORD>& list);
    // Each returns false, and leaves the list, when it is empty.
    static bool SortAscending(std::vector<ITEM_RECORD>& list);
    static bool SortDescending(std::vector<ITEM_RECORD>& list);
    static bool FilterByText(std::vector<ITEM_RECORD>& list, const std::string& text);
    // The session's sort choice applied to a list in the session's order.
    static void ApplySortChoice(std::vector<ITEM_RECORD>& list);
};
