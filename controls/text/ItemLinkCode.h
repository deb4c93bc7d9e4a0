#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ITEM_RECORD;

// The item-link code: the compact base-62 text that stands for an item between "<ITEML>"
// and "</ITEML>" in chat lines, mails and megaphone messages. Fields follow each other
// without blanks; a separator of "!#$%&'()*+,-/" introduces the field of its index, ")"
// a card and "+" a random option (id "," parameter "-" value). Codes come from other
// players: decoding keeps every read and write inside the field vector and copies at most
// four cards and five options into a record.
class ItemLinkCode
{
public:
    static constexpr size_t kFieldCount = 260;
    static constexpr int kMinCodeLength = 5;
    static constexpr const char* kSeparators = "!#$%&'()*+,-/";

    // The code of an item; slotCount is the item's card slot count from the item table.
    static std::string Encode(const ITEM_RECORD& item, int slotCount);
    // Splits a code into kFieldCount numbers; false (fields untouched) for a code shorter
    // than five characters.
    static bool Decode(const std::string& code, std::vector<int32_t>& fields);
    // Fills a record from decoded fields; false for empty fields or an item id the item
    // table does not know (its name, from itemName, names an unknown item).
    static bool MakeItem(const std::vector<int32_t>& fields, ITEM_RECORD& item);
    // Decode and MakeItem together, the slot count asked of the controls' hooks.
    static bool ToItem(const std::string& code, ITEM_RECORD& item);
    // The code of an item, the slot count asked of the controls' hooks.
    static std::string FromItem(const ITEM_RECORD& item);
};
