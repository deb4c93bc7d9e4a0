#pragma once

#include "data/item/ITEM_DESC.h"

#include <map>
#include <string>
#include <vector>

// The texts a card gives: its illustration name, and the text it puts before or after
// the name of the item it sits in.
struct CARD_TEXTS
{
    const char* illustName = nullptr;
    const char* prefix = nullptr;
    const char* postfix = nullptr;
};

// The eight move restrictions of an item, in the column order of "ItemMoveInfoV5.txt".
struct ITEM_MOVE_INFO
{
    int32_t itemId = 0;
    bool flags[8] = {};
};

// The item text tables read from the data folder: descriptions by item id, card texts,
// book ids, metal-process lists and move restrictions. Filled at start-up and again when
// the language changes; read on the main thread only.

// Reads every item text table again from empty; problems are reported in message boxes.
void LoadItemTables();

// Empties every table and frees the read texts; the fallback records stay as they are.
void ClearItemTables();

// The entry of the id, or the fallback entry (all empty before the first load, the
// "Unknown Item" entry after it); never null.
ITEM_DESC* GetItemDesc(int itemId);
// The entry of the id when it has one, else null.
ITEM_DESC* FindItemDesc(int itemId);
// The entry of the id, made empty when absent (the item information merges into it).
ITEM_DESC& ItemDescEntry(int itemId);
// The card texts of the id, or the fallback texts; never null.
CARD_TEXTS* GetCardTexts(int cardId);
const char** GetCardIllustName(int cardId);
bool IsCardItem(int id);
bool IsBookItem(int id);
const std::vector<const char*>& GetMetalProcessList(int id);
// The move restrictions of the id, or an entry with id 0 and every flag false.
ITEM_MOVE_INFO* GetItemMoveInfo(int itemId);

// The ids, ascending, whose identified name matches the text: with partial, the text
// inside the name (an empty text matches every name); otherwise, or when it is not
// inside, the whole name equal to it. A card whose name does not match is tried by its
// prefix and then its postfix text. With cardsOnly only cards are looked at.
std::vector<int> SearchItemsByName(const std::string& text, bool cardsOnly, bool partial);

// Reads the whitespace-separated numbers of a data file ("//" starts a comment up to the
// line end); false, with the "Can't open file" box, when the file cannot be opened.
bool ReadIntegerTable(std::vector<int>& out, const char* fileName);
