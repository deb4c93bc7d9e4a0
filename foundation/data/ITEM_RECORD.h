#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One item as the player holds, sees or trades it. The item windows draw icons, names,
// counts and tooltips from it. The default record is cleared: every number, flag, card
// slot and random option 0 and both texts empty.
struct ITEM_RECORD
{
    struct RandomOption
    {
        uint16_t id = 0;
        int16_t value = 0;
        uint8_t parameter = 0;
    };

    static constexpr int kCardSlots = 4;
    static constexpr int kRandomOptions = 5;

    // The option id that stands for "random options to come"; the item windows show
    // message 3886 for it. Process-wide, 9999 at start.
    static uint16_t s_placeholderOptionId;

    ITEM_RECORD() { Clear(); }

    void Clear();
    // Equipment item types (weapons, armour, costumes and the like).
    static bool IsEquipTypeCode(int type);
    bool IsEquipType() const { return IsEquipTypeCode(typeCode); }
    // Stores the item id as its decimal text.
    void SetItemId(int id);
    // The item id text read as a number; 0 when it holds none.
    int GetItemId() const;

    bool IsNamedItem() const { return cards[0] == 254 || cards[0] == 255; }
    // Item ids 9001 to 9499 and 10000 to 10999, whose slots hold no ordinary cards.
    bool IsReservedIdRange() const;
    // Whether the record carries cards (only the first slot counts for made items, the
    // reserved ids and items that are not equipment).
    bool HasCards() const;
    // The name shown for the item: refine level, card words, made-item words and the
    // description's name, in the order of the client's service type.
    std::string GetDisplayName() const;
    // The pieces an item name is composed of, each empty where it does not apply: "+n ",
    // the identified and unidentified names (a blank without a table entry), the card
    // prefix and postfix words with their count words, " [n]" card slots, a made item's
    // element and strength words, the maker's name (message 581 when unknown) and the
    // beloved prefix.
    std::string GetRefineText() const;
    std::string GetItemName() const;
    std::string GetUnidentifiedName() const;
    std::string GetCardPrefixes() const;
    std::string GetCardPostfixes() const;
    std::string GetSlotCountText() const;
    std::string GetElementText() const;
    std::string GetStarCrumbText() const;
    std::string GetCreatorName() const;
    std::string GetBelovedPrefix() const;
    // The colour (0xRRGGBB) of the name by the cards set past the item's own card slots;
    // 0 for none.
    uint32_t GetEnchantColor() const;

    // The record as one tagged group (begin 281, end 282) appended to out: type, index,
    // location, wear state, amount, both prices, the cards, the item id as a number, the
    // name, the identified and damaged flags, refine level, binding, expiry and view.
    void WriteSnapshot(std::vector<uint8_t>& out) const;
    // Reads one such group from the start of the range into the record: the bytes used
    // through its end marker (the whole range when it has none), or -1 when the range
    // does not start with the group or a record runs past its end.
    int ReadSnapshot(const uint8_t* data, size_t size);

    int valid = 0;
    int typeCode = 0;
    int locationBits = 0;
    int count = 0;
    int price = 0;
    std::string itemIdText;
    bool identified = false;
    int refineLevel = 0;
    int16_t weight = 0;
    int viewId = 0;
    uint8_t rental = 0;
    int rentalTime = 0;
    std::array<int, kCardSlots> cards{};
    int randomOptionCount = 0;
    std::array<RandomOption, kRandomOptions> randomOptions{};
    std::string name;

    // Inventory index the server gave the item (the key of the session's item lists).
    int index = 0;
    // List price of a shop entry; `price` is the price that totals use.
    int basePrice = 0;
    // Binding: 0 none, kBindsWhenWorn (wearing it binds it: the equip request asks first),
    // kBound (worn once and bound, drawn with a yellow name). The cash shop's newer list
    // keeps 8 here.
    uint16_t bindOnEquipType = 0;
    static constexpr uint16_t kBindsWhenWorn = 1;
    static constexpr uint16_t kBound = 2;
    // Display flags copied when two stacks merge: the byte before the mark, and the mark.
    uint8_t displayFlag = 0;
    uint8_t markFlag = 0;
    // Shown as "new" until the player looks at the item.
    uint8_t newFlag = 0;
    // The record came with an inventory index (shop entries may not).
    uint8_t hasIndex = 0;
    // Currency cost in a currency shop.
    uint16_t cost = 0;
    // Two further values a shop entry carries.
    int extraA = 0;
    int extraB = 0;
    // Enchantment grade.
    int16_t grade = 0;
    // The record was rebuilt from an item link of a text, not taken from a list.
    uint8_t fromLink = 0;
    // Where the item is worn (an equip location), 0 when it is not worn; `locationBits`
    // is where it may be worn.
    int wearState = 0;
    uint8_t damaged = 0;
    // The cash shop lists' tab kind (0xFFFF for the special offers).
    uint16_t extraValue = 0;
    // Listed only on the inventory's fourth tab.
    uint8_t tabFlag = 0;
    // A move request of the item is unanswered: the item windows start no drag of it
    // until the server's removal of the entry arrives.
    uint8_t movePending = 0;
};
