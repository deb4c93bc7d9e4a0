#pragma once

#include <map>
#include <string>
#include <vector>

// The item names by id that a search by name walks: each item's name and, for the items of
// the card table, the prefix and postfix texts a card gives an item's name. The item data
// loaders fill it; main thread only.
class CItemNameIndex
{
public:
    struct Item
    {
        std::string name;
        bool isCard = false;
        std::string cardPrefix;
        std::string cardPostfix;
    };

    // Reads the names from the data folder's tables: identified display names by id
    // ("EventIdNum2ItemDisplayNameTable.txt", underscores shown as blanks) and the card
    // tables (the card ids, their prefix texts, and the cards whose text follows the
    // name). Missing tables add nothing; false when no name table was found.
    bool Load();

    void Add(int id, Item item) { m_items[id] = std::move(item); }
    void Clear() { m_items.clear(); }
    size_t Size() const { return m_items.size(); }

    // The ids, ascending, whose name holds the text (contains) or equals it; a card whose
    // name does not match is tried by its prefix and then its postfix text. Kind 1 keeps
    // the cards only, kind 0 takes every item. An empty text finds nothing.
    std::vector<int> FindItemIdsByName(const std::string& text, int kind, bool contains) const;

private:
    std::map<int, Item> m_items;
};

extern CItemNameIndex g_itemNameIndex;
